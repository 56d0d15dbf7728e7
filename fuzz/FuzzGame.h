// A whole game played briefly on a content folder, for the targets whose input the game reads
// at start: built from an empty data folder, a few frames, an hour away, a few more, quit.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/Game.h"

namespace fuzz {

// A content folder in the scratch folder holding links to these shipped files and folders
// ("sprites", "locale/en.json"); the target writes the rest (its input) into it.
inline std::filesystem::path ContentFolderWith(std::string_view name, std::initializer_list<const char*> shipped) {
    namespace fs = std::filesystem;
    const fs::path dir = Scratch() / std::string(name);
    for (const char* part : shipped) {
        const fs::path from = fs::path(BEEFARM_CONTENT_DIR) / part, link = dir / part;
        fs::create_directories(link.parent_path());
        if (fs::is_directory(from)) {
            fs::create_directory_symlink(from, link);
        } else {
            fs::create_symlink(from, link);
        }
    }
    return dir;
}

// `prefsJson`, when given, is the player's prefs.json before the start. False with `error`
// when the game did not start; a game that starts and then stops on an exception fails here.
inline bool PlayBriefly(const std::filesystem::path& contentDir, std::string_view prefsJson, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path dataDir = Scratch() / "data";
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    if (!prefsJson.empty()) {
        fs::create_directories(dataDir);
        WriteBytes(dataDir / "prefs.json", prefsJson);
    }
    game::GameOptions options;
    options.dataDir = dataDir;
    options.contentDir = contentDir;
    options.fixedClock = true;
    options.nowTicks = 638400000000000000;  // early 2024
    game::Game game(options);
    if (!game.Init(error)) return false;
    for (int frame = 0; frame < 3 && !game.failed(); ++frame) game.RunFrame(1.0 / 60);
    game.SetFocus(false);
    game.AdvanceClock(3600);
    game.SetFocus(true);
    for (int frame = 0; frame < 3 && !game.failed(); ++frame) game.RunFrame(1.0 / 60);
    if (game.failed()) Fail("the game stopped: " + game.FaultMessage());
    game.Quit();
    return true;
}

}  // namespace fuzz
