// The prestige page on the whole game: what each row shows for the level in effect and the
// money made with the product, the cover following that money, taps that must buy nothing,
// and moving up, which restarts the game and shows the new bee wherever the bee is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductLadderFixture.h"
#include "core/Generator.h"
#include "engine/Log.h"
#include "production/BeestockData.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/PrestigePanelUi.h"

namespace {

using laddertest::LadderFixture;

struct PrestigePageTest : LadderFixture {
    PrestigeData& levels() { return context().prestigeData; }
    std::string States(int last = 11) { return RowStates("Prestige", 0, last, false); }
};

TEST_F(PrestigePageTest, EachRowShowsWhereItsLevelStandsAndOnlyTheLastSaysNothingFollows) {
    struct Case {
        const char* what;
        int current;
        double made;
        const char* states;
    };
    const Case cases[] = {
        {"a new game", 0, 0, "current covered covered covered covered covered covered covered covered covered covered covered"},
        // A price equal to the money made is within reach; the ones above it are not.
        {"the third price made at the first level", 1, 3.8e15, "done current offer offer covered covered covered covered covered covered covered covered"},
        {"the last level", 11, 1e18, "done done done done done done done done done done done current"},
        {"a level the catalogue lacks", 42, 0, "done done done done done done done done done done done done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        levels().prestigeIdInSlott = c.current;
        data().ProducedMoneyPerProduct = c.made;
        engine::Log::StartCapture();
        Open("PrestigeButton");
        engine::Log::StopCapture();
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Tagged("Prestige", 0, 11), std::vector<int>{11});
        EXPECT_EQ(engine::Log::CapturedContains("not in the catalogue"), c.current == 42);
    }
    EXPECT_EQ(TextOf("Prestige2/lbl_Title"), Translate("prestigeBee2"));
    EXPECT_EQ(TextOf("Prestige2/lbl_RewardPreis"), "Goldbonus: x1.4");
    EXPECT_EQ(TextOf("Prestige2/lbl_PreisToUpgrade"), "3.200 Qd");
    EXPECT_EQ(SpriteOf("Prestige2/IconPlate/image"), "prestige_bee_2");
    // The cover repeats what it hides.
    EXPECT_EQ(TextOf("Prestige2/BgOverlay/lbl_overlayBeeName"), TextOf("Prestige2/lbl_Title"));
    EXPECT_EQ(TextOf("Prestige2/BgOverlay/lbl_overlayBonus"), "Goldbonus: x1.4");
    EXPECT_EQ(TextOf("Prestige2/BgOverlay/lbl_overlayPreis"), "3.200 Qd");
}

TEST_F(PrestigePageTest, TheCoverFollowsTheMoneyOnTheNextStepAndATapUnderItOrJustPastItBuysNothing) {
    int upgrades = 0;
    engine::ScopedConnection watch = PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, [&upgrades] { ++upgrades; });
    Open("PrestigeButton");
    EXPECT_EQ(Tap("Prestige1/BgOverlay"), "none");

    data().ProducedMoneyPerProduct = 2.7e14;
    EXPECT_EQ(RowState("Prestige1", false), "covered");
    Tick();
    EXPECT_EQ(RowState("Prestige1", false), "offer");

    // The money falls back before the next step: the button still shows, but a tap on it
    // must not restart the game, and the row covers itself at once.
    data().ProducedMoneyPerProduct = 2.7e14 - 1;
    data().Money = 10;
    EXPECT_EQ(TakeStep("Prestige1/button"), "button");
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(levels().prestigeIdInSlott, 0);
    EXPECT_EQ(data().PrestigFactor, 1);
    EXPECT_EQ(data().Money, 10);
    EXPECT_EQ(RowState("Prestige1", false), "covered");
    EXPECT_TRUE(Active("Prestige_Page"));
    EXPECT_EQ(Find("PrestigeUpgradeAnimation"), nullptr);
}

