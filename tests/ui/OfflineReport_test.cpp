// The offline report explains itself (how long, how much the silos kept, one more silo's worth),
// and the piggy bank's video pays out what is inside.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/GameData.h"
#include "core/PiggyBank.h"
#include "core/SiloShop.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"
#include "production/GameManager.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"
#include "ui/GuiController.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardDiamondPopUp.h"
#include "ui/RewardedAdsButton.h"
#include "ui/TimeWarpPanelUi.h"

namespace {

using engine::GameObject;

// Assembles a scene with just a GameManager, a canvas and two popups, then checks the offline
// report's wording and the diamonds a piggy bank video pays. The manager, the popups and the
// reward button work on the fixture's own gameData, so a test sets a field there and reads the
// result back from the same record. Time away is the gap between the fixed clock and the lastTick
// preference, which AwaySeconds writes. SetUp leaves the scene unstarted: a test calls
// scene->Begin() itself before it triggers a report or a reward.
struct ReportFixture : ::testing::Test {
    engine::Clock clock;
    // The process id keeps test processes running side by side from sharing one preferences file.
    std::filesystem::path prefsFile = std::filesystem::temp_directory_path() / ("beefarm-report-" + std::to_string(::getpid()) + ".json");
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Scene> scene;
    GameData gameData;
    ProductData productData;
    StatisticData statisticData;
    GuiController* gui = nullptr;
    OfflinePopUp* popUp = nullptr;
    // Two prices for three silos: one for the step from one silo to two, one for the step to
    // three. With three built there is nothing left to sell.
    SiloShop shop{.maxSilos = 3, .prices = {10, 20}};

