#include "game/Driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/Keyboard.h"
#include "engine/Pointer.h"
#include "engine/Preferences.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/StateAccess.h"
#include "ui/NumberFormatter.h"

namespace game {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace {

// Thrown for mistakes the script can make. Its message is reported as it stands, while other
// exceptions are marked as unexpected failures.
struct CommandError {
    std::string message;
};

// The cast is needed because isspace is undefined for negative values, which bytes beyond ASCII
// can be. A carriage return counts as white space, so scripts with Windows line ends work too.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A word of a line and where it starts, so that a text argument is the rest of the line as typed.
struct Word {
    // A view into the line, valid only as long as the line itself.
    std::string_view text;
    size_t begin;
};

// Words are separated by any white space, form feeds and vertical tabs included.
std::vector<Word> SplitWords(std::string_view line) {
    // "tap  A B" gives "tap" at 0, "A" at 5 and "B" at 7. White space at the end adds no empty
    // word, because the end is tested after skipping.
    std::vector<Word> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i == line.size()) return words;
        const size_t begin = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        words.push_back({line.substr(begin, i - begin), begin});
    }
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// --- arguments ---

enum class ArgType {
    Word,       // one word
    Text,       // the rest of the line as typed (names and values with spaces); always last
    Number,     // strtod's syntax, within [min, max]
    Whole,      // a whole number within [min, max]
    Choice,     // one of the words of the name, separated by '|'
    AnyNumber,  // strtod's syntax, nan and inf included (the formatter's input)
};

// Describes one argument for three uses: checking, usage line and help table. The views do not own
// their text, so they must point at strings that live on, such as the literals of the table. The
// bounds count only for Number and Whole.
struct ArgSpec {
    std::string_view name;  // as the usage shows it
    ArgType type = ArgType::Word;
    double min = 0, max = 0;
    std::string_view unit;    // of a Number: "seconds"
    bool optional = false;    // only at the end
    std::string_view absent;  // what leaving it out means
    double fallback = 0;      // a Number's value when left out
};

ArgSpec MakeArg(std::string_view name, ArgType type, double min = 0, double max = 0, std::string_view unit = {}) {
    ArgSpec a;
    a.name = name;
    a.type = type;
    a.min = min;
    a.max = max;
    a.unit = unit;
    return a;
}
ArgSpec WordArg(std::string_view name) { return MakeArg(name, ArgType::Word); }
ArgSpec TextArg(std::string_view name) { return MakeArg(name, ArgType::Text); }
// The name of a choice is also its list of permitted words, so the usage line shows them without
// further text.
ArgSpec ChoiceArg(std::string_view words) { return MakeArg(words, ArgType::Choice); }
ArgSpec AnyNumberArg(std::string_view name) { return MakeArg(name, ArgType::AnyNumber); }
ArgSpec NumberArg(std::string_view name, double min, double max, std::string_view unit) {
    return MakeArg(name, ArgType::Number, min, max, unit);
}
ArgSpec WholeArg(std::string_view name, double min, double max) { return MakeArg(name, ArgType::Whole, min, max); }
// Takes and returns a copy, so it can wrap the result of another maker. The absent text is only
// shown, and the fallback is what the handler gets; the two have to agree, as "1/60" and 1.0 /
// 60.0 do.
ArgSpec Optional(ArgSpec a, std::string_view absent, double fallback = 0) {
    a.optional = true;
    a.absent = absent;
    a.fallback = fallback;
    return a;
}

// The bounds are whole numbers; printed without an exponent.
std::string Bound(double v) { return fmt::format("{}", static_cast<int64_t>(v)); }

// What a value must be, for the error and the README; empty for words and choices.
std::string Describe(const ArgSpec& a) {
    switch (a.type) {
        case ArgType::Word:
        case ArgType::Choice: return {};
        case ArgType::Text: return "the rest of the line";
        case ArgType::AnyNumber: return "a number, `nan` and `inf` too";
        case ArgType::Number:
            // For the argument of `seconds` this reads "a number of seconds from 0 to 10000000".
            return a.unit.empty() ? fmt::format("a number from {} to {}", Bound(a.min), Bound(a.max))
                                  : fmt::format("a number of {} from {} to {}", a.unit, Bound(a.min), Bound(a.max));
        case ArgType::Whole: return fmt::format("a whole number from {} to {}", Bound(a.min), Bound(a.max));
    }
    return {};
}

// The name an error gives the argument: `clock +SECONDS` reads SECONDS.
std::string_view ErrorName(const ArgSpec& a) { return a.name.starts_with('+') ? a.name.substr(1) : a.name; }

// Compares the word with each whole piece between bars. For "0|1" it tries "0", then "1", and
// gives up at the end; the word "0|1" itself matches neither.
bool IsChoice(std::string_view words, std::string_view w) {
    for (size_t start = 0;;) {
        const size_t bar = words.find('|', start);
        if (words.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start) == w) return true;
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

double ParseNumber(std::string_view text, std::string_view name) {
    // A copy ends at the word's end; a NUL inside the word must not end the number early.
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The number must use up the entire word: "12x" stops at the x and is refused. "nan", "inf"
    // and overflowing values such as "1e999" pass here, and the range check in ParseArgs turns
    // them away.
    if (s.empty() || end != s.c_str() + s.size()) throw CommandError{fmt::format("not a number for {}: {}", name, text)};
    return v;
}

// One checked argument as handlers receive it. The text is kept for numbers too; when an optional
// argument is left out, the text is empty, the number is the fallback and given is false.
struct Arg {
    std::string text;
    double number = 0;
    bool given = false;
};
using Args = std::vector<Arg>;

// Declared ahead because a Command stores a pointer to a Runner method, while Runner's own code
// searches the list of commands.
class Runner;

// One entry of the table. The handler finds its values at the same indices as in args, so
// reordering args means changing the handler as well.
struct Command {
    std::string_view name;
    std::string_view variant;  // a fixed second word choosing between commands of one name
    std::vector<ArgSpec> args;
    std::string_view effect;
    void (Runner::*handler)(const Args&);
};

// Gives "frames N [DT]" or "setpref int KEY VALUE".
std::string Usage(const Command& c) {
    std::string u(c.name);
    if (!c.variant.empty()) u += " " + std::string(c.variant);
    for (const ArgSpec& a : c.args) u += a.optional ? fmt::format(" [{}]", a.name) : " " + std::string(a.name);
    return u;
}

// Runner looks commands up here and the table names Runner's methods, so the declaration comes
// before the class and the definition after it.
const std::vector<Command>& Commands();

// Checks the words after the command against its arguments: their number first, then each
// value's syntax and range. The handler gets values it can use as they are.
Args ParseArgs(const Command& c, std::string_view line, const std::vector<Word>& words, size_t first) {
    // A text argument takes all remaining words, so with one in the list there is no upper limit
    // on their number.
    size_t required = 0, most = 0;
    bool rest = false;
    for (const ArgSpec& a : c.args) {
        if (!a.optional) ++required;
        if (a.type == ArgType::Text) rest = true;
        ++most;
    }
    // The first argument is word 1, or word 2 after a variant. Execute has already seen those
    // leading words, so the unsigned subtraction cannot wrap.
    const size_t given = words.size() - first;
    if (given < required || (!rest && given > most)) throw CommandError{"usage: " + Usage(c)};

    Args out(c.args.size());
    size_t k = first;
    for (size_t i = 0; i < c.args.size(); ++i) {
        const ArgSpec& a = c.args[i];
        Arg& v = out[i];
        // The words have run out. Since the required ones were counted above, only optional
        // arguments at the end get here: "frames 5" leaves DT at 1/60.
        if (k == words.size()) {
            v.number = a.fallback;
            continue;
        }
        v.given = true;
        if (a.type == ArgType::Text) {
            // Cut from the line and not joined from words, so inner spacing survives: "tap Big
            // Box " gives "Big  Box".
            v.text = TrimRight(line.substr(words[k].begin));
            k = words.size();
            continue;
        }
        v.text = words[k++].text;
        switch (a.type) {
            case ArgType::Word:
            case ArgType::Text: break;
            case ArgType::Choice:
                if (!IsChoice(a.name, v.text)) throw CommandError{"usage: " + Usage(c)};
                break;
            case ArgType::AnyNumber: {
                auto n = ParseDriverNumber(v.text);
                if (!n) throw CommandError{fmt::format("not a number for {}: {}", ErrorName(a), v.text)};
                v.number = *n;
                break;
            }
            case ArgType::Number:
            case ArgType::Whole:
                v.number = ParseNumber(v.text, ErrorName(a));
                // Written so that NaN fails too.
                if (!(v.number >= a.min && v.number <= a.max) || (a.type == ArgType::Whole && v.number != std::floor(v.number))) {
                    // "frames 2.5" reports "N must be a whole number from 0 to 1000000000, not
                    // 2.5".
                    throw CommandError{fmt::format("{} must be {}, not {}", ErrorName(a), Describe(a), v.text)};
                }
                break;
        }
    }
    return out;
}

// A preference as the driver prints it: the text, or the whole number, or nothing.
std::string PrefText(const engine::Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return {};
    // Passed as the default, so getting it back means the key exists but holds no text; it is then
    // read as a whole number.
    static const std::string kNotText = "\x01";
    std::string text = prefs.GetString(key, kNotText);
    return text == kNotText ? std::to_string(prefs.GetInt(key)) : text;
}

// Where a tap on the object lands, in canvas units.
Vec2 ScreenPoint(GameObject& o) {
    // Lists may have grown since the last frame: lay them out before asking where things are.
    engine::UiLayout::Apply(o.scene());
    // Canvas objects answer with the centre of their rectangle. World objects have none and are
    // projected through the main camera; with neither, the command fails.
    if (engine::RectTransform* r = o.rect()) return r->CanvasRect().Center();
    if (engine::Camera* cam = engine::Camera::main()) return cam->WorldToScreen(engine::WorldPosition(o));
    throw CommandError{"object " + o.name() + " has no place on the screen"};
}

class Runner {
public:
    Runner(Game& game, std::ostream& out, const DriverHooks& hooks) : game_(game), out_(out), hooks_(hooks) {}

    // True when the script asked to quit.
    bool Execute(std::string_view line) {
        const auto words = SplitWords(line);
        if (words.empty()) return false;
        const std::string_view name = words[0].text;
        // Several entries may share a name, as the two of setpref do. The table is static, so
        // pointers to its entries stay valid.
        std::vector<const Command*> named;
        for (const Command& c : Commands()) {
            if (c.name == name) named.push_back(&c);
        }
        if (named.empty()) throw CommandError{fmt::format("unknown command {}", name)};
        const Command* command = named.front();
        size_t first = 1;
        // The first entry decides whether a second word is expected, so entries that share a name
        // must each have a variant.
        if (!command->variant.empty()) {
            command = nullptr;
            first = 2;
            for (const Command* c : named) {
                if (words.size() > 1 && c->variant == words[1].text) command = c;
            }
            if (!command) {
                std::string variants;
                for (const Command* c : named) variants += (variants.empty() ? "" : "|") + std::string(c->variant);
                // A copy whose variant lists all the choices, giving "usage: setpref int|text KEY
                // VALUE". It views the local string, which lives until the message is made.
                Command shown = *named.front();
                shown.variant = variants;
                throw CommandError{"usage: " + Usage(shown)};
            }
        }
        const Args args = ParseArgs(*command, line, words, first);
        (this->*command->handler)(args);
        return quit_;
    }

    void Frames(const Args& a) {
        const auto n = static_cast<int64_t>(a[0].number);
        for (int64_t i = 0; i < n; ++i) game_.RunFrame(a[1].number);
    }

    void Seconds(const Args& a) {
        // Rounds up to whole frames: 0.5 gives 30, 0.01 gives 1 and 0 gives none. The tiny
        // subtraction keeps a product that rounding left just above a whole number from costing an
        // extra frame.
        const auto n = static_cast<int64_t>(std::ceil(a[0].number * 60.0 - 1e-9));
        for (int64_t i = 0; i < n; ++i) game_.RunFrame(1.0 / 60.0);
    }

    // A new gesture abandons a press still held, as a finger lifted off the screen would:
    // a held buy button would otherwise keep buying.
    void Tap(const Args& a) {
        Pointer().Cancel();
        const Vec2 p = ScreenPoint(Resolve(a[0].text, true));
        Pointer().Press(p);
        // What got the click can differ from the object named, for instance when another one lies
        // on top.
        GameObject* got = Pointer().Release(p);
        out_ << (got ? got->name() : std::string("none")) << "\n";
    }

    void Where(const Args& a) {
        const Vec2 p = ScreenPoint(Resolve(a[0].text, true));
        out_ << fmt::format("{} {}", p.x, p.y) << "\n";
    }

    void Press(const Args& a) {
        Pointer().Cancel();
        // The pointer stays down after this command, so frames run next see a held press.
        Pointer().Press(ScreenPoint(Resolve(a[0].text, true)));
    }

    void Release(const Args& a) {
        // An inactive object is accepted because the press, or frames run since, may have hidden
        // it.
        const Vec2 p = ScreenPoint(Resolve(a[0].text, false));
        if (!Pointer().pressed()) Pointer().Press(p);
        Pointer().Release(p);
    }

    void Drag(const Args& a) {
        const Vec2 from{float(a[0].number), float(a[1].number)};
        const Vec2 to{float(a[2].number), float(a[3].number)};
        Pointer().Cancel();
        Pointer().Press(from);
        constexpr int kSteps = 8;
        // Eight equal moves, the last one exactly at the end point: from 0 to 80 they land on 10,
        // 20 and so on up to 80. No frame runs in between.
        for (int i = 1; i <= kSteps; ++i) Pointer().Move(from + (to - from) * (float(i) / kSteps));
        Pointer().Release(to);
    }

    // Down and up at once; what the key acted on is what it pressed, focused or scrolled.
    void Key(const Args& a) {
        const auto chord = engine::ParseKeyChord(a[0].text);
        if (!chord) throw CommandError{"unknown key " + a[0].text + " (SDL's key names: Space, 1, Escape, Tab, Shift+Tab, Return, Up, PageDown)"};
        auto& keyboard = game_.scene().System<engine::KeyboardInput>();
        GameObject* acted = keyboard.Press(*chord);
        // Releasing the key can run game code that destroys the object, so a handle is kept in
        // place of the pointer; it yields null if the object is gone.
        const engine::ObjectHandle actedHandle = acted ? acted->handle() : engine::ObjectHandle();
        GameObject* clicked = keyboard.Release(*chord);
        // A click on release is the better answer; what the press focused or scrolled is named
        // only when nothing was clicked.
        if (!clicked) clicked = actedHandle.Get();
        out_ << (clicked ? clicked->name() : std::string("none")) << "\n";
    }

    void Text(const Args& a) {
        auto* t = Resolve(a[0].text, false).GetComponent<engine::Text>();
        if (!t) throw CommandError{"object " + a[0].text + " has no text"};
        out_ << t->text << "\n";
    }

    // Resolve prefers an active object, so 0 means that no object matching the name is active.
    void Active(const Args& a) { out_ << (Resolve(a[0].text, false).activeInHierarchy() ? 1 : 0) << "\n"; }

    void Tree(const Args& a) {
        const GameObject* root = a[0].given ? &Resolve(a[0].text, false) : nullptr;
        out_ << DumpTree(game_.scene(), root);
    }

    void State(const Args& a) {
        if (!a[0].given) {
            out_ << StateJson(game_.context()) << "\n";
            return;
        }
        std::string json, error;
        if (!StateField(game_.context(), a[0].text, json, error)) throw CommandError{error};
        out_ << json << "\n";
    }

    void Set(const Args& a) {
        std::string error;
        if (!SetField(game_.context(), a[0].text, a[1].text, error)) throw CommandError{error};
    }

    void Focus(const Args& a) { game_.SetFocus(a[0].text == "1"); }

    // Only sets the flag. RunScript then leaves its loop and quits the game itself, the same way
    // as at the end of the script.
    void Quit(const Args&) { quit_ = true; }

    void Clock(const Args& a) {
        game_.AdvanceClock(a[0].number);
        // The fixed clock stops at the ends of the calendar by itself; a running one is held there.
        engine::Clock& clock = game_.clock();
        const int64_t now = clock.UtcNowTicks();
        // Inside the calendar's range a running clock is left running. Outside it, the clock is
        // fixed at the nearer end and stands still from then on.
        if (now < kClockFirstTick || now > kClockLastTick) clock.SetFixed(std::clamp(now, kClockFirstTick, kClockLastTick));
    }

    void GetPref(const Args& a) { out_ << PrefText(game_.prefs(), a[0].text) << "\n"; }

    // The cast cannot overflow: the table limits VALUE to the range of a 32-bit int.
    void SetPrefInt(const Args& a) { game_.prefs().SetInt(a[0].text, static_cast<int>(a[1].number)); }

    void SetPrefText(const Args& a) { game_.prefs().SetString(a[0].text, a[1].text); }

    void Format(const Args& a) {
        auto text = FormatForDriver(a[0].text, a[1].number);
        if (!text) throw CommandError{"usage: format idle|number|sci|eng|local VALUE"};
        out_ << *text << "\n";
    }

    void Ad(const Args& a) {
        // The argument check has let only three words through, so what is neither complete nor
        // skip is fail.
        const auto outcome = a[0].text == "complete" ? engine::AdService::Outcome::Complete
                             : a[0].text == "skip"   ? engine::AdService::Outcome::Skip
                                                     : engine::AdService::Outcome::Fail;
        if (!game_.ads().EndShowing(outcome)) throw CommandError{"no video is showing"};
    }

    void Screenshot(const Args& a) {
        // The hook is optional, and calling an empty one would fail less clearly than this
        // message.
        if (!hooks_.screenshot) throw CommandError{"screenshots are not available in this build"};
        std::string error;
        if (!hooks_.screenshot(game_.scene(), a[0].text, error)) throw CommandError{"screenshot failed: " + error};
    }

    void Help(const Args&) { out_ << DriverCommandTableMarkdown(); }

private:
    engine::PointerInput& Pointer() { return game_.scene().System<engine::PointerInput>(); }

    // Returns a live object or throws, so callers need no null check. Only tap and press insist on
    // an active one; for them an inactive object is reported differently from an absent one.
    GameObject& Resolve(const std::string& name, bool needActive) {
        GameObject* o = ResolveName(game_.scene(), name);
        if (!o) throw CommandError{"no object named " + name};
        if (needActive && !o->activeInHierarchy()) throw CommandError{"object " + name + " is not active"};
        return *o;
    }

    Game& game_;
    std::ostream& out_;
    const DriverHooks& hooks_;
    bool quit_ = false;
};

// Every command: its arguments, what it does (for the README and `help`) and its handler.
const std::vector<Command>& Commands() {
    // One day per frame is more than any test needs, and keeps the clock far from overflowing.
    static const std::vector<Command> commands = {
        {"frames", {}, {WholeArg("N", 0, 1e9), Optional(NumberArg("DT", 0, 86400, "seconds"), "1/60", 1.0 / 60.0)},
         "run N frames of DT seconds", &Runner::Frames},
        {"seconds", {}, {NumberArg("S", 0, 1e7, "seconds")}, "run 1/60 s frames until S seconds have passed", &Runner::Seconds},
        {"tap", {}, {TextArg("NAME")},
         "press and release at the centre of NAME through hit-testing; prints what got the click, or `none`", &Runner::Tap},
        {"where", {}, {TextArg("NAME")},
         "`X Y`: where `tap` aims at NAME, in canvas units (1080 × 1920, origin top-left), for input from outside the driver",
         &Runner::Where},
        {"press", {}, {TextArg("NAME")}, "the first half of a tap; a press still held is abandoned first without a click, as `tap` and `drag` do",
         &Runner::Press},
        {"release", {}, {TextArg("NAME")},
         "the second half of a tap, at the centre of NAME, which may be inactive (pressing there first when nothing is pressed)",
         &Runner::Release},
        {"drag", {},
         {NumberArg("X1", -1e5, 1e5, "canvas units"), NumberArg("Y1", -1e5, 1e5, "canvas units"),
          NumberArg("X2", -1e5, 1e5, "canvas units"), NumberArg("Y2", -1e5, 1e5, "canvas units")},
         "drag in canvas units (1080 × 1920, origin top-left)", &Runner::Drag},
        {"key", {}, {TextArg("NAME")},
         "press and release the key SDL calls NAME (`Space`, `1`, `Escape`, `Tab`, `Shift+Tab`, `Return`, `Up`, `PageDown`); "
         "prints what it pressed, focused or scrolled, or `none`",
         &Runner::Key},
        {"text", {}, {TextArg("NAME")}, "the label's text", &Runner::Text},
        {"active", {}, {TextArg("NAME")}, "`1` or `0`: active in hierarchy", &Runner::Active},
        {"tree", {}, {Optional(TextArg("NAME"), "every root")},
         "the tree below NAME: `name [active] Component Component`, indented by depth", &Runner::Tree},
        {"state", {}, {Optional(WordArg("PATH"), "every record")},
         "one line of JSON with the game's records, or only the field, entry, list or record PATH names "
         "(`GameData.Money`, `Generators.3`, `HoneypumpData.SlottListe`)",
         &Runner::State},
        {"set", {}, {WordArg("RECORD.FIELD"), TextArg("VALUE")},
         "set a progress field (developer console), quotes optional; the value must fit the field's range, and "
         "catalogue fields and generator names are read-only",
         &Runner::Set},
        {"focus", {}, {ChoiceArg("0|1")}, "the application loses or regains focus; while unfocused, frames only move the clock",
         &Runner::Focus},
        {"quit", {}, {}, "the application quits (so does the end of the script)", &Runner::Quit},
        {"clock", {}, {NumberArg("+SECONDS", -1e11, 1e11, "seconds")},
         "move the device clock; it stops at 0001-01-01 and at the end of 9999-12-31", &Runner::Clock},
        {"getpref", {}, {WordArg("KEY")}, "the preference store's value (empty line when missing)", &Runner::GetPref},
        {"setpref", "int", {WordArg("KEY"), WholeArg("VALUE", -2147483648.0, 2147483647.0)}, "write a whole-number preference",
         &Runner::SetPrefInt},
        {"setpref", "text", {WordArg("KEY"), TextArg("VALUE")}, "write a text preference", &Runner::SetPrefText},
        {"format", {}, {ChoiceArg("idle|number|sci|eng|local"), AnyNumberArg("VALUE")},
         "the number formatter's text for VALUE (local: the game's notation with the language's separators)",
         &Runner::Format},
        {"ad", {}, {ChoiceArg("complete|skip|fail")}, "end the rewarded or interstitial video that is showing with that outcome",
         &Runner::Ad},
        {"screenshot", {}, {WordArg("FILE")}, "render the current frame at 1080 × 1920 to a PNG", &Runner::Screenshot},
        {"help", {}, {}, "print this table", &Runner::Help},
    };
    return commands;
}

// The arguments column: each described argument, those described alike together.
std::string ArgumentsCell(const Command& c) {
    // Neighbours with equal descriptions share one: the four numbers of drag become "`X1`, `Y1`,
    // `X2`, `Y2`: a number of canvas units from -100000 to 100000". Equal ones that are not
    // adjacent stay apart.
    std::vector<std::pair<std::string, std::string>> groups;  // names, description
    for (const ArgSpec& a : c.args) {
        std::string what = Describe(a);
        // For DT this gives "a number of seconds from 0 to 86400, 1/60 when absent". Plain words
        // and choices that are required have no description and are left out of the cell.
        if (a.optional) what += (what.empty() ? "" : ", ") + std::string(a.absent) + " when absent";
        if (what.empty()) continue;
        const std::string name = fmt::format("`{}`", a.name);
        if (!groups.empty() && groups.back().second == what) {
            groups.back().first += ", " + name;
        } else {
            groups.emplace_back(name, what);
        }
    }
    std::string cell;
    for (const auto& [names, what] : groups) cell += (cell.empty() ? "" : "; ") + names + ": " + what;
    return cell;
}

// A cell of a Markdown table: a bar would end the cell.
std::string Cell(std::string_view text) {
    std::string out;
    for (char ch : text) {
        if (ch == '|') out += '\\';
        out += ch;
    }
    // An empty cell still gets a space, so that the bars around it do not touch.
    return out.empty() ? " " : " " + out + " ";
}

// Runs f and turns any exception into false and a message. The problem text is left alone on
// success.
template <class F>
bool Guarded(F&& f, std::string& problem) {
    try {
        f();
        return true;
    } catch (const CommandError& e) {
        problem = e.message;
    } catch (const std::exception& e) {
        problem = fmt::format("unexpected failure: {}", e.what());
    } catch (...) {
        problem = "unexpected failure";
    }
    return false;
}

// Empty lines, lines of white space only and comments run nothing.
bool RunsNothing(std::string_view line) {
    for (char c : line) {
        // The first character that is not white space decides: "  # note" runs nothing, while "tap
        // #1" is a command.
        if (!IsSpace(c)) return c == '#';
    }
    return true;
}

// A script line longer than this is refused: no command needs a fraction of it, and a line
// held and echoed whole could take all the memory there is.
constexpr size_t kMaxLineBytes = 1u << 20;

enum class LineRead { Line, TooLong, End };

// The next line into `line`, its break dropped, read through `buffer` (kept by the caller so a
// script does not allocate per line). Of a line longer than kMaxLineBytes only the start is
// kept; the rest is skipped without being stored.
LineRead ReadLine(std::istream& in, std::vector<char>& buffer, std::string& line) {
    // One byte past the cap tells a line of exactly the cap from a longer one; one more for the NUL.
    buffer.resize(kMaxLineBytes + 2);
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<size_t>(in.gcount());
    if (in.bad() || (in.fail() && got == 0)) return LineRead::End;
    if (in.fail()) {  // the buffer filled before the break came
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        line.assign(buffer.data(), got);
        return LineRead::TooLong;
    }
    // Without the end of the input, the break was taken and counted.
    line.assign(buffer.data(), in.eof() ? got : got - 1);
    return line.size() > kMaxLineBytes ? LineRead::TooLong : LineRead::Line;
}

// The start of a line, quoted, for a message about it.
std::string QuoteStart(std::string_view line) {
    constexpr size_t kShown = 32;
    return "\"" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...\"" : "\"");
}

}  // namespace