TEST_F(PrestigePageTest, MovingUpRestartsTheGameAtTheNewLevelAndShowsTheNewBee) {
    // A run on the fourth honey, well under way.
    GameData& g = data();
    context().productData.UpdatSlott(*context().productData.FindProduct(4));
    g.ProducedMoneyPerProduct = 4e15;
    g.Money = 5e8;
    g.Diamonds = 9;
    g.producedBees = 250;
    for (auto& gen : context().generators) gen->Owned = 3;
    context().honeypumpData.SlottListe = {{0, 4}, {1, 3}, {2, 0}, {3, 0}};
    context().beestockData.idInBeestock3 = 1;
    int upgrades = 0;
    engine::ScopedConnection watch = PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, [&upgrades] { ++upgrades; });

    Open("PrestigeButton");
    // Levels in between may be skipped.
    Drag({540, 1500}, {540, 1000});
    EXPECT_EQ(TakeStep("Prestige3/button"), "button");

    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(levels().prestigeIdInSlott, 3);
    EXPECT_EQ(g.PrestigeLevel, 3);
    EXPECT_EQ(g.PrestigFactor, 1.6);
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(g.ProducedMoneyPerProduct, 0);
    EXPECT_EQ(context().productData.ProductIdInSlott, 1);
    EXPECT_EQ(g.producedBees, 0);
    EXPECT_EQ(g.Diamonds, 9);
    // What diamonds bought stays bought.
    for (auto& gen : context().generators) EXPECT_EQ(gen->Owned, gen->currency == IdleEngine::Generators::Currency::Diamond ? 3 : 0) << gen->name;
    EXPECT_EQ(context().honeypumpData.SlottListe, (std::vector<HoneyPumpSlott>{{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    const BeestockData& stocks = context().beestockData;
    EXPECT_EQ(std::vector<int>({stocks.idInBeestock1, stocks.idInBeestock2, stocks.idInBeestock3, stocks.idInBeestock4}),
              std::vector<int>({1, 0, 0, 0}));
    EXPECT_NE(SaveFile().find("\"PrestigeIdInSlott\":3"), std::string::npos);

    // The page has gone; the new bee shows in the animation, on the top bar and on the
    // production button, and the top bar's honey is the first again.
    EXPECT_FALSE(At("Prestige_Page").activeSelf());
    ASSERT_NE(Find("POPUPS/PrestigeUpgradeAnimation"), nullptr);
    Run(0.2);
    EXPECT_EQ(SpriteOf("PrestigeUpgradeAnimation/Card/ImagePlate/beeImage"), "prestige_bee_3");
    EXPECT_EQ(TextOf("PrestigeUpgradeAnimation/Card/lbl_beeName"), Translate("prestigeBee3"));
    EXPECT_EQ(TextOf("PrestigeUpgradeAnimation/Card/lbl_bonus"), "Goldbonus: x1.6");
    EXPECT_EQ(SpriteOf("TopPannelUi/BeeImage"), "prestige_bee_3");
    EXPECT_EQ(SpriteOf("TopPannelUi/HoneyproductImage"), "product_1");
    EXPECT_EQ(SpriteOf("ProduceButtonUi/EmployeeImage"), "prestige_bee_3");
    Run(3.5);
    EXPECT_EQ(Find("PrestigeUpgradeAnimation"), nullptr);

    Open("PrestigeButton");
    EXPECT_EQ(States(), "done done done current covered covered covered covered covered covered covered covered");
}

TEST_F(PrestigePageTest, ALevelBeyondTheNamedBeesKeepsTheRowsOwnTitleAndNamesTheBreedBelow) {
    // The sixth named level of the ladder, and one the texts do not name.
    levels().prestigeLevelList.push_back({12, "Extra", 20, 1e18, "prestige_bee_5"});
    levels().prestigeIdInSlott = 5;
    Open("PrestigeButton");
    EXPECT_EQ(TextOf("Prestige6/lbl_Title"), Translate("New breed"));
    EXPECT_EQ(TextOf("Prestige6/BgOverlay/lbl_overlayBeeName"), Translate("New breed"));
    EXPECT_EQ(TextOf("Prestige6/lbl_BreedName"), Translate("prestigeBee6"));
    EXPECT_EQ(TextOf("Prestige6/BgOverlay/lbl_overlayBreedName"), Translate("prestigeBee6"));
    // The named bees have their name as the title, and a level the texts do not name none.
    EXPECT_EQ(TextOf("Prestige5/lbl_BreedName"), "");
    EXPECT_EQ(TextOf("Prestige12/lbl_BreedName"), "");

    levels().prestigeIdInSlott = 10;
    data().ProducedMoneyPerProduct = 1e17;
    Open("PrestigeButton");
    Tick();
    for (int i = 0; i < 3; ++i) Drag({540, 1500}, {540, 200});
    EXPECT_EQ(TakeStep("Prestige11/button"), "button");
    Run(0.2);
    EXPECT_EQ(SpriteOf("PrestigeUpgradeAnimation/Card/ImagePlate/beeImage"), "prestige_bee_11");
    EXPECT_EQ(TextOf("PrestigeUpgradeAnimation/Card/lbl_beeName"), Translate("New breed"));
    EXPECT_EQ(TextOf("PrestigeUpgradeAnimation/Card/lbl_bonus"), "Goldbonus: x3.2");
}

}  // namespace
