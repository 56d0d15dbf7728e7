// The headless driver: name resolution, the error contract, gestures, the clock moving with
// frames and stopping at the ends of the calendar, and input that must never crash it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"

namespace {

namespace fs = std::filesystem;

// Ticks are 100 nanoseconds, 10,000,000 to the second, counted from the start of year 1. The
// 730,119 days up to this date times 864,000,000,000 ticks a day give this number.
constexpr int64_t kYear2000 = 630822816000000000;  // 2000-01-01 00:00 UTC

// Gives each test its own game and data folder, and runs scripts against that game through Run.
// The game lives on between calls of Run, so a later script sees what an earlier one did; call
// Start for a clean one.
struct DriverFixture : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("driver_" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game;
    void SetUp() override { Start(kYear2000); }
    // A new game in a fresh data folder, its clock fixed at `now`.
    void Start(int64_t now) {
        // The old game goes first, so that its data folder is not removed while it is still in
        // use. TearDown keeps the same order.
        game.reset();
        fs::remove_all(dir);
        game::GameOptions o;
        o.dataDir = dir;
        // With a fixed clock, time moves by script commands and not by the computer's own clock,
        // so tests can compare ticks exactly.
        o.fixedClock = true;
        o.nowTicks = now;
        game = std::make_unique<game::Game>(o);
        std::string error;
        // ASSERT needs a function returning void and leaves just this function. In SetUp a failure
        // here keeps the test body from running; a test that calls Start itself goes on after it.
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
    // Feeds the script from memory and keeps output and errors apart, so each can be compared
    // whole. Without hooks there is nothing to take a picture, which is why a screenshot command
    // fails by default.
    Result Run(const std::string& script, const game::DriverHooks& hooks = {}) {
        std::istringstream in(script);
        std::ostringstream out, err;
        int status = game::RunScript(*game, in, out, err, hooks);
        return {status, out.str(), err.str()};
    }
    int64_t Now() { return game->clock().UtcNowTicks(); }
};

}  // namespace

TEST_F(DriverFixture, FailingCommandsReportTheLineAndEndWithStatusTwo) {
    struct Case {
        std::string script;
        std::string error;
    };
    // Most ranges are tried with a value just outside, one far outside, or nan and inf, which need
    // their own handling because comparisons with nan are false. The case with the NUL passes
    // explicit lengths, 10 and 33 bytes, since a string built from a plain literal would end at
    // the NUL.
    const Case cases[] = {
        {"frames 1\nbogus\nframes 1\n", "error: 2: unknown command bogus\n"},
        {"# comment\n\ntext NoSuchThing\n", "error: 3: no object named NoSuchThing\n"},
        {"frames x\n", "error: 1: not a number for N: x\n"},
        {"frames 1.5\n", "error: 1: N must be a whole number from 0 to 1000000000, not 1.5\n"},
        {"frames 1 -0.5\n", "error: 1: DT must be a number of seconds from 0 to 86400, not -0.5\n"},
        {"frames 1 1e300\n", "error: 1: DT must be a number of seconds from 0 to 86400, not 1e300\n"},
        {"frames 1 nan\n", "error: 1: DT must be a number of seconds from 0 to 86400, not nan\n"},
        {"frames 1 2 3\n", "error: 1: usage: frames N [DT]\n"},
        {"seconds inf\n", "error: 1: S must be a number of seconds from 0 to 10000000, not inf\n"},
        {"clock +1e12\n", "error: 1: SECONDS must be a number of seconds from -100000000000 to 100000000000, not +1e12\n"},
        {"drag 1 2 3\n", "error: 1: usage: drag X1 Y1 X2 Y2\n"},
        {"drag 1 2 3 1e39\n", "error: 1: Y2 must be a number of canvas units from -100000 to 100000, not 1e39\n"},
        {"focus 2\n", "error: 1: usage: focus 0|1\n"},
        {"quit now\n", "error: 1: usage: quit\n"},
        {"setpref\n", "error: 1: usage: setpref int|text KEY VALUE\n"},
        {"setpref bool k 1\n", "error: 1: usage: setpref int|text KEY VALUE\n"},
        {"setpref int k\n", "error: 1: usage: setpref int KEY VALUE\n"},
        {"setpref int k 1.5\n", "error: 1: VALUE must be a whole number from -2147483648 to 2147483647, not 1.5\n"},
        {"setpref text k\n", "error: 1: usage: setpref text KEY VALUE\n"},
        {"format bogus 1\n", "error: 1: usage: format idle|number|sci|eng|local VALUE\n"},
        {"format sci lots\n", "error: 1: not a number for VALUE: lots\n"},
        {"tap\n", "error: 1: usage: tap NAME\n"},
        {"text World/No Such Thing\n", "error: 1: no object named World/No Such Thing\n"},
        {"text Ground\n", "error: 1: object Ground has no text\n"},
        {"screenshot a.png\n", "error: 1: screenshots are not available in this build\n"},
        // A NUL inside a word must not end the number there.
        {std::string("frames 1\0\n", 10), std::string("error: 1: not a number for N: 1\0\n", 33)},
    };
    for (const Case& c : cases) {
        Start(kYear2000);
        Result r = Run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        // Compares the whole error stream, so a second message, from a later line for example,
        // would fail the case.
        EXPECT_EQ(r.err, c.error) << c.script;
    }
}

// Builds two labels of the same name under different parents and asks for them by bare name, by
// part of the path and by full path. The bare name is ambiguous on purpose.
TEST_F(DriverFixture, NamesResolveByPathSuffixActiveFirst) {
    engine::Scene& scene = game->scene();
    auto& canvas = *scene.Find("Canvas");
    auto& a = canvas.AddChild("ProbePanel");
    a.AddChild("ProbeLabel").AddComponent<engine::Text>().text = "first";
    auto& b = canvas.AddChild("ProbeOther");
    b.AddChild("ProbeLabel").AddComponent<engine::Text>().text = "second";
    EXPECT_EQ(Run("text ProbeLabel\ntext ProbeOther/ProbeLabel\ntext Canvas/ProbePanel/ProbeLabel\n").out, "first\nsecond\nfirst\n");
    // Switches off the parent, not the label. The label counts as inactive through it, so the bare
    // name now goes to the second label, while a path can still reach the first.
    a.SetActive(false);
    EXPECT_EQ(Run("text ProbeLabel\nactive ProbePanel/ProbeLabel\n").out, "second\n0\n");
    b.SetActive(false);
    EXPECT_EQ(Run("text ProbeLabel\n").out, "first\n") << "inactive ones when nothing active fits";
    // Both labels are inactive by now. Reading text from one is allowed, tapping it is not, and
    // the error tells that apart from a name that was not found.
    Result r = Run("tap ProbeLabel\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "error: 1: object ProbeLabel is not active\n");
}

// 60 frames without a DT last 1 second, so a frame is 1/60 second by default. Then come 2 seconds
// of frames and a jump of 10.5.
TEST_F(DriverFixture, TheClockMovesOnlyWithFramesAndClockCommands) {
    const int64_t start = game->clock().UtcNowTicks();
    Run("frames 60\nseconds 2\nclock +10.5\n");
    EXPECT_EQ(game->clock().UtcNowTicks() - start, 135'000'000);  // 1 + 2 + 10.5 seconds
    // 60 frames and 2 seconds of 60 make 180. The clock command moves the time without running a
    // frame.
    EXPECT_EQ(game->scene().time().frameCount, 180u);
}

// 30 frames are half a second, or 5,000,000 ticks. The clock takes them, while the scene's own
// frame count stays at 0.
TEST_F(DriverFixture, UnfocusedFramesMoveTheClockButNotTheGame) {
    Run("focus 0\nframes 30\nfocus 1\n");
    EXPECT_EQ(game->scene().time().frameCount, 0u);
    EXPECT_EQ(game->clock().UtcNowTicks(), kYear2000 + 5'000'000);
}

TEST_F(DriverFixture, LinesOfWhiteSpaceOnlyRunNothing) {
    for (const char* blank : {"\f", "\v", " \f\t\v ", "\r", "\f# comment"}) {
        Start(kYear2000);
        // The blank line stands both before and after a real command, so it has to be skipped in
        // either place without ending the run.
        Result r = Run(std::string(blank) + "\nframes 2\n" + blank + "\n");
        EXPECT_EQ(r.status, 0) << testing::PrintToString(blank);
        EXPECT_EQ(r.err, "") << testing::PrintToString(blank);
        EXPECT_EQ(game->scene().time().frameCount, 2u) << testing::PrintToString(blank);
    }
    // Form feeds and vertical tabs separate words like spaces do.
    EXPECT_EQ(Run("frames\f3\vx\n").err, "error: 1: not a number for DT: x\n");
}

// An exception out of a hook has to come back as an error with its line number, not leave
// RunScript. The frame count of 1 shows that the line after it did not run.
TEST_F(DriverFixture, AFailingHandlerIsReportedLikeABadLine) {
    game::DriverHooks hooks;
    hooks.screenshot = [](engine::Scene&, const std::string&, std::string&) -> bool { throw std::runtime_error("disk on fire"); };
    Result r = Run("frames 1\nscreenshot a.png\nframes 1\n", hooks);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "error: 2: unexpected failure: disk on fire\n");
    EXPECT_EQ(game->scene().time().frameCount, 1u);
}

// On the development page, with money for every upgrade: a buy button held down buys again and
// again, so a press left behind by the script would keep buying.
TEST_F(DriverFixture, ANewGestureAbandonsAPressStillHeld) {
    const std::string first = "BeeWorker/GeneratorUi/buttonPanel/UpdateButton";
    const std::string second = "BiggerBasket/GeneratorUi/buttonPanel/UpdateButton";
    struct Case {
        std::string gesture;
        bool firstHeld;      // the first button kept buying
        int secondAtLeast;  // purchases of the second
    };
    // The first case has no second gesture and serves as the control: it proves that holding the
    // button does keep buying, without which the zeros of the other cases would mean nothing. A
    // held press on the second button must buy at least twice, a tap once, and the drag nothing.
    const Case cases[] = {
        {"", true, 0},
        {"press " + second, false, 2},
        {"tap " + second, false, 1},
        {"drag 100 100 100 300", false, 0},
    };
    for (const Case& c : cases) {
        Start(kYear2000);
        // Opens the page, hands out the money, holds the first button, makes the gesture and lets
        // 3 seconds pass before reading both counts. The press is not released by the script, so
        // whatever ends it has to come from the gesture.
        Result r = Run("tap BottomMenu/EntwicklungButton\nseconds 1.5\nset GameData.Money 1e15\nseconds 1.1\npress " + first +
                       "\n" + c.gesture + "\nseconds 3\nstate Generators.BeeWorker.Owned\nstate Generators.BiggerBasket.Owned\n");
        ASSERT_EQ(r.status, 0) << c.gesture << ": " << r.err;
        // Skips the output of the opening tap. "EntwicklungButton" is 17 characters long, and the
        // line break makes 18.
        std::istringstream lines(r.out.substr(r.out.find("EntwicklungButton\n") + 18));
        std::string skipTapOutput, firstOwned, secondOwned;
        // A tap prints a line of its own, which stands before the two counts and would otherwise
        // be read as the first.
        if (c.gesture.starts_with("tap")) std::getline(lines, skipTapOutput);
        std::getline(lines, firstOwned);
        std::getline(lines, secondOwned);
        if (c.firstHeld) {
            EXPECT_GT(std::stoi(firstOwned), 5) << "holding the button buys again and again";
        } else {
            EXPECT_EQ(firstOwned, "0") << c.gesture << ": the abandoned press neither clicked nor kept buying";
        }
        EXPECT_GE(std::stoi(secondOwned), c.secondAtLeast) << c.gesture;
    }
}

// Time that would pass the last or first tick is held there. The tests start close to an end or
// take huge steps to get beyond it.
TEST_F(DriverFixture, TheClockStopsAtTheEndsOfTheCalendar) {
    const int64_t tenSeconds = 100'000'000;
    Start(game::kClockLastTick - tenSeconds);
    // Three frames of a day each, with just 10 seconds left on the calendar.
    ASSERT_EQ(Run("frames 3 86400\n").status, 0);
    EXPECT_EQ(Now(), game::kClockLastTick);
    EXPECT_EQ(game->prefs().GetString("lastTick"), std::to_string(game::kClockLastTick)) << "saved as the last time played";
    Run("clock -10\n");
    // Going back 10 seconds lands exactly on the start. If the excess of the three days were
    // remembered, the clock would still stand at the end.
    EXPECT_EQ(Now(), game::kClockLastTick - tenSeconds) << "back from the end, not from beyond it";

    // Far enough that the ticks would overflow an int64.
    Start(kYear2000);
    std::string far;
    // Each step is 1e11 seconds, or 1e18 ticks. Ten of them make 1e19, above the int64 limit of
    // about 9.2e18, so a sum made without holding the clock at the end would wrap round.
    for (int i = 0; i < 10; ++i) far += "clock +1e11\n";
    ASSERT_EQ(Run(far + "frames 2 86400\n").status, 0);
    EXPECT_EQ(Now(), game::kClockLastTick);
    EXPECT_EQ(game->prefs().GetString("lastTick"), std::to_string(game::kClockLastTick));

    Start(kYear2000);
    // The first step already goes past the beginning, as the year 2000 is about 6.3e17 ticks in
    // and the step is 1e18. The second starts from the first tick and must stay there.
    Run("clock -1e11\nclock -1e11\n");
    EXPECT_EQ(Now(), game::kClockFirstTick);

    // A start outside the calendar is held at its end.
    Start(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Now(), game::kClockLastTick);
}

// Starts the real program, because the range of --now is checked on its command line and not in
// the Game object the other tests use.
TEST_F(DriverFixture, TheNowOptionStaysInTheCalendar) {
    const fs::path script = dir / "quit.txt";
    fs::create_directories(dir);
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the program reads it.
    std::ofstream(script) << "quit\n";
    auto run = [&](const std::string& now) {
        // The program gets a data folder of its own below the fixture's, so it does not share
        // saved files with the game that SetUp has started. Output is thrown away; the exit status
        // alone decides.
        const std::string command = std::string(BEEFARM_BINARY) + " --headless --data-dir '" + (dir / "data").string() +
                                    "' --now=" + now + " --script '" + script.string() + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    // Both ends of the calendar are accepted, and one tick beyond either is refused.
    EXPECT_EQ(run("0"), 0);
    EXPECT_EQ(run(std::to_string(game::kClockLastTick)), 0);
    EXPECT_NE(run("-1"), 0);
    EXPECT_NE(run(std::to_string(game::kClockLastTick + 1)), 0);
}

TEST_F(DriverFixture, SetTakesTheRestOfTheLineAsTheValue) {
    struct Case {
        const char* script;
        int status;
        const char* out;
        const char* err;
    };
    // Spaces around the value are dropped and quotes around a number are accepted, but spaces
    // inside belong to the value: "1 000" is passed on whole and refused as a number, not cut to
    // 1. Whole numbers in this field are printed with a decimal, hence 7.0.
    const Case cases[] = {
        {"set GameData.Money   12.5  \nstate GameData.Money\n", 0, "12.5\n", ""},
        {"set GameData.Money \"7\"\nstate GameData.Money\n", 0, "7.0\n", ""},
        {"set GameData.Money 1 000\n", 2, "", "error: 1: value \"1 000\" does not fit the field Money\n"},
        {"set Generators.0.name Bee Worker\n", 2, "", "error: 1: Generators.0.name is read-only: it comes from the content\n"},
        {"set GameData.Money\n", 2, "", "error: 1: usage: set RECORD.FIELD VALUE\n"},
        {"key\n", 2, "", "error: 1: usage: key NAME\n"},
        {"key F13\n", 2, "",
         "error: 1: unknown key F13 (SDL's key names: Space, 1, Escape, Tab, Shift+Tab, Return, Up, PageDown)\n"},
    };
    for (const Case& c : cases) {
        Start(kYear2000);
        Result r = Run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.out, c.out) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

// Garbage built from the commands' own words, odd numbers, odd white space and odd bytes: every
// line either runs or is refused with one error line.
TEST_F(DriverFixture, ALineIsCappedAtOneMebibyte) {
    // 1 << 20 is 1,048,576 bytes.
    constexpr size_t kCap = 1u << 20;
    struct Case {
        std::string name, script;
        int status;
        std::string error;
    };
    const std::string over = "bogus " + std::string(4u << 20, 'x');
    // The '#' counts towards the length, so kCap - 1 letters behind it fill the line exactly and
    // kCap letters are one too many. The line break does not count. A comment is held to the same
    // limit as a command, and the error quotes just the beginning of the line, however long it is.
    const Case cases[] = {
        {"a comment of exactly the cap", "#" + std::string(kCap - 1, 'x') + "\nframes 1\n", 0, ""},
        {"the last line, no break, exactly the cap", "frames 1\n#" + std::string(kCap - 1, 'x'), 0, ""},
        {"one byte over", "frames 1\n#" + std::string(kCap, 'x') + "\nframes 1\n", 2,
         "error: 2: the line is longer than 1 MiB: \"#xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\"\n"},
        {"one byte over, no break", "#" + std::string(kCap, 'x'), 2,
         "error: 1: the line is longer than 1 MiB: \"#xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\"\n"},
        {"4 MiB, quoted short", over + "\n", 2,
         "error: 1: the line is longer than 1 MiB: \"bogus xxxxxxxxxxxxxxxxxxxxxxxxxx...\"\n"},
    };
    for (const Case& c : cases) {
        // Traces the short name, because the script itself would put megabytes into a failure
        // message.
        SCOPED_TRACE(c.name);
        Start(kYear2000);
        Result r = Run(c.script);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.error);
    }
}

TEST_F(DriverFixture, GarbageLinesNeverCrashTheRun) {
    // The empty string and "#" are in the list so that blank lines and comments with odd words
    // behind them come up too.
    const std::vector<std::string> commands = {"frames", "seconds", "tap", "press", "release", "drag", "text", "active",
                                               "tree", "state", "set", "focus", "quit", "clock", "getpref", "setpref",
                                               "format", "ad", "help", "key", "bogus", "#", ""};
    // Besides plain values these are numbers too large for a double, paths with an index out of
    // range or missing parts, bytes that are not UTF-8, and a word with a NUL in it, which needs
    // its length given.
    const std::vector<std::string> words = {
        "", "0", "1", "2", "-1", "1.5", "1e300", "-1e300", "nan", "inf", "-inf", "0x10", "+3", "1e9999", "abc", "\"", "\"a b\"",
        "GameData.Money", "Generators.0.Owned", "Generators.BeeWorker.name", "Generators.99.Owned", "Generators..",
        "HoneypumpData.SlottListe.0.honeyPumpId", "HoneypumpData.SlottListe.99999999999999999999.id",
        "HoneypumpData.HoneyPumps.0.price", "StatisticData.0.earned", "StatisticData.1.productid", "PrestigeData", ".",
        "BottomMenu/EntwicklungButton", "ProduceButtonUi", "Canvas", "World/Main Camera", "/", "//", "int", "text", "idle",
        "sci", "number", "complete", "skip", "fail", "lastTick", "true", "false", "NaN", "Infinity", "\xff\xfe",
        "Space", "Tab", "Shift+Tab", "Return", "Escape", "PageDown", "Up",
        std::string("1\0", 2), std::string(300, 'x')};
    const std::vector<std::string> gaps = {" ", "\t", "\f", "\v", "  ", "\r"};
    // The fixed seed gives the same numbers on each run, so a failing line of a build can be made
    // again.
    std::mt19937 rng(20261223);
    auto pick = [&rng](const std::vector<std::string>& from) { return from[rng() % from.size()]; };
    // A garbage line may hold a line break, so the error may name a later line.
    const std::regex oneError("error: [0-9]+: [^\n]+\n");
    int ran = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        // A fresh game now and then: a run ends by quitting, after which frames run no scene.
        if (i % 50 == 0) Start(kYear2000);
        std::string line;
        // About one line in ten is up to 39 random bytes, line breaks and NULs included. The
        // others are a command with up to four words, joined by odd white space.
        if (rng() % 10 == 0) {
            for (int n = rng() % 40; n > 0; --n) line += static_cast<char>(rng() % 256);
        } else {
            line = pick(commands);
            for (int n = rng() % 5; n > 0; --n) line += pick(gaps) + pick(words);
        }
        // The game is kept between lines, so up to 50 of them act on the same one and can meet a
        // state that an earlier line left behind.
        Result r = Run(line + "\n");
        // The line is printed with its odd bytes escaped, so it can be read and copied from the
        // failure.
        ASSERT_TRUE(r.status == 0 || r.status == 2) << testing::PrintToString(line);
        if (r.status == 0) {
            ++ran;
            EXPECT_EQ(r.err, "") << testing::PrintToString(line);
        } else {
            ++refused;
            EXPECT_TRUE(std::regex_match(r.err, oneError)) << testing::PrintToString(line) << " gave " << testing::PrintToString(r.err);
        }
    }
    // Both kinds of line were made, or the garbage tells nothing.
    EXPECT_GT(ran, 20);
    EXPECT_GT(refused, 20);
}

// The table comes from the driver, and README.md holds a copy of it. Adding or changing a command
// fails this test until the copy is renewed.
TEST_F(DriverFixture, TheReadmeShowsTheTableHelpPrints) {
    std::ifstream in(std::string(BEEFARM_TEST_DIR) + "/../README.md");
    ASSERT_TRUE(in) << "README.md not found";
    std::string line, table;
    bool inTable = false;
    while (std::getline(in, line)) {
        // The flag is set before the check for the end, so the header row is part of the table.
        // Reading stops at the first line after it that does not begin with a bar.
        if (line.starts_with("| command |")) inTable = true;
        if (inTable && !line.starts_with("|")) break;
        // getline removes the line break, which is put back to match the generated text.
        if (inTable) table += line + "\n";
    }
    // If no header row is found, the table stays empty and the comparison fails, so a table
    // missing from the README is noticed too.
    EXPECT_EQ(table, game::DriverCommandTableMarkdown()) << "paste the output of the driver's `help` into README.md";
    EXPECT_EQ(Run("help\n").out, game::DriverCommandTableMarkdown());
}
