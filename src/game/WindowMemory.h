// The desktop window's place between starts, kept in the preference store.
#pragma once

#include <optional>

#include "engine/Preferences.h"
#include "engine/WindowPlacement.h"

namespace game {

// The place the window closed at; none when never saved, or when the keys are incomplete or
// hold a size no window could have (with a log line).
std::optional<engine::WindowPlace> RememberedWindow(const engine::Preferences& prefs);
void RememberWindow(engine::Preferences& prefs, const engine::WindowPlace& place);

}  // namespace game
