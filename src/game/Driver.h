// The headless driver: runs the game without a window from a script of commands, for tests,
// automation and designers. Each command prints at most one line (`tree` prints the tree); a
// failing command prints "error: LINE: message" on the error stream and ends the run with 2.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace game {

class Game;

struct DriverHooks {
    // Renders the current frame to a PNG; false with a message when it cannot.
    std::function<bool(engine::Scene&, const std::string& path, std::string& error)> screenshot;
};

int RunScript(Game& game, std::istream& script, std::ostream& out, std::ostream& err, const DriverHooks& hooks = {});

// Objects whose path ends with `path` (slash-separated last names), in hierarchy order.
std::vector<engine::GameObject*> FindByPath(const engine::Scene& scene, std::string_view path);
// The first active match, else the first inactive one, else nullptr.
engine::GameObject* ResolveName(const engine::Scene& scene, std::string_view path);
// The tree below `root` (every root when null), one object a line: "name [1] Comp Comp".
std::string DumpTree(const engine::Scene& scene, const engine::GameObject* root);

}  // namespace game
