// The desktop front end against floors measured in the same run:
//  - start-up to the first presented frame, and peak memory, against a bare SDL program that
//    opens the same window and presents one frame (both are modes of this binary, spawned);
//  - CPU time of rendering one frame of the game's scene at 1080 x 1920 against the 16.7 ms
//    of a 60 Hz frame (p50 and p99);
//  - CPU use of an open window where nothing moves, and of an unfocused one, with the frames
//    drawn meanwhile.
// Run it under `xvfb-run -a` for a real X11 window; without a display the children use SDL's
// dummy video driver and the figures say so.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlApp.h"
#include "game/Game.h"

extern char** environ;

namespace {

constexpr double kBudgetMs = 1000.0 / 60;

int64_t MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double CpuSeconds(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

long VmHwmKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Shared by the parent and its children (through the environment), removed at the end.
std::string DataDir() {
    if (const char* d = std::getenv("BEEFARM_BENCH_DATA")) return d;
    return "/tmp/beefarm_bench_frontend";
}

std::unique_ptr<game::Game> MakeGame(std::string& error) {
    game::GameOptions o;
    o.dataDir = DataDir();
    auto g = std::make_unique<game::Game>(o);
    if (!g->Init(error)) return nullptr;
    engine::sdl::SetContentDir(game::FindContentDir().string());
    return g;
}

engine::sdl::WindowOptions GameWindow(game::Game& g) {
    engine::sdl::WindowOptions w;
    w.frame = [&g](float dt) { g.RunFrame(dt); };
    w.focus = [&g](bool f) { g.SetFocus(f); };
    w.quit = [&g] { g.Quit(); };
    return w;
}

// --- Child modes ------------------------------------------------------------------------------

// The floor: the same window and renderer, one cleared frame.
int Bare() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("Bee Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 30, 34, 40, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("presented %lld\nhwm %ld\n", static_cast<long long>(MonotonicNs()), VmHwmKb());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::printf("renderer %s\nvideo %s\n", info.name, SDL_GetCurrentVideoDriver());
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}

int GameFirstFrame() {
    std::string error;
    auto g = MakeGame(error);
    if (!g) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::sdl::WindowOptions w = GameWindow(*g);
    w.exitAfterFrames = 1;
    w.afterPresent = [](uint64_t) {
        std::printf("presented %lld\nhwm %ld\n", static_cast<long long>(MonotonicNs()), VmHwmKb());
        std::fflush(stdout);
    };
    return engine::sdl::RunWindow(g->scene(), w);
}

// Opens the game's window, lets it settle, then measures the process's CPU while it stands
// still and while it is unfocused.
int GameIdle(double seconds) {
    std::string error;
    auto g = MakeGame(error);
    if (!g) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::sdl::WindowStats stats;
    engine::sdl::WindowOptions w = GameWindow(*g);
    w.stats = &stats;
    std::thread probe([&] {
        auto phase = [&](const char* name) {
            const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const uint64_t drawn0 = stats.framesPresented, sim0 = stats.framesSimulated;
            const auto t0 = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
            std::printf("%s_cpu %.5f\n%s_drawn %llu\n%s_simulated %llu\n", name, cpu / wall, name,
                        static_cast<unsigned long long>(stats.framesPresented - drawn0), name,
                        static_cast<unsigned long long>(stats.framesSimulated - sim0));
        };
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // first frames, caches
        phase("idle");
        engine::sdl::PostFocus(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        phase("unfocused");
        engine::sdl::PostFocus(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::fflush(stdout);
        engine::sdl::PostQuit();
    });
    const int rc = engine::sdl::RunWindow(g->scene(), w);
    probe.join();
    return rc;
}

// --- Parent -----------------------------------------------------------------------------------

struct ChildRun {
    int64_t spawnedNs = 0;
    std::map<std::string, std::string> values;
    int status = -1;
};

ChildRun Spawn(const std::vector<std::string>& args) {
    ChildRun run;
    int fd[2];
    if (pipe(fd) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd[1], 1);
    posix_spawn_file_actions_addclose(&actions, fd[0]);
    std::vector<char*> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    run.spawnedNs = MonotonicNs();
    const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fd[1]);
    if (rc != 0) {
        close(fd[0]);
        return run;
    }
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string key, value; lines >> key >> value;) run.values[key] = value;
    return run;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Verdict(const char* what, double value, double target, const char* unit) {
    std::printf("  %-38s %10.3f %-4s target <= %.3f  %s\n", what, value, unit, target, value <= target ? "ok" : "OVER");
}

void CompareWithBare() {
    constexpr int kRuns = 7;
    std::vector<double> bareMs, gameMs, bareKb, gameKb;
    std::string renderer, video;
    for (int i = 0; i < kRuns; ++i) {
        ChildRun b = Spawn({"--bare"});
        ChildRun g = Spawn({"--game"});
        if (b.status != 0 || g.status != 0 || !b.values.count("presented") || !g.values.count("presented")) {
            std::printf("start-up: a child failed (bare %d, game %d)\n", b.status, g.status);
            return;
        }
        bareMs.push_back((std::stoll(b.values["presented"]) - b.spawnedNs) / 1e6);
        gameMs.push_back((std::stoll(g.values["presented"]) - g.spawnedNs) / 1e6);
        bareKb.push_back(std::stod(b.values["hwm"]));
        gameKb.push_back(std::stod(g.values["hwm"]));
        renderer = b.values["renderer"];
        video = b.values["video"];
    }
    std::printf("\nFront end against a bare SDL window (video driver %s, renderer %s; median of %d)\n", video.c_str(),
                renderer.c_str(), kRuns);
    std::printf("  start-up to first frame: bare %.1f ms, game %.1f ms\n", Median(bareMs), Median(gameMs));
    std::printf("  peak memory (VmHWM):      bare %.0f kB, game %.0f kB\n", Median(bareKb), Median(gameKb));
    Verdict("start-up ratio", Median(gameMs) / Median(bareMs), 2, "x");
    Verdict("peak memory ratio", Median(gameKb) / Median(bareKb), 2, "x");

    ChildRun idle = Spawn({"--idle", "3"});
    if (idle.status != 0 || !idle.values.count("idle_cpu")) {
        std::printf("idle: the child failed (%d)\n", idle.status);
        return;
    }
    std::printf("  standing still 3 s: %s frames simulated, %s drawn\n", idle.values["idle_simulated"].c_str(),
                idle.values["idle_drawn"].c_str());
    std::printf("  unfocused 3 s:      %s frames simulated, %s drawn\n", idle.values["unfocused_simulated"].c_str(),
                idle.values["unfocused_drawn"].c_str());
    Verdict("CPU standing still (share of a core)", std::stod(idle.values["idle_cpu"]), 0.02, "");
    Verdict("CPU unfocused (share of a core)", std::stod(idle.values["unfocused_cpu"]), 0.02, "");
    Verdict("frames drawn unfocused", std::stod(idle.values["unfocused_drawn"]), 0, "");
}

// Rendering one frame of the game's scene at full canvas size with the software renderer, as
// the screenshot does: the most CPU a frame can cost (a window's GPU renderer costs less).
void BM_RenderFrame(benchmark::State& state) {
    std::string error;
    auto g = MakeGame(error);
    auto r = g ? engine::sdl::Renderer::Offscreen(1080, 1920, engine::sdl::ContentDir(), &error) : nullptr;
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    g->RunFrame(1.0 / 60);
    r->Draw(g->scene(), 0);  // fills the caches, as the window's first frame does
    std::vector<double> ms;
    double now = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        r->Invalidate();
        r->Draw(g->scene(), now += 1.0 / 60);
        ms.push_back((CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0) * 1000);
    }
    std::sort(ms.begin(), ms.end());
    const double p50 = ms[ms.size() / 2], p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    state.counters["p99_of_budget"] = p99 / kBudgetMs;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// What the window does each frame when nothing moves: simulate, lay out, build the draw list
// and find it unchanged.
void BM_StillFrame(benchmark::State& state) {
    std::string error;
    auto g = MakeGame(error);
    auto r = g ? engine::sdl::Renderer::Offscreen(1080, 1920, engine::sdl::ContentDir(), &error) : nullptr;
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    g->RunFrame(1.0 / 60);
    r->Draw(g->scene(), 0);
    double now = 0;
    const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        g->RunFrame(1.0 / 60);
        r->Draw(g->scene(), now += 1.0 / 60, true);
    }
    const double perFrame = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0) / static_cast<double>(state.iterations());
    state.counters["drawn"] = static_cast<double>(r->stats().framesDrawn);
    state.counters["share_of_core_at_60Hz"] = perFrame * 60;
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("BEEFARM_BENCH_DATA", ("/tmp/beefarm_bench_frontend_" + std::to_string(getpid())).c_str(), 0);
    if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0) return Bare();
    if (argc >= 2 && std::strcmp(argv[1], "--game") == 0) return GameFirstFrame();
    if (argc >= 3 && std::strcmp(argv[1], "--idle") == 0) return GameIdle(std::atof(argv[2]));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nRender CPU budget: 16.7 ms a frame at 60 Hz; target p99 <= 0.5 of it (see p99_of_budget)\n");
    if (!hasDisplay) std::printf("No display: the window figures below use SDL's dummy video driver.\n");
    CompareWithBare();
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    return 0;
}
