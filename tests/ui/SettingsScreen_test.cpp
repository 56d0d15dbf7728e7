// The settings screen in the assembled game: each choice applies at once and after a restart,
// and the save tools never change the farm without the player's yes or from a text that is no
// save.
#include "ui/SettingsScreen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Feedback.h"
#include "engine/Ui.h"
#include "game/Game.h"
#include "core/PreferenceKeys.h"
#include "persistence/SaveTransfer.h"
#include "ui/NumberFormatter.h"

namespace {

namespace fs = std::filesystem;

// Runs the complete game over a throwaway data folder and works it through its buttons. Calling
// Start a second time within a test plays a restart: the process stays, the folder stays, and the
// game object is new.
struct SettingsGame : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("settings_" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game;

    void SetUp() override {
        // A folder left by an earlier run would bring its settings and its farm into this test.
        fs::remove_all(dir);
        Start();
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
        // Both are the process's: the next test starts from the defaults.
        NumberFormatter::SetNotation(NumberFormatter::Notation::Idle);
        NumberFormatter::SetSeparators({});
        engine::Feedback::SetVolume(1);
    }
    // The game (again) over the same data folder.
    void Start() {
        // The old game must be gone before a new one opens the same folder; assigning alone would
        // destroy it only after the new one was built. References taken from its context end here,
        // so a test has to fetch gameData again after a restart.
        game.reset();
        game::GameOptions o;
        o.dataDir = dir;
        o.fixedClock = true;
        o.nowTicks = 630822816000000000;  // 2000-01-01
        game = std::make_unique<game::Game>(o);
        std::string error;
        // A failed ASSERT leaves Start but not the test that called it. The error text is streamed
        // so that the cause is in the report.
        ASSERT_TRUE(game->Init(error)) << error;
        game->RunFrame(1.0 / 60);
    }
    engine::GameObject& At(const char* path) {
        // The path starts below Canvas. A missing object fails the test with its path and Canvas
        // is returned instead, since a reference cannot be null.
        engine::GameObject* o = game->scene().Find("Canvas")->FindChild(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : *game->scene().Find("Canvas");
    }
    std::string Text(const char* path) { return At(path).GetComponent<engine::Text>()->text; }
    // Raises the button's event inside the scene's Dispatch, then runs one frame so that the
    // results can be read. It does not look at whether the button is visible or interactable, so a
    // test that cares must check that itself.
    void Click(const char* path) {
        auto* b = At(path).GetComponent<engine::Button>();
        ASSERT_TRUE(b) << path;
        game->scene().Dispatch("test click", [b] { b->onClick.Raise(); });
        game->RunFrame(1.0 / 60);
    }
    // Takes the player's way: the bottom menu opens the statistics page, and a button there opens
    // the settings screen.
    void OpenSettings() {
        Click("BottomMenu/SettingsButton");
        Click("SettingsPage/OpenSettingsButton");
        ASSERT_TRUE(At("SettingsScreen").activeSelf());
    }
};

TEST_F(SettingsGame, ChoicesApplyAtOnceAndHoldAfterARestart) {
    game->context().gameData.Money = 12345678;
    // 70 frames of 1/60 s are about 1.17 s, enough to pass a one-second tick.
    for (int i = 0; i < 70; ++i) game->RunFrame(1.0 / 60);  // a tick writes the bars
    OpenSettings();
    EXPECT_EQ(Text("TopPannelUi/MoneyTxt"), "12.346 M");
    // Each click moves to the next notation: the default, then local, scientific and engineering.
    // The same 12345678 reads 12.346 M, 1.235e7 and 12.346e6 on the way, the last with an exponent
    // that is a multiple of three.
    Click("SettingsScreen/Panel/notationTxtButton");
    EXPECT_EQ(game->prefs().GetString(PreferenceKeys::notation), "local");
    Click("SettingsScreen/Panel/notationTxtButton");
    EXPECT_EQ(Text("TopPannelUi/MoneyTxt"), "1.235e7") << "amounts on screen follow at once";
    EXPECT_EQ(game->prefs().GetString(PreferenceKeys::notation), "sci");
    Click("SettingsScreen/Panel/notationTxtButton");
    EXPECT_EQ(Text("SettingsScreen/Panel/notationTxtButton/notationTxt"), "12.346e6");

    // The system's, English, German: texts already built turn over.
    while (game->prefs().GetString(PreferenceKeys::language) != "de") Click("SettingsScreen/Panel/languageTxtButton");
    // Three places are read because each lies elsewhere: the open screen, the page behind it and a
    // button's label.
    EXPECT_EQ(Text("SettingsScreen/Panel/TitleTxt"), "Einstellungen");
    EXPECT_EQ(Text("SettingsPage/TitleTxt"), "Statistik");
    EXPECT_EQ(Text("SettingsScreen/Panel/toolsRow/ExportButton/Label"), "Exportieren");

    Click("SettingsScreen/Panel/soundTxtButton");
    EXPECT_EQ(engine::Feedback::volume(), 0);
    Click("SettingsScreen/Panel/VolumeDownButton");
    Click("SettingsScreen/Panel/VolumeUpButton");  // turning it up turns sound back on
    // The volume returns to full. Had the buttons counted from the muted 0 in steps of 0.1, it
    // would stand at 0.1 here.
    EXPECT_FLOAT_EQ(engine::Feedback::volume(), 1);
    Click("SettingsScreen/Panel/VolumeDownButton");
    EXPECT_FLOAT_EQ(engine::Feedback::volume(), 0.9f);
    Click("SettingsScreen/Panel/hintsTxtButton");
    // The fallback is 1, so a 0 can come only from a stored choice.
    EXPECT_EQ(game->prefs().GetInt(PreferenceKeys::keyboardHints, 1), 0);

    // Notation and volume belong to the process and would survive the restart by themselves.
    // Putting them back to the defaults first means the checks below pass only if the new game
    // reads them from its preferences.
    NumberFormatter::SetNotation(NumberFormatter::Notation::Idle);
    engine::Feedback::SetVolume(1);
    Start();
    EXPECT_EQ(Text("SettingsPage/TitleTxt"), "Statistik");
    EXPECT_EQ(NumberFormatter::notation(), NumberFormatter::Notation::Engineering);
    EXPECT_FLOAT_EQ(engine::Feedback::volume(), 0.9f);
}

// A German player reads "4.000 K" as four million: the local notation writes the game's
// notation with the language's signs, follows a change of language at once and holds after a
// restart.
TEST_F(SettingsGame, TheLocalNotationWritesTheLanguagesSigns) {
    // In "4.000 B" the last digit stands for a million, so small earnings during the test leave
    // the text as it is.
    game->context().gameData.Money = 4e9;  // far above what a few ticks add
    game->context().gameData.producedBees = 1234;
    OpenSettings();
    while (game->prefs().GetString(PreferenceKeys::language) != "de") Click("SettingsScreen/Panel/languageTxtButton");
    for (int i = 0; i < 70; ++i) game->RunFrame(1.0 / 60);
    // The language is German by now, but the decimal sign still is a point: language alone does
    // not change how amounts are written.
    EXPECT_EQ(Text("TopPannelUi/MoneyTxt"), "4.000 B") << "the game's notation stays the default";
    while (game->prefs().GetString(PreferenceKeys::notation) != "local") Click("SettingsScreen/Panel/notationTxtButton");
    EXPECT_EQ(Text("TopPannelUi/MoneyTxt"), "4,000 B");
    EXPECT_EQ(Text("TopPannelUi/EmployeesTxt"), "1,234 K");
    // The button shows a fixed sample amount in the chosen notation, not the player's money, which
    // is 4e9 here.
    EXPECT_EQ(Text("SettingsScreen/Panel/notationTxtButton/notationTxt"), "12,346 M (landesüblich)");

    while (game->prefs().GetString(PreferenceKeys::language) != "en") Click("SettingsScreen/Panel/languageTxtButton");
    // No further tick is run after the change of language, so the amounts must be rewritten by the
    // change itself.
    EXPECT_EQ(Text("TopPannelUi/MoneyTxt"), "4.000 B");
    EXPECT_EQ(Text("SettingsScreen/Panel/notationTxtButton/notationTxt"), "12.346 M (local)");

    while (game->prefs().GetString(PreferenceKeys::language) != "de") Click("SettingsScreen/Panel/languageTxtButton");
    // Notation and signs are both process-wide, so both are cleared before the restart. The comma
    // at the end then has to come from the stored language and notation.
    NumberFormatter::SetNotation(NumberFormatter::Notation::Idle);
    NumberFormatter::SetSeparators({});
    Start();
    for (int i = 0; i < 70; ++i) game->RunFrame(1.0 / 60);
    EXPECT_EQ(NumberFormatter::notation(), NumberFormatter::Notation::Local);
    EXPECT_EQ(Text("TopPannelUi/MoneyTxt"), "4,000 B");
}

TEST_F(SettingsGame, AnImportWaitsForTheYesAndANonSaveChangesNothing) {
    // The reference is kept across the imports: a confirmed import fills the same GameData object,
    // so the new amounts can be read through it.
    GameData& g = game->context().gameData;
    g.Money = 500;
    OpenSettings();
    Click("SettingsScreen/Panel/toolsRow/ExportButton");
    ASSERT_TRUE(fs::exists(dir / persistence::kExportFileName));

    // The export holds 500 and the running farm 7, so the amount tells which of the two is loaded
    // after each click.
    g.Money = 7;
    Click("SettingsScreen/Panel/toolsRow/ImportFileButton");
    EXPECT_TRUE(At("SettingsScreen/Panel/confirmRow").activeSelf());
    EXPECT_EQ(g.Money, 7) << "nothing before the yes";
    Click("SettingsScreen/Panel/confirmRow/CancelImportButton");
    EXPECT_EQ(g.Money, 7);
    Click("SettingsScreen/Panel/toolsRow/ImportFileButton");
    Click("SettingsScreen/Panel/confirmRow/ConfirmImportButton");
    EXPECT_EQ(g.Money, 500);
    EXPECT_FALSE(At("SettingsScreen/Panel/confirmRow").activeSelf());

    // A damaged export: refused with a message, no question, nothing changed.
    std::ofstream(dir / persistence::kExportFileName) << "BEEFARM1:eyJnYW1lUkRhdGEiOnsibW9uZXkiOjF9";
    // The bytes of the save file before the refused import. They are compared at the end, as an
    // import could leave the running farm alone and still write over the save.
    const std::string saved = [&] {
        std::ifstream in(dir / "Saves" / "saveData");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // A third amount, different from both the exported 500 and the earlier 7, so that any load
    // would show.
    g.Money = 42;
    Click("SettingsScreen/Panel/toolsRow/ImportFileButton");
    EXPECT_FALSE(At("SettingsScreen/Panel/confirmRow").activeSelf());
    EXPECT_NE(Text("SettingsScreen/Panel/messageTxt"), "");
    EXPECT_EQ(g.Money, 42);
    std::ifstream in(dir / "Saves" / "saveData");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
}

// An import keeps the farm it replaces in a file of its own, apart from the regular save. The test
// imports 500 over 7, lets the game save and restart, and then expects the 7 back.
TEST_F(SettingsGame, TheFarmAnImportReplacedIsOfferedAfterAutosavesAndARestart) {
    GameData& g = game->context().gameData;
    OpenSettings();
    // Without an earlier import there is nothing to go back to, so the button must not bring up
    // the question.
    Click("SettingsScreen/Panel/toolsRow/RestoreBeforeImportButton");
    EXPECT_FALSE(At("SettingsScreen/Panel/confirmRow").activeSelf()) << "no import yet, nothing to offer";

    g.Money = 500;
    Click("SettingsScreen/Panel/toolsRow/ExportButton");
    g.Money = 7;
    Click("SettingsScreen/Panel/toolsRow/ImportFileButton");
    Click("SettingsScreen/Panel/confirmRow/ConfirmImportButton");
    ASSERT_EQ(g.Money, 500);
    // The message names the file that holds the replaced farm, so the player can find it outside
    // the game as well.
    EXPECT_NE(Text("SettingsScreen/Panel/messageTxt").find("Saves/saveData.beforeImport"), std::string::npos)
        << Text("SettingsScreen/Panel/messageTxt");

    // Six seconds of play. The save now holds the imported farm, and the copy of the old one must
    // not be overwritten along with it.
    for (int i = 0; i < 6 * 60; ++i) game->RunFrame(1.0 / 60);  // an autosave
    Start();
    OpenSettings();
    Click("SettingsScreen/Panel/toolsRow/RestoreBeforeImportButton");
    ASSERT_TRUE(At("SettingsScreen/Panel/confirmRow").activeSelf());
    Click("SettingsScreen/Panel/confirmRow/ConfirmImportButton");
    // Read through the context of the new game, since g refers to the data of the one that Start
    // destroyed.
    EXPECT_EQ(game->context().gameData.Money, 7);
}

}  // namespace
