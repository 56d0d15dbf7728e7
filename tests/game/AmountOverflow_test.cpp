// Amounts near the largest double: a farm whose bees, money or rates are at the top of the
// range keeps finite amounts through ticks, a save and the next start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "game/Driver.h"
#include "game/Game.h"

namespace {

namespace fs = std::filesystem;

// Counted in steps of 100 ns from the start of year 1. Each start uses this same moment, so
// results do not depend on the real date.
constexpr int64_t kYear2000 = 630822816000000000;  // 2000-01-01 00:00 UTC

struct Played {
    int status;
    std::string out, err;
};

// Runs one whole life of the game on `dir`: construct, Init, script, destroy. Calling it again
// with the same directory is the next start, which finds what the first one saved. A failed Init
// gives status -1 with its message in err.
Played Play(const fs::path& dir, const std::string& script) {
    game::GameOptions o;
    o.dataDir = dir;
    o.fixedClock = true;
    o.nowTicks = kYear2000;
    game::Game game(o);
    std::string error;
    if (!game.Init(error)) return {-1, "", error};
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = game::RunScript(game, in, out, err);
    return {status, out.str(), err.str()};
}

// Every line of `out` read as a number: each must be finite and not negative.
void ExpectFiniteAmounts(const std::string& out, const std::string& what) {
    std::istringstream lines(out);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        char* end = nullptr;
        const double v = std::strtod(line.c_str(), &end);
        // strtod also accepts "inf" and "nan", so parsing alone proves nothing and isfinite is
        // needed. Comparing `end` with the start rejects a blank line, and the '\0' test rejects
        // trailing text.
        EXPECT_TRUE(end != line.c_str() && *end == '\0' && std::isfinite(v) && v >= 0) << what << ": line " << n << " is " << line;
    }
    // With no output the loop would check nothing and pass.
    EXPECT_GT(n, 0) << what;
}

}  // namespace

TEST(AmountOverflow, MoneyStaysFiniteThroughTicksASaveAndTheNextStart) {
    // Money must stay first: the last check passes the whole output to strtod, which stops at the
    // end of the first number.
    const std::string probe =
        "state GameData.Money\nstate GameData.producedBees\nstate GameData.ProducedHoney\n"
        "state GameData.MoneyRatePerTick\nstate GameData.ProducedMoneyAllTime\n";
    // One doubling takes any of these out of range: 1e308 + 1e308 is already infinity, and
    // 1.7976931348623157e308 is the largest finite double.
    const std::string starts[] = {
        "set GameData.producedBees 1e308\n",
        "set GameData.producedBees 1.7976931348623157e308\nset GameData.Money 1.7976931348623157e308\n",
        "set GameData.ProducedHoney 1e308\nset GameData.ProducedMoneyAllTime 1e308\nset GameData.Money 1e308\n",
    };
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        const fs::path dir = fs::path(::testing::TempDir()) / ("overflow_" + std::to_string(::getpid()));
        // A save left by the previous start value would otherwise be loaded by the first run.
        fs::remove_all(dir);
        const Played first = Play(dir, start + "seconds 5\n" + probe + "quit\n");
        ASSERT_EQ(first.status, 0) << first.err;
        ExpectFiniteAmounts(first.out, "after the ticks");

        std::ifstream saved(dir / "Saves" / "saveData");
        const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        // A missing file also reads as empty text, in which the two searches below would find
        // nothing and pass.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find("NaN"), std::string::npos) << "the save holds a NaN";
        EXPECT_EQ(text.find("Infinity"), std::string::npos) << "the save holds an infinity";

        // The script sets nothing this time, so the amounts come from the save alone.
        const Played again = Play(dir, "seconds 5\n" + probe + "quit\n");
        ASSERT_EQ(again.status, 0) << again.err;
        ExpectFiniteAmounts(again.out, "after the next start");
        // The money line comes first.
        EXPECT_GE(std::strtod(again.out.c_str(), nullptr), std::strtod(first.out.c_str(), nullptr))
            << "the money at the top of the range is kept, not corrected to 0";
        fs::remove_all(dir);
    }
}
