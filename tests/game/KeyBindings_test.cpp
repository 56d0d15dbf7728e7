// The game's keys, played through the driver on the assembled game: what each key presses, the
// focus ring's order on the farm, on a page and in a popup, and that a popup keeps the keys from
// what lies under it.
#include "game/KeyBindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/TestGame.h"

#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"
#include "ui/GuiController.h"

namespace {

namespace fs = std::filesystem;

struct KeyBindingsTest : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("keys_" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game;
    bool keyboardHints = true;  // the game's option: false where fingers play
    bool fresh = true;          // a new data folder
    void SetUp() override {
        if (fresh) fs::remove_all(dir);
        game::GameOptions o;
        o.keyboardHints = keyboardHints;
        o.dataDir = dir;
        o.fixedClock = true;
        o.nowTicks = 630822816000000000;  // 2000-01-01
        game = std::make_unique<game::Game>(o);
        std::string error;
        ASSERT_TRUE(game->Init(error)) << error;
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    // The whole output of a script, which must run to its end.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(game::RunScript(*game, in, out, err), 0) << err.str();
        return out.str();
    }
};

TEST_F(KeyBindingsTest, SpaceDigitsAndEscapeDoWhatTheirTapsDo) {
    EXPECT_EQ(Run("frames 2\n"
                  "key Space\nstate GameData.producedBees\n"
                  "key Space\nstate GameData.producedBees\n"  // cooling down: the tap produces nothing
                  "key 1\nseconds 1\nactive EntwicklungsPanel\n"
                  "key 2\nseconds 1\nactive EntwicklungsPanel\nactive BoosterPanel\n"
                  "key Escape\nseconds 1\nactive BoosterPanel\n"
                  "key Escape\n"  // nothing open: nothing to close
                  "key 0\nkey 9\n"),
              "ProduceButtonUi\n1.0\n"
              "ProduceButtonUi\n1.0\n"
              "EntwicklungButton\n1\n"
              "BoosterButton\n0\n1\n"
              "CloseButton\n0\n"
              "none\n"
              "none\nnone\n");
}

// The ring walks the open screen in reading order: the close control in the title, the amount
// switch, then the panels; Shift-Tab walks back; Enter presses what it is on.
TEST_F(KeyBindingsTest, TheRingWalksTheOpenPageAndEnterPressesTheFocusedButton) {
    EXPECT_EQ(Run("frames 2\nkey 1\nseconds 1\nset GameData.Money 1000\nseconds 1.1\n"
                  "key Tab\nkey Tab\nkey Tab\nkey Return\nkey Tab\nkey Shift+Tab\nkey Down\nkey Down\n"
                  "key Return\nstate Generators.BiggerBasket.Owned\n"
                  "key Down\nkey Up\nkey Up\nkey Up\n"
                  "key PageDown\nkey Home\n"),
              "EntwicklungButton\nCloseButton\nBuyOne\nBuyTen\nBuyTen\nBuyMax\nBuyTen\n"
              // Down from the switch reaches the first panel's buy button, below it, then the next.
              "UpdateButton\nUpdateButton\n"
              "UpdateButton\n10\n"
              // Locked panels have no button: down skips them to the diamond panel of the next
              // tier; up climbs the list back, then leaves it for the switch above.
              "UpdateButtonD\nUpdateButton\nUpdateButton\nBuyTen\n"
              "ScrollView\nScrollView\n");
}

TEST_F(KeyBindingsTest, APopUpKeepsTheKeysToItself) {
    GuiController* gui = GuiController::Find(game->scene());
    ASSERT_NE(gui, nullptr);
    gui->ShowRewardPopUp(5);
    EXPECT_EQ(Run("frames 2\n"
                  "key Space\nstate GameData.producedBees\n"
                  "key 1\nactive EntwicklungsPanel\n"
                  "key Tab\nkey Tab\n"
                  "key Escape\nseconds 1\nactive RewardPopUp\n"
                  "key Space\n"),
              "none\n0.0\n"
              "none\n0\n"
              // The popup's own buttons, the close control first.
              "CloseButton\nCollectButton\n"
              "CloseButton\n0\n"
              "ProduceButtonUi\n");
}

// Over the farm the ring walks the top bar's piggy bank, the next goal, the production button
// and the menu, top to bottom and left to right.
TEST_F(KeyBindingsTest, OverTheFarmTheRingWalksTheButtonAndTheMenu) {
    std::string script = "frames 2\n", expected = "PiggyChip\nNextGoalButton\nProduceButtonUi\n";
    for (int i = 0; i < 8; ++i) script += "key Tab\n";
    const std::string out = Run(script);
    EXPECT_TRUE(out.starts_with(expected + "EntwicklungButton\nBoosterButton\nHoneyPumpButton\n")) << out;
}

// Hints follow the preference from one step to the next, shown on a fresh game as the settings
// say; hidden, nothing is made for them.
TEST_F(KeyBindingsTest, KeyHintsFollowThePreference) {
    const std::string out = Run("frames 2\nseconds 1.1\n"
                                "text ProduceButtonUi/KeyHint\ntext BottomMenu/EntwicklungButton/KeyHint\ntext BottomMenu/BoosterButton/KeyHint\n"
                                "text EntwicklungsPanel/CloseButton/KeyHint\nactive ProduceButtonUi/KeyHint\n"
                                "setpref int keyboardHints 0\nseconds 1.1\nactive ProduceButtonUi/KeyHint\n"
                                "setpref int keyboardHints 1\nseconds 1.1\nactive ProduceButtonUi/KeyHint\n");
    EXPECT_EQ(out, "Space\n1\n2\nEsc\n1\n0\n1\n");
    game.reset();
    SetUp();
    Run("setpref int keyboardHints 0\nframes 2\nseconds 1.1\n");
    EXPECT_EQ(game::ResolveName(game->scene(), "ProduceButtonUi/KeyHint"), nullptr);
}

// Where fingers play the hints start hidden, and stay as the player sets them after that.
TEST_F(KeyBindingsTest, KeyHintsStartHiddenWhereFingersPlay) {
    game.reset();
    fs::remove_all(dir);
    keyboardHints = false;
    SetUp();
    EXPECT_EQ(Run("frames 2\nseconds 1.1\ngetpref keyboardHints\n"), "0\n");
    EXPECT_EQ(game::ResolveName(game->scene(), "ProduceButtonUi/KeyHint"), nullptr);
    Run("setpref int keyboardHints 1\n");
    game.reset();
    fresh = false;  // the same folder: the player's choice is kept
    SetUp();
    EXPECT_EQ(Run("frames 2\nseconds 1.1\nactive ProduceButtonUi/KeyHint\n"), "1\n");
}

// A hint reads as its key in the player's language, and the close control's leaves its cross in
// view: the cross fills the middle half of the control's picture.
TEST_F(KeyBindingsTest, HintsNameTheKeyInThePlayersLanguageAndKeepTheCrossInView) {
    Run("frames 2\nseconds 1.1\n");
    for (const char* page : {"EntwicklungsPanel", "SettingsScreen/Panel", "Buy_HoneyPump_PopUp/Panel"}) {
        SCOPED_TRACE(page);
        engine::GameObject* close = game::ResolveName(game->scene(), std::string(page) + "/CloseButton");
        ASSERT_TRUE(close);
        const engine::Rect hint = close->FindChild("KeyHint")->rect()->CanvasRect();
        engine::Rect cross = close->FindChild("Icon")->rect()->CanvasRect();
        cross = {cross.x + cross.w / 4, cross.y + cross.h / 4, cross.w / 2, cross.h / 2};
        const bool apart = hint.x + hint.w <= cross.x || cross.x + cross.w <= hint.x || hint.y + hint.h <= cross.y ||
                           cross.y + cross.h <= hint.y;
        EXPECT_TRUE(apart) << "hint " << hint.x << "," << hint.y << " " << hint.w << "x" << hint.h << " over the cross at " << cross.x
                           << "," << cross.y;
    }
    const fs::path deDir = dir.string() + "_de";
    fs::remove_all(deDir);
    std::string error;
    auto german = NewTestGame(deDir, "de", error);
    ASSERT_TRUE(german) << error;
    for (int i = 0; i < 70; ++i) german->RunFrame(1.0 / 60);
    engine::GameObject* space = game::ResolveName(german->scene(), "ProduceButtonUi/KeyHint");
    ASSERT_TRUE(space);
    EXPECT_EQ(space->GetComponent<engine::Text>()->text.str(), "Leertaste");
    german.reset();
    fs::remove_all(deDir);
}

// M is the settings' sound switch: kept in the preferences and shown on the settings screen.
TEST_F(KeyBindingsTest, MTogglesTheSoundSettingItself) {
    const std::string out = Run("frames 2\nkey M\nframes 1\ngetpref soundOn\n"
                                "tap SettingsButton\nseconds 1\ntap OpenSettingsButton\nseconds 1\ntext soundTxt\n"
                                "key M\nframes 1\ngetpref soundOn\ntext soundTxt\n");
    EXPECT_EQ(out, "none\n0\nSettingsButton\nOpenSettingsButton\nOff\nnone\n1\nOn\n");
}

}  // namespace
