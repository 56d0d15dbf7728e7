// The headless driver: name resolution, the error contract, and the clock moving with frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"

namespace {

namespace fs = std::filesystem;

struct DriverFixture : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("driver_" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game;
    void SetUp() override {
        fs::remove_all(dir);
        game::GameOptions o;
        o.dataDir = dir;
        o.fixedClock = true;
        o.nowTicks = 630822816000000000;  // 2000-01-01 00:00 UTC
        game = std::make_unique<game::Game>(o);
        std::string error;
        ASSERT_TRUE(game->Init(error)) << error;
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    struct Result {
        int status;
        std::string out, err;
    };
    Result Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        int status = game::RunScript(*game, in, out, err);
        return {status, out.str(), err.str()};
    }
};

}  // namespace

TEST_F(DriverFixture, FailingCommandsReportTheLineAndEndWithStatusTwo) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\nbogus\nframes 1\n", "error: 2: unknown command bogus\n"},
        {"# comment\n\ntext NoSuchThing\n", "error: 3: no object named NoSuchThing\n"},
        {"frames x\n", "error: 1: not a number for N: x\n"},
        {"frames 1 -0.5\n", "error: 1: DT must be a finite number of seconds >= 0\n"},
        {"focus 2\n", "error: 1: usage: focus 0|1\n"},
        {"setpref int k 1.5\n", "error: 1: VALUE is not a 32-bit whole number\n"},
        {"tap\n", "error: 1: usage: tap|press|release NAME\n"},
        {"text World/No Such Thing\n", "error: 1: no object named World/No Such Thing\n"},
        {"text Ground\n", "error: 1: object Ground has no text\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        Result r = Run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.err, c.error) << c.script;
    }
}

TEST_F(DriverFixture, NamesResolveByPathSuffixActiveFirst) {
    engine::Scene& scene = game->scene();
    auto& canvas = *scene.Find("Canvas");
    auto& a = canvas.AddChild("ProbePanel");
    a.AddChild("ProbeLabel").AddComponent<engine::Text>().text = "first";
    auto& b = canvas.AddChild("ProbeOther");
    b.AddChild("ProbeLabel").AddComponent<engine::Text>().text = "second";
    EXPECT_EQ(Run("text ProbeLabel\ntext ProbeOther/ProbeLabel\ntext Canvas/ProbePanel/ProbeLabel\n").out, "first\nsecond\nfirst\n");
    a.SetActive(false);
    EXPECT_EQ(Run("text ProbeLabel\nactive ProbePanel/ProbeLabel\n").out, "second\n0\n");
    b.SetActive(false);
    EXPECT_EQ(Run("text ProbeLabel\n").out, "first\n") << "inactive ones when nothing active fits";
    Result r = Run("tap ProbeLabel\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "error: 1: object ProbeLabel is not active\n");
}

TEST_F(DriverFixture, TheClockMovesOnlyWithFramesAndClockCommands) {
    const int64_t start = game->clock().UtcNowTicks();
    Run("frames 60\nseconds 2\nclock +10.5\n");
    EXPECT_EQ(game->clock().UtcNowTicks() - start, 135'000'000);  // 1 + 2 + 10.5 seconds
    EXPECT_EQ(game->scene().time().frameCount, 180u);
}

TEST_F(DriverFixture, UnfocusedFramesMoveTheClockButNotTheGame) {
    Run("focus 0\nframes 30\nfocus 1\n");
    EXPECT_EQ(game->scene().time().frameCount, 0u);
    EXPECT_EQ(game->clock().UtcNowTicks(), 630822816000000000 + 5'000'000);
}
