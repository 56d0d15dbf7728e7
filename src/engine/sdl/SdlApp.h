// The desktop front end: a window over the portrait canvas, the frame loop, input, sound and
// screenshots. SDL stays inside the .cpp files; the game includes only this header.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Scene.h"
#include "engine/WindowPlacement.h"

namespace engine::sdl {

// Counters of a running window, readable from another thread (benchmarks, tests).
struct WindowStats {
    std::atomic<uint64_t> framesSimulated{0};
    std::atomic<uint64_t> framesPresented{0};
    std::atomic<uint64_t> framesPresentedInPart{0};  // only the regions that changed (software)
    std::atomic<uint64_t> idleSleeps{0};  // waits longer than a frame because the scene could wait
    std::atomic<uint64_t> turns{0};  // in the browser: its frame callbacks that ran our loop
    std::atomic<bool> focused{false};
};

struct WindowOptions {
    std::string title = "Bee Farm";
    // A fixed size (tests, benchmarks), centred; 0 x 0: a size that fits the display
    // (PlaceWindow), or the remembered place.
    int width = 0;
    int height = 0;
    // Where the window was when it last closed; unset: a fresh window. Brought back on screen
    // when the displays have changed since.
    std::optional<WindowPlace> remembered;
    // Told where the window is (its windowed place, and whether fullscreen) as it closes.
    std::function<void(const WindowPlace&)> placed;
    std::string contentDir;  // holds sprites/; empty: the folder given to SetContentDir
    // Where rasterised sprites are kept between starts; empty: the user's cache folder,
    // ${XDG_CACHE_HOME:-~/.cache}/beefarm (in the browser: none).
    std::string spriteCacheDir;
    bool fullscreen = false;
    bool vsync = true;
    // When the accelerated renderer turns out to be OpenGL emulated on the processor, draw
    // with SDL's software renderer instead (far cheaper there).
    bool avoidEmulatedGpu = true;
    int fpsCap = 60;        // 0: no cap beyond vsync
    bool sound = true;
    Color marginColor{0, 0, 0, 1};  // the bars beside the canvas, where the window's shape differs
    int exitAfterFrames = 0;  // > 0: quits like a closed window after this many presented frames
    WindowStats* stats = nullptr;
    std::function<void(uint64_t framesPresented)> afterPresent;
    // A game that wraps the scene's calls (its own clock, quit delivered once) replaces them
    // here; unset, the loop calls scene.Frame, scene.ApplicationFocus and scene.ApplicationQuit.
    std::function<void(float dt)> frame;
    std::function<void(bool focused)> focus;
    std::function<void()> quit;
    // When the scene has recorded a fault the loop stops, delivers the quit, and tells the
    // player this text in a message box (the default says the game has to close).
    std::function<std::string()> faultMessage;
    bool faultDialog = true;
};

// Whether a window can be shown. Without a display SDL would fall back on a driver that draws
// nowhere (unless SDL_VIDEODRIVER asks for one), and the game would run unseen; false then,
// with one line for the player in *why saying so and how to run the game without a window.
bool HasDisplay(std::string* why);

// Runs the scene in a window until it is closed; returns the process exit status (0 after a
// close, 1 when no window could be opened, 3 after a fault). The scene must have begun.
// In the browser it returns 0 at once and the page's frames run the loop from then on.
int RunWindow(Scene& scene, const WindowOptions& options);
// The browser's page was hidden (the game loses focus) or shown again (it regains it).
void PageVisible(bool visible);
// In the browser, whose frames stop while nothing is due: something other than the window's
// input changed the scene (a driver command), so the next frame comes soon and shows it.
void Wake();

// Renders the current frame at 1080 x 1920 to a PNG with the software renderer; needs no
// display. False, with a message in *error, when it cannot.
bool Screenshot(Scene& scene, const std::string& pngPath, std::string* error);

// Tells the player `text` in an error message box with no window behind it (before the game
// could start); false when no message box could be shown (no display, the dummy driver).
bool ShowErrorMessage(const std::string& title, const std::string& text);

// The content folder for sprites (default "content").
void SetContentDir(std::string dir);
const std::string& ContentDir();

// Thread-safe requests to the running window, as if the player did them; false without one.
bool PostQuit();
bool PostFocus(bool focused);

}  // namespace engine::sdl