std::string DriverCommandTableMarkdown() {
    std::string out = "| command | arguments | effect |\n|---|---|---|\n";
    for (const Command& c : Commands()) {
        out += "|" + Cell("`" + Usage(c) + "`") + "|" + Cell(ArgumentsCell(c)) + "|" + Cell(c.effect) + "|\n";
    }
    return out;
}

// Finds objects, inactive ones included, whose name and nearest parents match the path: "A/B"
// gives each B directly below an A, however deep that A lies. The order is depth first, parents
// before children.
std::vector<GameObject*> FindByPath(const Scene& scene, std::string_view path) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::vector<GameObject*> found;
    auto matches = [&parts](const GameObject& o) {
        const GameObject* at = &o;
        // Compares from the last part upwards, climbing one parent a step. Running out of parents
        // before the parts are used up is no match, and ancestors above the first part are not
        // looked at.
        for (size_t i = parts.size(); i-- > 0;) {
            if (!at || at->name() != parts[i]) return false;
            at = at->parent();
        }
        return true;
    };
    // A lambda cannot name itself, so it is passed to itself as an argument to recurse.
    auto visit = [&](auto& self, GameObject& o) -> void {
        if (matches(o)) found.push_back(&o);
        for (auto& c : o.children()) self(self, *c);
    };
    for (auto& r : scene.roots()) visit(visit, *r);
    return found;
}

