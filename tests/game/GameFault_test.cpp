// An exception in game code: the game saves, says so in plain words and quits, and the save
// it leaves loads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/GameData.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"

namespace {

namespace fs = std::filesystem;

// The tests run whole games on a folder of their own and make one fail by adding a component that
// throws from its update. Each game comes from Make, which fixes the clock and requires Init to
// succeed. The fault is then checked through the game itself, through the script driver's exit
// code and error text, and through a second game started on the folder the first one left. The
// last test goes the other way and starts a game on a save that is already broken.
struct Exploder : engine::Component {
    int frames = 0;
    void Update(float) override {
        // Frames one and two pass, so the fault strikes a game that is already running.
        if (++frames == 3) throw std::runtime_error("index out of range");
    }
};

struct GameFaultFixture : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's saves. Tests
    // within one process share the path, so it is cleared both before and after each.
    fs::path dir = fs::path(::testing::TempDir()) / ("fault_" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::unique_ptr<game::Game> Make() {
        game::GameOptions o;
        o.dataDir = dir;
        o.fixedClock = true;
        o.nowTicks = 630822816000000000;  // 2000-01-01 00:00 UTC
        auto g = std::make_unique<game::Game>(o);
        std::string error;
        EXPECT_TRUE(g->Init(error)) << error;
        return g;
    }
};

}  // namespace

TEST_F(GameFaultFixture, AnExceptionInAnUpdateSavesQuitsAndTellsThePlayer) {
    {
        // The inner block destroys this game before the second one opens the same folder.
        auto g = Make();
        g->context().gameData.Money = 12345;
        g->scene().CreateObject("Exploder").AddComponent<Exploder>();
        // The cap of ten ends the loop even if no fault is ever recorded; the assertion after it
        // then fails.
        for (int i = 0; i < 10 && !g->failed(); ++i) g->RunFrame(1.0 / 60);
        ASSERT_TRUE(g->failed());
        EXPECT_EQ(g->fault()->where, "Update of Exploder on Exploder");
        EXPECT_NE(g->FaultMessage().find("saved"), std::string::npos) << g->FaultMessage();
        g->RunFrame(1.0 / 60);  // a stopped game runs nothing more, and does not throw
    }
    auto again = Make();
    EXPECT_EQ(again->context().gameData.Money, 12345) << "the save written on the way out loads";
}

TEST_F(GameFaultFixture, TheDriverReportsTheFaultLikeABadLine) {
    auto g = Make();
    g->scene().CreateObject("Exploder").AddComponent<Exploder>();
    std::istringstream in("frames 10\ntext MoneyTxt\n");
    std::ostringstream out, err;
    EXPECT_EQ(game::RunScript(*g, in, out, err), 2);
    // The 1 is the script line that was running, "frames 10".
    EXPECT_EQ(err.str(), "error: 1: the game stopped after an exception in Update of Exploder on Exploder: index out of range\n");
}

TEST_F(GameFaultFixture, ADamagedSaveIsToldOnScreenInPlainWords) {
    fs::create_directories(dir / "Saves");
    // The text stops after a key's colon, so it is no complete JSON. The temporary stream closes
    // at the end of this statement, before the game reads the file.
    std::ofstream(dir / "Saves" / "saveData") << "{\"gameRData\":";
    auto g = Make();
    g->RunFrame(1.0 / 60);
    engine::GameObject* panel = game::ResolveName(g->scene(), "SaveNotice/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    auto* text = game::ResolveName(g->scene(), "SaveNotice/panel/noticeTxt")->GetComponent<engine::Text>();
    EXPECT_NE(text->text.find("damaged"), std::string::npos) << text->text;
}
