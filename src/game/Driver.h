// The headless driver: runs the game without a window from a script of commands, for tests,
// automation and designers. Each command prints at most one line (`tree` prints the tree, `help`
// the command table); a failing command prints "error: LINE: message" on the error stream and
// ends the run with 2. No input line crashes the run or throws out of it.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace game {

class Game;

// The moments the driver's clock can show: the calendar of the save file's ticks, from
// 0001-01-01 to 9999-12-31 23:59:59.9999999. The fixed clock stops at either end.
inline constexpr int64_t kClockFirstTick = 0;
inline constexpr int64_t kClockLastTick = 3'155'378'975'999'999'999;

struct DriverHooks {
    // Renders the current frame to a PNG; false with a message when it cannot.
    std::function<bool(engine::Scene&, const std::string& path, std::string& error)> screenshot;
};

int RunScript(Game& game, std::istream& script, std::ostream& out, std::ostream& err, const DriverHooks& hooks = {});

// The same commands one line at a time against a game that goes on running (the browser's
// page): Run gives what the line printed, or "error: N: message" for the Nth line given. A
// failing command ends nothing; `quit` quits the game as the script's end would.
class DriverSession {
public:
    DriverSession(Game& game, DriverHooks hooks = {});
    ~DriverSession();
    std::string Run(std::string_view line);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The command table as Markdown, as the README shows it and `help` prints it.
std::string DriverCommandTableMarkdown();

// Objects whose path ends with `path` (slash-separated last names), in hierarchy order.
std::vector<engine::GameObject*> FindByPath(const engine::Scene& scene, std::string_view path);
// The first active match, else the first inactive one, else nullptr.
engine::GameObject* ResolveName(const engine::Scene& scene, std::string_view path);
// The tree below `root` (every root when null), one object a line: "name [1] Comp Comp".
std::string DumpTree(const engine::Scene& scene, const engine::GameObject* root);

}  // namespace game
