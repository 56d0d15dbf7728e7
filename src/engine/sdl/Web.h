// What the browser does for the game that a desktop does otherwise: the data folder kept in the
// page's storage, files handed to and taken from the player, the clipboard, and telling the page
// how the game is doing. On the desktop each of these does nothing.
#pragma once

#include <string>

namespace engine::sdl::web {

// Fills the engine's clipboard and file exchange with the page's.
void Install();
// Copies the data folder to the browser's storage. Asynchronous and coalesced: a request
// during a copy makes one more copy after it.
void FlushStorage();
// The same at once, for a page that is going away: no later turn of the page may come.
void FlushStorageNow();
// The game is running: the page's `beefarm.ready` resolves.
void Ready();
// The game could not start or has stopped: the page shows `message` instead of the canvas.
void Stopped(const std::string& message);

}  // namespace engine::sdl::web
