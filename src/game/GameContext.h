// Everything the assembled game owns besides the scene: the loaded content and the shared
// records, each existing once and handed to components by reference.
#pragma once

namespace game {

struct GameContext {
};

}  // namespace game