    void SetUp() override {
        std::filesystem::remove(prefsFile);
        prefs = std::make_unique<engine::Preferences>(prefsFile);
        // A fixed time makes the span away exactly what AwaySeconds asks for, however long the
        // test itself takes.
        clock.SetFixed(engine::Clock::FromCivil(2024, 5, 1, 12));
        engine::Platform platform;
        platform.clock = &clock;
        // The platform gets a raw pointer and the fixture keeps ownership, so prefs must outlive
        // the scene.
        platform.prefs = prefs.get();
        scene = std::make_unique<engine::Scene>(platform);
        auto& gm = scene->CreateObject("GameManager").AddComponent<GameManager>();
        gm._gameData = &gameData;
        gm._productData = &productData;
        gm._statisticData = &statisticData;
        GameObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        gui = &canvas.AddComponent<GuiController>();
        gm.guiController = gui;
        GameObject& root = canvas.AddChild("offlinePopUp");
        root.AddComponent<engine::RectTransform>();
        // Ties the root object to the controller's offlinePopUp field, through which the popup is
        // reached when a report is due.
        gui->AddScreen({.name = "offlinePopUp", .root = root.handle(), .field = &GuiController::offlinePopUp, .modal = true});
        popUp = &root.AddComponent<OfflinePopUp>(gameData);
        popUp->awayTxt = &Label(root, "awayTxt");
        popUp->siloTxt = &Label(root, "siloTxt");
        GameObject& toSilos = root.AddChild("siloButton");
        toSilos.AddComponent<engine::RectTransform>();
        popUp->siloButton = &toSilos.AddComponent<engine::Button>();
        popUp->shop = &shop;
        // The watch sits on an object beside the popup's root, not below it, so hiding the popup
        // does not switch the watch off.
        canvas.AddChild("WarpWatch").AddComponent<OfflinePopUp::WarpWatch>(*popUp);
        GameObject& diamonds = canvas.AddChild("rewardDiamondPopUp");
        diamonds.AddComponent<engine::RectTransform>();
        gui->AddScreen({.name = "rewardDiamondPopUp", .root = diamonds.handle(), .field = &GuiController::rewardDiamondPopUp, .modal = true});
        diamonds.AddComponent<RewardDiamondPopUp>(gameData).Money = &Label(diamonds, "Money");
        // Money for one second: the two hours a further silo keeps are 7200 s, and 7200 * 10 gives
        // the 72.000 K expected below.
        gameData.MoneyRatePerTick = 10;
        gameData.MaxProduceBees = 1e9;
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so gameData, productData and shop would go
        // before the scene. Resetting it here ends the components while the records they point to
        // still exist.
        scene.reset();
        std::filesystem::remove(prefsFile);
    }
    static engine::Text& Label(GameObject& parent, const char* name) {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Text>();
    }
    // Stores the moment s seconds before the clock's present as text in ticks. It overwrites the
    // earlier value, so it can be called again for each case.
    void AwaySeconds(int64_t s) { prefs->SetString(PreferenceKeys::lastTick, std::to_string(clock.UtcNowTicks() - s * engine::Clock::kTicksPerSecond)); }
};

// The silo line points to the silo page only while it has a silo to sell.
TEST_F(ReportFixture, SaysHowLongHowMuchCountedAndWhatOneMoreSiloAdds) {
    struct Case {
        int silos;
        int64_t away;
        const char* awayText;
        const char* siloText;
        bool toSilos;
    };
    // Each silo keeps two hours. With one silo and 5 h away, 3 h are lost, of which one more silo
    // would have kept 2 h. With two silos and 4 h 30 min, only 30 min are lost: 1800 s * 10 =
    // 18.000 K.
    const Case cases[] = {
        {1, 5 * 3600, "You were away 5 h; your silos kept the first 2 h.", "One more silo would have kept 2 h more: about 72.000 K money.", true},
        // Beyond one more silo's worth only the silo's two hours are offered.
        {2, 4 * 3600 + 30 * 60, "You were away 4 h 30 min; your silos kept the first 4 h.", "One more silo would have kept 30 min more: about 18.000 K money.", true},
        {3, 45 * 60, "You were away 45 min, and all of it counted.", "Your silos keep up to 6 h of honey while you are away.", false},
        {1, 3 * 86400 + 5 * 3600, "You were away 3 d 5 h; your silos kept the first 2 h.", "One more silo would have kept 2 h more: about 72.000 K money.", true},
        // Every silo built: nothing more to offer.
        {3, 7 * 3600, "You were away 7 h; your silos kept the first 6 h.", "Your silos keep up to 6 h of honey while you are away.", false},
    };
    scene->Begin();
    for (const Case& c : cases) {
        gameData.Silos = c.silos;
        AwaySeconds(c.away);
        // The scene begins only once, so each row asks the manager directly to work out the report
        // from the lastTick just written.
        scene->Find("GameManager")->GetComponent<GameManager>()->CalculateOfflineProgression();
        ASSERT_TRUE(popUp->gameObject().activeSelf()) << c.away;
        EXPECT_EQ(popUp->awayTxt->text, c.awayText);
        EXPECT_EQ(popUp->siloTxt->text, c.siloText);
        EXPECT_EQ(popUp->siloButton->gameObject().activeSelf(), c.toSilos) << c.silos << " silos, " << c.away << " s away";
        popUp->Collect();
    }
}

TEST_F(ReportFixture, ATimeWarpIsReportedAsAWarpNotAsTimeAway) {
    gameData.Silos = 1;
    AwaySeconds(10 * 3600);  // the last focus loss was long ago; the warp is not time away
    scene->Begin();
    // The popup must open during Raise itself, since no frame runs before the check.
    TimeWarpPanelUi::OnBuyedTimeWarpE.Raise(4);
    ASSERT_TRUE(popUp->gameObject().activeSelf());
    EXPECT_EQ(popUp->awayTxt->text, "A time warp of 4 h: every hour of it counted.");
    // The silo limit plays no part in a warp: one silo would keep only 2 h of 4 h away, yet here
    // all four count, so the silo line stays blank.
    EXPECT_EQ(popUp->siloTxt->text, "");
    // A later report in another frame is the time away again.
    scene->Frame(0.016f);
    gui->ShowOflineProgressionPopUp(1, 0);
    // rfind from position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the sentence open.
    EXPECT_EQ(popUp->awayTxt->text.rfind("You were away 10 h", 0), 0u) << popUp->awayTxt->text;
}

TEST_F(ReportFixture, ThePiggyBankVideoCreditsWhatIsInsideAndEmptiesIt) {
    GameObject& o = scene->Find("Canvas")->AddChild("PiggyButton");
    o.AddComponent<engine::RectTransform>();
    auto& button = o.AddComponent<RewardedAdsButton>("unit", "unit", gameData, RewardButtonType::PiggyBank);
    button.guiController = gui;
    scene->Begin();
    gameData.Diamonds = 3;
    gameData.DiamondPiggyBank = 12;
    // Calls the payout directly, without a video: 3 + 12 = 15 diamonds.
    button.GrantReward();
    EXPECT_EQ(gameData.Diamonds, 15);
    // The all-time count rises by the payout alone; the 3 diamonds set by hand are not in it.
    EXPECT_EQ(gameData.ProducedDiamondsAllTime, 12);
    EXPECT_EQ(gameData.DiamondPiggyBank, 0);
    GameObject* shown = gui->rewardDiamondPopUp.Get();
    // Stops the test here if the popup is missing, because the lines below dereference the
    // pointer.
    ASSERT_TRUE(shown && shown->activeSelf());
    EXPECT_EQ(shown->GetComponent<RewardDiamondPopUp>()->Money->text, "12");
    button.GrantReward();  // an empty bank pays nothing more
    EXPECT_EQ(gameData.Diamonds, 15);
    // A bank that pays half: the popup says what was paid, not what was inside.
    const PiggyBank half{.share = 0.5};
    button.piggyBank = &half;
    gameData.DiamondPiggyBank = 9;
    button.GrantReward();
    // Half of 9 is 4.5, paid as 4 whole diamonds: 15 + 4 = 19. The bank is emptied all the same,
    // so the unpaid part does not stay inside.
    EXPECT_EQ(gameData.Diamonds, 19);
    EXPECT_EQ(gameData.DiamondPiggyBank, 0);
    EXPECT_EQ(shown->GetComponent<RewardDiamondPopUp>()->Money->text, "4");
}

}  // namespace
