// The system clipboard, for the few texts a player copies out of the game or pastes in (a save
// to keep elsewhere). The platform layer fills the two functions while it can reach a
// clipboard (the desktop's window); headless runs and tests have none, or a fake of their own.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct Clipboard {
    // False when the text could not be placed there.
    static inline bool (*setText)(const std::string& text) = nullptr;
    // The text there now; nullopt when there is none or it cannot be read.
    static inline std::optional<std::string> (*getText)() = nullptr;

    static bool available() { return setText && getText; }
};

}  // namespace engine
