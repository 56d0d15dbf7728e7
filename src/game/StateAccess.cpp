#include "game/StateAccess.h"

namespace game {

std::string StateJson(const GameContext&) { return "{}"; }

bool SetField(GameContext&, std::string_view path, std::string_view, std::string& error) {
    error = "unknown field " + std::string(path);
    return false;
}

}  // namespace game
