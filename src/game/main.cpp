// Bee Farm: the desktop game, or the headless driver with --headless.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/Log.h"
#include "engine/TempFolder.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/TextMeasure.h"
#include "game/Driver.h"
#include "game/Game.h"
#include "game/WindowMemory.h"
#include "sim/SimCommand.h"
#include "sim/Strategy.h"

// Parses the command line, then takes one route to an exit code. The subcommands return before any
// game is built; the other modes share one set-up of options, data folder and Game, and part only
// after Init succeeds. Failures here give 1, an unreadable script file 2.
int main(int argc, char** argv) {
    // Named here, not after argv[0], so the help and the manual page made from it say "beefarm".
    CLI::App app{"Bee Farm " BEEFARM_VERSION " - an idle game about a bee farm.\n"
                 "Modes: a window (the default); --headless, driver commands from --script or standard input;\n"
                 "--screenshot FILE, the first frame as a PNG; sim, a simulated player for balancing (sim --help).",
                 "beefarm"};
    app.set_version_flag("--version", "Bee Farm " BEEFARM_VERSION);
    bool headless = false;
    std::string dataDir, script, screenshot, contentDir;
    uint32_t seed = 1;
    int64_t now = 0;
    app.add_flag("--headless", headless, "run without a window, reading driver commands");
    app.add_option("--data-dir", dataDir, "folder for the save file, preferences and log (default: $XDG_DATA_HOME/beefarm)");
    app.add_option("--content", contentDir, "the content folder (farm.json, locale/, sprites/); default: found beside the binary");
    app.add_option("--seed", seed, "seed of the random numbers (headless)");
    // The option handle is kept so that a clock given by the user can be told from the initial 0.
    auto* nowOpt = app.add_option("--now", now, "device clock at start, 100-ns ticks since 0001-01-01 UTC (headless)")
                       ->check(CLI::Range(game::kClockFirstTick, game::kClockLastTick));
    app.add_option("--script", script, "driver commands (default: standard input)");
    app.add_option("--screenshot", screenshot, "render the first frame to this PNG and exit (the data folder is read, never written)");
    sim::SimCommand simCommand;
    // The subcommands have their own content strings, so a --content given before the word sim
    // does not reach the simulation.
    std::string simContent;
    CLI::App* simApp = app.add_subcommand("sim", "play the game without a window with a strategy and report what happened");
    simApp->add_option("--content", simContent, "the content folder; default: found beside the binary");
    // Accepted names come from StrategyNames(), but the help text lists them by hand, so a new
    // strategy needs adding here too.
    simApp->add_option("--strategy", simCommand.options.strategy, "active, greedy, casual or idle")
        ->check(CLI::IsMember(sim::StrategyNames()))
        ->capture_default_str();
    // The comma delimiter turns "8,13,20" into three hours, each checked against the range on its
    // own.
    simApp->add_option("--visits", simCommand.options.visitHours, "the casual player's visits, hours of its day (default 8 13 20)")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 23.99));
    simApp->add_option("--hours", simCommand.options.hours, "simulated hours")->check(CLI::Range(0.0, 100000.0))->capture_default_str();
    simApp->add_option("--seed", simCommand.options.seed, "seed of the random numbers")->capture_default_str();
    simApp->add_option("--report", simCommand.reportFile, "write the report as JSON to this file");
    simApp->add_option("--plot", simCommand.plotFile, "draw money, income and bees over time to this PNG");
    simApp->add_option("--script", simCommand.scriptFile, "write what the player did as a headless driver script to this file");
    std::string pacingContent;
    CLI::App* pacingApp = app.add_subcommand("pacing", "check the content's pacing goals on an active and a casual player");
    pacingApp->add_option("--content", pacingContent, "the content folder; default: found beside the binary");
    // The macro returns from main on --help, --version or a parse error, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    // The dummy drivers let this run without a display or sound device. The last argument 0 of
    // setenv keeps a value already in the environment.
    if (*pacingApp) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        const auto dir = pacingContent.empty() ? game::FindContentDir() : std::filesystem::path(pacingContent);
        return sim::RunPacingCommand(dir, std::cout, std::cerr);
    }

    if (*simApp) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        simCommand.options.contentDir = simContent.empty() ? game::FindContentDir() : std::filesystem::path(simContent);
        return sim::RunSimCommand(simCommand, std::cout, std::cerr);
    }

    game::GameOptions options;
    // Screenshots render without a display.
    if (headless || !screenshot.empty()) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else if (std::string why; !engine::sdl::HasDisplay(&why)) {
        std::cerr << "beefarm: " << why << "\n";
        return 1;
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
    // A screenshot shows the player's farm and leaves their data folder as it was: the game
    // runs on a copy (its saves, preferences and log go with the copy). A folder another copy
    // has open is left to the game, which refuses it touching nothing.
    std::optional<engine::TempFolder> scratch;
    // Only the lookup falls back to the default root; options.dataDir stays unset when no folder
    // was named.
    const std::filesystem::path player = options.dataDir ? *options.dataDir : engine::DataFolder::DefaultRoot();
    if (!screenshot.empty() && !engine::DataFolderLock::InUse(player)) {
        // The optional is declared outside this block and before the game, so the copy outlasts
        // the block and is destroyed only after the game that works in it.
        scratch.emplace("beefarm-screenshot");
        std::error_code ec;
        const bool hasFolder = std::filesystem::is_directory(player, ec);
        // A player without a data folder is no failure: the game then starts on the empty scratch
        // folder. Clearing drops the error a missing folder can leave, which the test below would
        // take for a failed copy.
        ec.clear();
        if (!scratch->path().empty() && hasFolder)
            std::filesystem::copy(player, scratch->path(), std::filesystem::copy_options::recursive, ec);
        // Two failures meet here: no scratch folder could be made, which leaves ec clear, or the
        // copy stopped with an error, whose text is added to the message.
        if (scratch->path().empty() || ec) {
            std::cerr << "beefarm: cannot copy the data folder " << player.string() << " for the screenshot"
                      << (ec ? ": " + ec.message() : std::string()) << "\n";
            return 1;
        }
        // From here on the game knows only the copy, so this has to happen before the Game is
        // constructed from the options.
        options.dataDir = scratch->path();
    }
    options.seed = seed;
    options.fixedClock = headless;
    if (*nowOpt) options.nowTicks = now;
    options.contentDir = contentDir.empty() ? game::FindContentDir() : std::filesystem::path(contentDir);

    // Fonts fitted to their boxes by measure, in the window and in the driver's screenshots.
    engine::sdl::FitLabelsWithFonts();
    game::Game game(options);
    std::string error;
    // Every mode stops here on failure with the reason on standard error; the message box is added
    // only for a window start refused because the folder is in use.
    if (!game.Init(error)) {
        std::cerr << "beefarm: " << error << "\n";
        // A player who started the game from the menu sees no standard error.
        if (game.folderInUse() && !headless && screenshot.empty()) engine::sdl::ShowErrorMessage("Bee Farm", error);
        return 1;
    }
    engine::sdl::SetContentDir(options.contentDir.string());
    game::DriverHooks hooks;
    // The driver gets its drawing through this hook, and a failure's text travels back in err.
    hooks.screenshot = [](engine::Scene& scene, const std::string& path, std::string& err) {
        return engine::sdl::Screenshot(scene, path, &err);
    };
    // Tested before headless, so with both flags the picture is made and no script is read. One
    // step of a sixtieth of a second runs before the scene is drawn.
    if (!screenshot.empty()) {
        game.RunFrame(1.0 / 60.0);
        std::string err;
        if (!engine::sdl::Screenshot(game.scene(), screenshot, &err)) {
            std::cerr << "beefarm: screenshot failed: " << err << "\n";
            return 1;
        }
        return 0;
    }
    if (headless) {
        // The script runner's result becomes the exit code, whether commands come from standard
        // input or a file.
        if (script.empty()) return game::RunScript(game, std::cin, std::cout, std::cerr, hooks);
        std::ifstream in(script);
        if (!in) {
            std::cerr << "beefarm: cannot open script " << script << "\n";
            return 2;
        }
        return game::RunScript(game, in, std::cout, std::cerr, hooks);
    }
    engine::sdl::WindowOptions window;
    // The callbacks hold the game by reference, which works because RunWindow returns before this
    // local game is destroyed.
    window.frame = [&game](float dt) { game.RunFrame(dt); };
    window.focus = [&game](bool focused) { game.SetFocus(focused); };
    window.quit = [&game] { game.Quit(); };
    window.faultMessage = [&game] { return game.FaultMessage(); };
    // Read from the game's own preferences, so it needs the successful Init above; an empty result
    // means no usable place was stored.
    window.remembered = game::RememberedWindow(game.prefs());
    window.placed = [&game](const engine::WindowPlace& place) { game::RememberWindow(game.prefs(), place); };
    return engine::sdl::RunWindow(game.scene(), window);
}
