// Files a player takes out of the game or brings into it by hand (a save to keep elsewhere),
// where the platform has a way of its own for that (the browser's download and file picker).
// Unset elsewhere: there the data folder is the way in and out.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct FileExchange {
    // Hands `text` to the player as a file named `name`; false when it could not.
    static inline bool (*offer)(const std::string& name, const std::string& text) = nullptr;
    // Asks the player for a file; `chosen` is called on a later frame with its text, or with
    // nothing when none was chosen. False when no picker could be opened.
    static inline bool (*pick)(std::function<void(std::optional<std::string>)> chosen) = nullptr;
};

}  // namespace engine
