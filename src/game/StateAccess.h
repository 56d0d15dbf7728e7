// The driver's view of the game's records: one line of JSON, and setting a field by path.
#pragma once

#include <string>
#include <string_view>

#include "game/GameContext.h"

namespace game {

std::string StateJson(const GameContext& context);
// `path` is RECORD.FIELD (for lists RECORD.INDEX.FIELD). False with a message when the
// path names nothing or the value does not fit the field.
bool SetField(GameContext& context, std::string_view path, std::string_view value, std::string& error);

}  // namespace game
