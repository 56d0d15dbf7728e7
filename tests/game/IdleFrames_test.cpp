// The assembled game under the window loop's pacing: the farm in view moves at 30 frames a
// second; with a page over it the game asks for a frame only now and then. Either way it earns,
// spawns and lets go of its drop items on game time as it does at 60 frames a second.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/FramePacing.h"
#include "game/Game.h"
#include "game/StateAccess.h"
#include "ui/GuiController.h"
#include "world/DropItem.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

struct Played {
    size_t frames = 0;
    double money = 0;
    double moneyPerTick = 0;
    size_t dropItems = 0;  // butterflies and cars on the farm at the end
};

// A game some way into a run, as the front-end benchmark makes it; `seconds` of play with the
// farm in view or the upgrades page open over it, at 60 frames a second or with the frames a
// sleeping window takes.
Played Play(bool covered, bool sleeping, double seconds) {
    Played p;
    const fs::path dir = fs::path(::testing::TempDir()) / ("idle_frames_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        game::GameOptions o;
        o.dataDir = dir;
        o.fixedClock = true;
        o.nowTicks = 630822816000000000;  // 2000-01-01
        game::Game g(o);
        std::string error;
        EXPECT_TRUE(g.Init(error)) << error;
        if (!error.empty()) return p;
        for (const auto& [field, value] : {std::pair{"GameData.Money", "2500000"}, {"GameData.producedBees", "180"},
                                            {"Generators.0.Owned", "10"}, {"Generators.1.Owned", "5"},
                                            {"BeestockData.idInBeestock1", "2"}}) {
            EXPECT_TRUE(game::SetField(g.context(), field, value, error)) << error;
        }
        auto play = [&g](double s) {
            for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) g.RunFrame(kFrame);
        };
        play(2);
        if (covered) {
            GuiController* gui = GuiController::Find(g.scene());
            EXPECT_NE(gui, nullptr);
            if (!gui) return p;
            gui->ShowEntwicklungsPanel();
            play(2);  // the page fades in and pops its rows in
        }

        const engine::FramePacing pacing{60};
        const double end = g.scene().time().time + seconds;
        while (g.scene().time().time < end) {
            g.RunFrame(sleeping ? pacing.NextFrameAfter(g.scene().IdleFor()) : kFrame);
            ++p.frames;
        }
        p.money = g.context().gameData.Money;
        p.moneyPerTick = g.context().gameData.MoneyRatePerTick;
        p.dropItems = g.scene().Components<DropItem>().size();
        g.Quit();
    }
    fs::remove_all(dir);
    return p;
}

}  // namespace

TEST(IdleFrames, TheFarmInViewOrCoveredLetsTheLoopSleepAndKeepsGameTime) {
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "the upgrades page open" : "the farm in view");
        const double kSeconds = 120;
        const Played paced = Play(covered, false, kSeconds);
        const Played slept = Play(covered, true, kSeconds);

        if (covered) {
            // A few frames a second: the tick and the frame its countdown runs out in, the play
            // clock's second, the autosave, the checks and spawns. One component asking for every
            // frame makes it 60.
            EXPECT_LT(static_cast<double>(slept.frames), 5 * kSeconds);
        } else {
            // The farm's motion at 30 a second, and the few the timers add between.
            EXPECT_LT(static_cast<double>(slept.frames), 36 * kSeconds);
            EXPECT_GT(static_cast<double>(slept.frames), 29 * kSeconds);
        }

        ASSERT_GT(paced.moneyPerTick, 0);
        // At frames of exactly 1/60 s the tick's countdown is left a rounding error above zero after
        // its sixtieth frame, so it lasts 61; a sleeping loop wakes past it and ticks after 60. The
        // rest of the earnings are the same, tick for tick.
        const double ticksApart = std::abs(slept.money - paced.money) / paced.moneyPerTick;
        EXPECT_LE(ticksApart, kSeconds / 60 + 1) << "paced " << paced.money << ", slept " << slept.money;
        EXPECT_EQ(slept.dropItems, paced.dropItems) << "butterflies spawn every ten seconds and live thirty";
    }
}
