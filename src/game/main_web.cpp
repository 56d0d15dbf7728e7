// Bee Farm in the browser. Before main runs, the page's script has mounted the data folder at
// /data (kept in the browser's storage) and read it back; the content and fonts are packed in.
// The page passes its options as arguments: --driver (the clock moves only with driver
// commands, as `beefarm --headless`), --seed N, --now TICKS.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/Web.h"
#include "game/Driver.h"
#include "game/Game.h"
#include "persistence/SaveManager.h"

namespace {

// The game lives as long as the page: the browser's frames run it after main has returned.
game::Game* g_game = nullptr;
std::unique_ptr<game::DriverSession> g_driver;
std::string g_answer;
engine::sdl::WindowStats g_stats;

void SaveNow() {
    if (!g_game) return;
    for (SaveManager* m : g_game->scene().Components<SaveManager>()) m->Save();
}

}  // namespace

// One driver command line against the running game, as `beefarm --headless` runs it; the
// answer is what it printed, or "error: N: message".
extern "C" EMSCRIPTEN_KEEPALIVE const char* beefarm_driver(const char* line) {
    if (!g_driver) return "error: 0: the game has not started";
    g_answer = g_driver->Run(line ? line : "");
    // The browser's frames may be stopped while nothing is due: the next one shows the change.
    engine::sdl::Wake();
    return g_answer.c_str();
}

// How many of the browser's frames have run the game's loop (none while it has nothing due).
extern "C" EMSCRIPTEN_KEEPALIVE double beefarm_turns() { return static_cast<double>(g_stats.turns.load()); }

// The page was hidden (1) or shown again (0). Hidden, the game loses focus (the moment is
// stored), saves, and the data folder is flushed at once: a hidden page may never run again.
extern "C" EMSCRIPTEN_KEEPALIVE void beefarm_page_hidden(int hidden) {
    // A game that did not start (the farm open in another tab) leaves the folder alone.
    if (!g_driver) return;
    engine::sdl::PageVisible(!hidden);
    if (hidden) {
        SaveNow();
        engine::sdl::web::FlushStorageNow();
    }
}

int main(int argc, char** argv) {
    game::GameOptions options;
    bool driver = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--driver") {
            driver = true;
        } else if (a == "--seed" && next) {
            options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--now" && next) {
            const long long now = std::strtoll(argv[++i], nullptr, 10);
            if (now >= game::kClockFirstTick && now <= game::kClockLastTick) options.nowTicks = now;
        }
    }
    options.dataDir = "/data";
    options.contentDir = "/content";
    options.fixedClock = driver;
    // A touch screen with no mouse or trackpad beside it has no keys for the hints to name.
    options.keyboardHints = !EM_ASM_INT({
        return !!(window.matchMedia && matchMedia("(pointer: coarse)").matches && !matchMedia("(any-pointer: fine)").matches);
    });
    // Every replace in the data folder goes on to the browser's storage.
    engine::SetFolderFlushedHook(&engine::sdl::web::FlushStorage);

    g_game = new game::Game(options);
    std::string error;
    if (!g_game->Init(error)) {
        // The farm open in another tab is said as it stands; anything else is a fault.
        engine::sdl::web::Stopped(g_game->folderInUse() ? error : "The game cannot start: " + error);
        return 1;
    }
    engine::sdl::SetContentDir(options.contentDir.string());
    game::DriverHooks hooks;
    hooks.screenshot = [](engine::Scene& scene, const std::string& path, std::string& err) {
        return engine::sdl::Screenshot(scene, path, &err);
    };
    g_driver = std::make_unique<game::DriverSession>(*g_game, hooks);

    engine::sdl::WindowOptions window;
    // A phone taller or wider than the canvas shows grass beside it, the ground's colour (the
    // page around the canvas has it too), not black bars.
    window.marginColor = engine::Color::Rgba8(0x87, 0xc1, 0x59);
    window.stats = &g_stats;
    game::Game* game = g_game;
    // Driven, the page only draws and takes input: frames are the driver's `frames`.
    if (driver) window.frame = [](float) {};
    else window.frame = [game](float dt) { game->RunFrame(dt); };
    window.focus = [game](bool focused) { game->SetFocus(focused); };
    window.quit = [game] { game->Quit(); };
    window.faultMessage = [game] { return game->FaultMessage(); };
    if (engine::sdl::RunWindow(g_game->scene(), window) != 0) {
        engine::sdl::web::Stopped("The game could not open its canvas (WebGL).");
        return 1;
    }
    // After the window, whose renderer fills the clipboard with SDL's own (in memory only here).
    engine::sdl::web::Install();
    engine::sdl::web::Ready();
    return 0;
}