// Names need not be unique: the first active match wins, then the first of all, and null means
// there is none. This lets a script name a panel that also has hidden copies.
GameObject* ResolveName(const Scene& scene, std::string_view path) {
    auto all = FindByPath(scene, path);
    for (GameObject* o : all) {
        if (o->activeInHierarchy()) return o;
    }
    return all.empty() ? nullptr : all.front();
}

std::string DumpTree(const Scene& scene, const GameObject* root) {
    std::string out;
    auto visit = [&out](auto& self, const GameObject& o, int depth) -> void {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += o.name();
        // Shows the object's own switch, not the effective state: a child of an inactive parent
        // can read [1] while the `active` command prints 0.
        out += o.activeSelf() ? " [1]" : " [0]";
        for (auto& c : o.components()) {
            out += ' ';
            out += c->TypeName();
        }
        out += '\n';
        for (auto& c : o.children()) self(self, *c, depth + 1);
    };
    if (root) {
        visit(visit, *root, 0);
    } else {
        for (auto& r : scene.roots()) visit(visit, *r, 0);
    }
    return out;
}

int RunScript(Game& game, std::istream& script, std::ostream& out, std::ostream& err, const DriverHooks& hooks) {
    Runner runner(game, out, hooks);
    std::string line, problem;
    int number = 0;
    auto fail = [&] {
        out.flush();
        err << "error: " << number << ": " << problem << "\n";
        std::string ignored;
        Guarded([&] { game.Quit(); }, ignored);
        return 2;
    };
    std::vector<char> buffer;
    for (LineRead read; (read = ReadLine(script, buffer, line)) != LineRead::End;) {
        ++number;
        if (read == LineRead::TooLong) {
            problem = "the line is longer than 1 MiB: " + QuoteStart(line);
            return fail();
        }
        if (RunsNothing(line)) continue;
        bool quit = false;
        if (!Guarded([&] { quit = runner.Execute(line); }, problem)) return fail();
        out.flush();
        // A command may have run game code that threw: the game has saved and stopped.
        if (game.failed()) {
            problem = "the game stopped after an exception in " + game.fault()->where + ": " + game.fault()->what;
            return fail();
        }
        if (quit) break;
    }
    // Quitting saves; a failure there is reported like a command's.
    if (!Guarded([&] { game.Quit(); }, problem)) return fail();
    return 0;
}

struct DriverSession::State {
    State(Game& g, DriverHooks h) : game(g), hooks(std::move(h)), runner(game, out, hooks) {}
    Game& game;
    DriverHooks hooks;
    std::ostringstream out;
    Runner runner;
    int number = 0;
};

DriverSession::DriverSession(Game& game, DriverHooks hooks) : state_(std::make_unique<State>(game, std::move(hooks))) {}
DriverSession::~DriverSession() = default;

std::string DriverSession::Run(std::string_view line) {
    State& s = *state_;
    ++s.number;
    s.out.str({});
    if (RunsNothing(line)) return {};
    std::string problem;
    bool quit = false;
    if (!Guarded([&] { quit = s.runner.Execute(line); }, problem)) return fmt::format("error: {}: {}", s.number, problem);
    if (s.game.failed())
        return fmt::format("error: {}: the game stopped after an exception in {}: {}", s.number, s.game.fault()->where, s.game.fault()->what);
    if (quit && !Guarded([&] { s.game.Quit(); }, problem)) return fmt::format("error: {}: {}", s.number, problem);
    std::string answer = s.out.str();
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
}

}  // namespace game
