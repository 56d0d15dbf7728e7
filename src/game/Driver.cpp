#include "game/Driver.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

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

struct CommandError {
    std::string message;
};

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

double ParseNumber(const std::string& text, const char* what) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin || *end != '\0') throw CommandError{std::string("not a number for ") + what + ": " + text};
    return v;
}

long ParseCount(const std::string& text, const char* what) {
    double v = ParseNumber(text, what);
    if (!(v >= 0) || v != std::floor(v) || v > 1e9) throw CommandError{std::string("not a whole count for ") + what + ": " + text};
    return static_cast<long>(v);
}

void NeedArgs(const std::vector<std::string>& w, size_t min, size_t max, const char* usage) {
    if (w.size() - 1 < min || w.size() - 1 > max) throw CommandError{std::string("usage: ") + usage};
}

// The rest of the line after the first `skip` words, as typed (texts may hold spaces).
std::string RestOfLine(const std::string& line, size_t skip) {
    size_t pos = 0;
    for (size_t i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    size_t end = line.find_last_not_of(" \t\r");
    return line.substr(pos, end - pos + 1);
}

// A preference as the driver prints it: the text, or the whole number, or nothing.
std::string PrefText(const engine::Preferences& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return {};
    static const std::string kNotText = "\x01";
    std::string text = prefs.GetString(key, kNotText);
    return text == kNotText ? std::to_string(prefs.GetInt(key)) : text;
}

// Where a tap on the object lands, in canvas units.
Vec2 ScreenPoint(GameObject& o) {
    // Lists may have grown since the last frame: lay them out before asking where things are.
    engine::UiLayout::Apply(o.scene());
    if (engine::RectTransform* r = o.rect()) return r->CanvasRect().Center();
    if (engine::Camera* cam = engine::Camera::main()) return cam->WorldToScreen(engine::WorldPosition(o));
    throw CommandError{"object " + o.name() + " has no place on the screen"};
}

class Runner {
public:
    Runner(Game& game, std::ostream& out, const DriverHooks& hooks) : game_(game), out_(out), hooks_(hooks) {}

    // True when the script asked to quit.
    bool Execute(const std::string& line) {
        auto w = SplitWords(line);
        const std::string& cmd = w[0];
        Scene& scene = game_.scene();
        auto& pointer = scene.System<engine::PointerInput>();
        if (cmd == "frames") {
            NeedArgs(w, 1, 2, "frames N [DT]");
            long n = ParseCount(w[1], "N");
            double dt = w.size() > 2 ? ParseNumber(w[2], "DT") : 1.0 / 60.0;
            if (!(dt >= 0) || !std::isfinite(dt)) throw CommandError{"DT must be a finite number of seconds >= 0"};
            for (long i = 0; i < n; ++i) game_.RunFrame(dt);
        } else if (cmd == "seconds") {
            NeedArgs(w, 1, 1, "seconds S");
            double s = ParseNumber(w[1], "S");
            if (!(s >= 0) || s > 1e7) throw CommandError{"S must be between 0 and 1e7 seconds"};
            const long n = static_cast<long>(std::ceil(s * 60.0 - 1e-9));
            for (long i = 0; i < n; ++i) game_.RunFrame(1.0 / 60.0);
        } else if (cmd == "tap" || cmd == "press" || cmd == "release") {
            NeedArgs(w, 1, 99, "tap|press|release NAME");
            GameObject& o = Resolve(RestOfLine(line, 1), cmd != "release");
            Vec2 p = ScreenPoint(o);
            if (cmd == "press") {
                pointer.Press(p);
            } else if (cmd == "release") {
                if (!pointer.pressed()) pointer.Press(p);
                pointer.Release(p);
            } else {
                pointer.Press(p);
                GameObject* got = pointer.Release(p);
                out_ << (got ? got->name() : std::string("none")) << "\n";
            }
        } else if (cmd == "drag") {
            NeedArgs(w, 4, 4, "drag X1 Y1 X2 Y2");
            Vec2 a{float(ParseNumber(w[1], "X1")), float(ParseNumber(w[2], "Y1"))};
            Vec2 b{float(ParseNumber(w[3], "X2")), float(ParseNumber(w[4], "Y2"))};
            pointer.Press(a);
            constexpr int kSteps = 8;
            for (int i = 1; i <= kSteps; ++i) pointer.Move(a + (b - a) * (float(i) / kSteps));
            pointer.Release(b);
        } else if (cmd == "text") {
            NeedArgs(w, 1, 99, "text NAME");
            GameObject& o = Resolve(RestOfLine(line, 1), false);
            auto* t = o.GetComponent<engine::Text>();
            if (!t) throw CommandError{"object " + RestOfLine(line, 1) + " has no text"};
            out_ << t->text << "\n";
        } else if (cmd == "active") {
            NeedArgs(w, 1, 99, "active NAME");
            out_ << (Resolve(RestOfLine(line, 1), false).activeInHierarchy() ? 1 : 0) << "\n";
        } else if (cmd == "tree") {
            const GameObject* root = w.size() > 1 ? &Resolve(RestOfLine(line, 1), false) : nullptr;
            out_ << DumpTree(scene, root);
        } else if (cmd == "state") {
            NeedArgs(w, 0, 1, "state [PATH]");
            if (w.size() == 1) {
                out_ << StateJson(game_.context()) << "\n";
            } else {
                std::string json, error;
                if (!StateField(game_.context(), w[1], json, error)) throw CommandError{error};
                out_ << json << "\n";
            }
        } else if (cmd == "set") {
            NeedArgs(w, 2, 2, "set RECORD.FIELD VALUE");
            std::string error;
            if (!SetField(game_.context(), w[1], w[2], error)) throw CommandError{error};
        } else if (cmd == "focus") {
            NeedArgs(w, 1, 1, "focus 0|1");
            if (w[1] != "0" && w[1] != "1") throw CommandError{"usage: focus 0|1"};
            game_.SetFocus(w[1] == "1");
        } else if (cmd == "quit") {
            NeedArgs(w, 0, 0, "quit");
            return true;
        } else if (cmd == "clock") {
            NeedArgs(w, 1, 1, "clock +SECONDS");
            double s = ParseNumber(w[1], "SECONDS");
            if (!std::isfinite(s) || std::fabs(s) > 1e11) throw CommandError{"SECONDS out of range"};
            game_.AdvanceClock(s);
        } else if (cmd == "getpref") {
            NeedArgs(w, 1, 1, "getpref KEY");
            out_ << PrefText(game_.prefs(), w[1]) << "\n";
        } else if (cmd == "setpref") {
            if (w.size() < 4) throw CommandError{"usage: setpref int|text KEY VALUE"};
            if (w[1] == "int") {
                NeedArgs(w, 3, 3, "setpref int KEY VALUE");
                double v = ParseNumber(w[3], "VALUE");
                if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0) throw CommandError{"VALUE is not a 32-bit whole number"};
                game_.prefs().SetInt(w[2], static_cast<int>(v));
            } else if (w[1] == "text") {
                game_.prefs().SetString(w[2], RestOfLine(current_, 3));
            } else {
                throw CommandError{"usage: setpref int|text KEY VALUE"};
            }
        } else if (cmd == "format") {
            NeedArgs(w, 2, 2, "format idle|number|sci VALUE");
            auto value = ParseDriverNumber(w[2]);
            if (!value) throw CommandError{"not a number for VALUE: " + w[2]};
            auto text = FormatForDriver(w[1], *value);
            if (!text) throw CommandError{"usage: format idle|number|sci VALUE"};
            out_ << *text << "\n";
        } else if (cmd == "ad") {
            NeedArgs(w, 1, 1, "ad complete|skip|fail");
            engine::AdService::Outcome outcome;
            if (w[1] == "complete") {
                outcome = engine::AdService::Outcome::Complete;
            } else if (w[1] == "skip") {
                outcome = engine::AdService::Outcome::Skip;
            } else if (w[1] == "fail") {
                outcome = engine::AdService::Outcome::Fail;
            } else {
                throw CommandError{"usage: ad complete|skip|fail"};
            }
            if (!game_.ads().EndShowing(outcome)) throw CommandError{"no video is showing"};
        } else if (cmd == "screenshot") {
            NeedArgs(w, 1, 1, "screenshot FILE");
            if (!hooks_.screenshot) throw CommandError{"screenshots are not available in this build"};
            std::string error;
            if (!hooks_.screenshot(scene, w[1], error)) throw CommandError{"screenshot failed: " + error};
        } else {
            throw CommandError{"unknown command " + cmd};
        }
        return false;
    }

    std::string current_;

private:
    GameObject& Resolve(const std::string& name, bool needActive) {
        GameObject* o = ResolveName(game_.scene(), name);
        if (!o) throw CommandError{"no object named " + name};
        if (needActive && !o->activeInHierarchy()) throw CommandError{"object " + name + " is not active"};
        return *o;
    }

    Game& game_;
    std::ostream& out_;
    const DriverHooks& hooks_;
};

}  // namespace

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
        for (size_t i = parts.size(); i-- > 0;) {
            if (!at || at->name() != parts[i]) return false;
            at = at->parent();
        }
        return true;
    };
    auto visit = [&](auto& self, GameObject& o) -> void {
        if (matches(o)) found.push_back(&o);
        for (auto& c : o.children()) self(self, *c);
    };
    for (auto& r : scene.roots()) visit(visit, *r);
    return found;
}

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
    std::string line;
    int number = 0;
    bool quit = false;
    while (!quit && std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        runner.current_ = line;
        try {
            quit = runner.Execute(line);
        } catch (const CommandError& e) {
            out.flush();
            err << "error: " << number << ": " << e.message << "\n";
            game.Quit();
            return 2;
        }
        out.flush();
    }
    game.Quit();
    return 0;
}

}  // namespace game
