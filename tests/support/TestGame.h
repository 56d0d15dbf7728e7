// A new game as the game-level tests start it: in its own data folder, on a fixed clock at
// 2000-01-01, with the player's stored language choice written first ("" leaves it unset), on
// the content found at start-up or the one given.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/Game.h"
#include "core/PreferenceKeys.h"

inline std::unique_ptr<game::Game> NewTestGame(const std::filesystem::path& dir, const std::string& language, std::string& error,
                                               const std::filesystem::path& contentDir = {}) {
    std::filesystem::create_directories(dir);
    if (!language.empty()) {
        std::ofstream(dir / "prefs.json") << "{\"" << PreferenceKeys::language << "\":\"" << language << "\"}";
    }
    game::GameOptions o;
    o.dataDir = dir;
    o.fixedClock = true;
    o.nowTicks = 630822816000000000;  // 2000-01-01
    o.contentDir = contentDir;
    auto game = std::make_unique<game::Game>(o);
    if (!game->Init(error)) return nullptr;
    return game;
}
