// The next-prestige popup on the whole game: the current and the next bee with their bonuses,
// what it says on the last level or an unknown one, and its button to the prestige page.
#include <gtest/gtest.h>

#include <string>

#include "ProductLadderFixture.h"
#include "engine/Log.h"
#include "production/PrestigeData.h"
#include "ui/GuiController.h"

namespace {

using laddertest::LadderFixture;

// Each test opens the popup through the GUI controller of a running game and reads the objects it
// shows. A test that needs a certain prestige level writes it into the context before calling
// Show. The last test also follows the popup's button to the prestige page.
struct PopUpTest : LadderFixture {
    void Show() {
        GuiController* gui = GuiController::Find(scene());
        // A failed assertion leaves only Show, so the calling test still carries on with its
        // checks.
        ASSERT_TRUE(gui);
        gui->ShowPrestigeUpgradePopUp();
        // 0.8 seconds is 48 frames at 60 per second, giving the popup time to open before it is
        // read.
        Run(0.8);
    }
};

TEST_F(PopUpTest, ComparesTheCurrentBeeWithTheNextOrSaysNoneFollows) {
    struct Case {
        int current;
        const char* image1;
        const char* bonus1;
        const char* image2;  // empty: no next level
        const char* bonus2;
    };
    const Case cases[] = {
        {0, "prestige_bee_0", "Bonus:  x1", "prestige_bee_1", "Bonus:  x1.2"},
        {4, "prestige_bee_4", "Bonus:  x1.8", "prestige_bee_5", "Bonus:  x2"},
        {11, "prestige_bee_11", "Bonus:  x3.2", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        context().prestigeData.prestigeIdInSlott = c.current;
        Show();
        EXPECT_EQ(SpriteOf("PrestigeUpgradePopUp/Panel/Current/image1"), c.image1);
        EXPECT_EQ(TextOf("PrestigeUpgradePopUp/Panel/Current/productText"), c.bonus1);
        // Past the six named bees the card's name is left as it was (the prestige page names them).
        if (c.current <= 5) { EXPECT_EQ(TextOf("PrestigeUpgradePopUp/Panel/Current/lbl_Name1"), Translate("prestigeBee" + std::to_string(c.current))); }
        const bool hasNext = *c.image2 != 0;
        EXPECT_EQ(Active("PrestigeUpgradePopUp/Panel/nextGO"), hasNext);
        EXPECT_EQ(Active("PrestigeUpgradePopUp/Panel/lastGO"), !hasNext);
        if (hasNext) {
            EXPECT_EQ(SpriteOf("PrestigeUpgradePopUp/Panel/nextGO/image2"), c.image2);
            EXPECT_EQ(TextOf("PrestigeUpgradePopUp/Panel/nextGO/nextProductText"), c.bonus2);
        }
    }
}

TEST_F(PopUpTest, ALevelTheCatalogueLacksShowsNoNextAndSaysSo) {
    context().prestigeData.prestigeIdInSlott = 42;
    engine::Log::StartCapture();
    Show();
    engine::Log::StopCapture();
    // The last level shows lastGO too, so this log message is what sets an unknown level apart.
    EXPECT_TRUE(engine::Log::CapturedContains("PrestigeUpgradePopUp: level 42 in effect is not in the catalogue"));
    EXPECT_TRUE(Active("PrestigeUpgradePopUp/Panel/lastGO"));
}

TEST_F(PopUpTest, ItsButtonLeadsToThePrestigePageAndClosesThePopUp) {
    Show();
    EXPECT_EQ(Tap("PrestigeUpgradePopUp/Panel/UpgradeButton"), "UpgradeButton");
    Run(0.6);
    EXPECT_FALSE(At("PrestigeUpgradePopUp").activeSelf());
    EXPECT_TRUE(At("Prestige_Page").activeSelf());
    EXPECT_EQ(RowState("Prestige0", false), "current");
}

}  // namespace
