// The desktop front end against floors measured in the same run:
//  - CPU time of rendering one frame of the game's scene at 1080 x 1920 against the 16.7 ms
//    of a 60 Hz frame (p50 and p99), and the CPU share of a still frame at 60 Hz;
//  - a frame of the farm's motion drawn in part against the same frame drawn whole, with the
//    software renderer at the window's size;
//  - spawned processes, each against bench_floor_sdl (SDL alone, nothing of the game) doing the
//    same thing bare: start-up to the first presented frame with the sprite cache empty and
//    warm, and peak memory, against a bare software window; `beefarm --screenshot FILE` start
//    to exit and its peak memory; the driver's `screenshot` after the first; CPU share and
//    wakeups of the open window mid-game: the farm visible and nothing touched, the production
//    button tapped five times a second, and the welcome-back report open, against a 60 Hz
//    software loop of 50 moving blended rectangles; covered by the upgrades page against a bare
//    vsync loop; unfocused against a blocking SDL_WaitEvent; what the farm's motion costs
//    (visible against covered); and the open window's peak memory and threads against the
//    rectangles loop's.
// Every figure is a counter, X, beside floor_X (its floor, same run) and target_X (X at most) or
// target_ratio_X (X / floor_X at most) where one is known, as scripts/bench.sh tables them.
// The spawned figures are medians of 5 runs.
// Run it under `xvfb-run -a` for a real X11 window; without a display the children use SDL's
// dummy video driver and the figures say so.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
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
constexpr int kRuns = 5;              // spawned figures are the median of this many runs
constexpr double kPhaseSeconds = 3;   // each measured stretch of an open window
constexpr int kLaterShots = 10;       // driver screenshots timed after the first
// The bottom menu's first button opens the upgrades page, which covers the farm.
constexpr SDL_Keycode kCoverKey = SDLK_1;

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

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Shared by the parent and its children (through the environment), removed at the end.
std::string DataDir() {
    if (const char* d = std::getenv("BEEFARM_BENCH_DATA")) return d;
    return "/tmp/beefarm_bench_frontend";
}

// The windows' sprite cache (XDG_CACHE_HOME of every child): never the user's own.
std::string CacheDir() { return DataDir() + "_cache"; }

// Threads and peak resident memory of a running process, from /proc.
struct ProcStatus {
    double threads = 0, hwmKb = 0;
};
ProcStatus StatusOf(pid_t pid) {
    ProcStatus st;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Threads:", 0) == 0) st.threads = std::atof(line.c_str() + 8);
        if (line.rfind("VmHWM:", 0) == 0) st.hwmKb = std::atof(line.c_str() + 6);
    }
    return st;
}

std::unique_ptr<game::Game> MakeGame(std::string& error, const std::string& dataDir = DataDir()) {
    game::GameOptions o;
    o.dataDir = dataDir;
    auto g = std::make_unique<game::Game>(o);
    if (!g->Init(error)) return nullptr;
    engine::sdl::SetContentDir(game::FindContentDir().string());
    return g;
}

engine::sdl::WindowOptions GameWindow(game::Game& g) {
    engine::sdl::WindowOptions w;
    w.width = 540;  // the same window on every machine, so figures compare
    w.height = 960;
    w.frame = [&g](float dt) { g.RunFrame(dt); };
    w.focus = [&g](bool f) { g.SetFocus(f); };
    w.quit = [&g] { g.Quit(); };
    return w;
}

// --- Child modes ------------------------------------------------------------------------------

int GameFirstFrame(const std::string& dataDir) {
    std::string error;
    auto g = MakeGame(error, dataDir);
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

// A key pressed and released, as the player would; SDL's queue takes events from any thread.
void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

// A press and release of the left button at window point (x, y), as a mouse click arrives.
void Click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

// Opens the game's window and does what the parent writes on standard input, a command a line;
// the parent measures from /proc, so nothing of the measuring wakes this process.
//   stats      prints "drawn N simulated M", the window's frame counters
//   tap X Y    clicks at window point X, Y five times a second until `stop`
//   cover      presses the key of the page that covers the farm
//   focus 0|1  the window loses or regains the focus
//   quit       closes the window (so does the end of the input)
// "ready" is printed once the first frame is presented.
int GameIdle(const std::string& dataDir) {
    std::string error;
    auto g = MakeGame(error, dataDir);
    if (!g) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    static engine::sdl::WindowStats stats;  // outlives the control thread, which is never joined
    engine::sdl::WindowOptions w = GameWindow(*g);
    w.stats = &stats;
    w.afterPresent = [](uint64_t n) {
        if (n != 1) return;
        std::printf("ready\n");
        std::fflush(stdout);
    };
    static std::atomic<bool> tapping{false};
    // Detached: a window that closes by itself must not wait for the parent's next line.
    std::thread([] {
        std::string pending;
        char buf[256];
        for (ssize_t n; (n = read(0, buf, sizeof buf)) > 0;) {
            pending.append(buf, static_cast<size_t>(n));
            for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
                const std::string line = pending.substr(0, eol);
                if (line == "stats") {
                    std::printf("drawn %llu simulated %llu\n", static_cast<unsigned long long>(stats.framesPresented.load()),
                                static_cast<unsigned long long>(stats.framesSimulated.load()));
                    std::fflush(stdout);
                } else if (line == "cover") {
                    PressKey(kCoverKey);
                } else if (int x = 0, y = 0; std::sscanf(line.c_str(), "tap %d %d", &x, &y) == 2) {
                    tapping = true;
                    std::thread([x, y] {
                        while (tapping) {
                            Click(x, y);
                            Sleep(0.2);
                        }
                    }).detach();
                } else if (line == "stop") {
                    tapping = false;
                } else if (line == "focus 0" || line == "focus 1") {
                    engine::sdl::PostFocus(line == "focus 1");
                } else if (line == "quit") {
                    engine::sdl::PostQuit();
                    return;
                }
            }
        }
        engine::sdl::PostQuit();
    }).detach();
    return engine::sdl::RunWindow(g->scene(), w);
}

// --- Parent: children, and what /proc says of them --------------------------------------------

const char* const kFloor = BEEFARM_FLOOR_BINARY;
const char* const kBeefarm = BEEFARM_BINARY;

class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
    }

    // Standard output is read by the parent; standard input is a pipe with `withInput`, else
    // /dev/null. Pipes are close-on-exec, so no child holds another's open.
    bool Start(const std::string& path, const std::vector<std::string>& args, bool withInput = false) {
        int out[2], in[2] = {-1, -1};
        if (pipe2(out, O_CLOEXEC) != 0) return false;
        if (withInput && pipe2(in, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (withInput) posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        std::vector<std::string> copy = args;
        copy.insert(copy.begin(), path);
        std::vector<char*> argv;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
        spawnedNs_ = MonotonicNs();
        const int rc = posix_spawn(&pid_, path.c_str(), &actions, &attr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
        close(out[1]);
        out_ = out[0];
        if (withInput) {
            close(in[0]);
            in_ = in[1];
        }
        if (rc != 0) {
            pid_ = -1;
            return false;
        }
        return true;
    }

    pid_t pid() const { return pid_; }
    int64_t spawnedNs() const { return spawnedNs_; }

    // The next line of its output, or nothing once it has closed it or `timeout` has passed.
    std::optional<std::string> ReadLine(double timeout) {
        const int64_t deadline = MonotonicNs() + static_cast<int64_t>(timeout * 1e9);
        for (;;) {
            if (const size_t eol = buffer_.find('\n'); eol != std::string::npos) {
                std::string line = buffer_.substr(0, eol);
                buffer_.erase(0, eol + 1);
                return line;
            }
            if (!Fill(deadline)) return std::nullopt;
        }
    }

    // A line ending in "WORD": skips what comes before (a child may print other lines).
    bool WaitFor(const std::string& word, double timeout) {
        const int64_t deadline = MonotonicNs() + static_cast<int64_t>(timeout * 1e9);
        while (auto line = ReadLine(std::max(0.0, (deadline - MonotonicNs()) / 1e9))) {
            if (*line == word) return true;
        }
        return false;
    }

    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        return in_ >= 0 && write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    struct Exit {
        int status = -1;  // the exit status, -1 when killed or never started
        double ms = 0;    // from the spawn to the end
        long peakKb = 0;  // its largest resident size
        std::map<std::string, std::string> values;  // the "key value" lines it printed
    };

    // Closes its input, reads its output to the end and reaps it; killed after `timeout`.
    Exit Wait(double timeout) {
        Exit e;
        if (in_ >= 0) close(in_);
        in_ = -1;
        if (pid_ <= 0) return e;
        const int64_t deadline = MonotonicNs() + static_cast<int64_t>(timeout * 1e9);
        while (Fill(deadline)) {
        }
        if (MonotonicNs() >= deadline) kill(pid_, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        e.ms = (MonotonicNs() - spawnedNs_) / 1e6;
        pid_ = -1;
        e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        e.peakKb = usage.ru_maxrss;
        std::istringstream lines(buffer_);
        for (std::string key, value; lines >> key >> value;) e.values[key] = value;
        return e;
    }

private:
    // Reads what is there; false at the end of its output or at the deadline.
    bool Fill(int64_t deadline) {
        if (out_ < 0) return false;
        const int64_t left = deadline - MonotonicNs();
        if (left <= 0) return false;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<int64_t>(1, left / 1000000))) <= 0) return false;
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) {
            close(out_);
            out_ = -1;
            return false;
        }
        buffer_.append(buf, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    int64_t spawnedNs_ = 0;
    std::string buffer_;
};

// CPU time and context switches of every thread of a process. A switch is a wakeup: a thread
// that blocks switches out once and back in once.
struct Usage {
    double cpuSeconds = 0;
    double switches = 0;
    bool ok = false;
};

double FirstNumber(const std::string& path) {
    std::ifstream in(path);
    double v = -1;
    return in >> v ? v : -1;
}

Usage Sample(pid_t pid) {
    Usage u;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task/";
    DIR* d = opendir(dir.c_str());
    if (!d) return u;
    static const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    while (dirent* entry = readdir(d)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = dir + entry->d_name;
        // schedstat has nanoseconds; stat's clock ticks (10 ms) are the fallback.
        if (const double ns = FirstNumber(task + "/schedstat"); ns >= 0) {
            u.cpuSeconds += ns / 1e9;
        } else {
            std::ifstream stat(task + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), {});
            std::istringstream fields(text.substr(std::min(text.size(), text.rfind(')') + 1)));
            std::string field;
            double utime = 0, stime = 0;
            for (int i = 3; fields >> field && i <= 15; ++i) {
                if (i == 14) utime = std::atof(field.c_str());
                if (i == 15) stime = std::atof(field.c_str());
            }
            u.cpuSeconds += (utime + stime) / ticks;
        }
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                u.switches += std::atof(line.c_str() + line.find(':') + 1);
        }
        u.ok = true;
    }
    closedir(d);
    return u;
}

struct Stretch {
    double cpuPct = 0;        // of one core
    double wakeupsPerS = 0;
    ProcStatus status;        // at its end
    bool ok = false;
};

// Watches a running process for `seconds`.
Stretch Watch(pid_t pid, double seconds) {
    const Usage a = Sample(pid);
    const int64_t t0 = MonotonicNs();
    Sleep(seconds);
    const Usage b = Sample(pid);
    const double wall = (MonotonicNs() - t0) / 1e9;
    Stretch s;
    s.ok = a.ok && b.ok;
    s.cpuPct = (b.cpuSeconds - a.cpuSeconds) / wall * 100;
    s.wakeupsPerS = (b.switches - a.switches) / wall;
    s.status = StatusOf(pid);
    return s;
}

// A floor loop (`vsync`, `wait` or `rects`): started, settled, watched, stopped with SIGTERM.
Stretch FloorLoop(const char* mode) {
    Child c;
    if (!c.Start(kFloor, {mode}) || !c.WaitFor("ready", 30)) return {};
    Sleep(0.5);
    Stretch s = Watch(c.pid(), kPhaseSeconds);
    kill(c.pid(), SIGTERM);
    if (c.Wait(5).status != 0) s.ok = false;
    return s;
}

// The game's window mid-game, with nothing pressed: the farm visible, then covered, then the
// window unfocused. Frames counted from the window's own counters.
struct GameStretch {
    Stretch usage;
    double drawnPerS = 0, simulatedPerS = 0;
};

struct IdleRun {
    GameStretch still, tapping, covered, unfocused;
    ProcStatus open;  // the open window, after the farm, the taps and the page
    bool ok = false;
};

std::optional<std::pair<double, double>> Frames(Child& c) {
    if (!c.Send("stats")) return std::nullopt;
    const auto line = c.ReadLine(5);
    unsigned long long drawn = 0, simulated = 0;
    if (!line || std::sscanf(line->c_str(), "drawn %llu simulated %llu", &drawn, &simulated) != 2) return std::nullopt;
    return std::pair<double, double>(static_cast<double>(drawn), static_cast<double>(simulated));
}

bool WatchGame(Child& c, GameStretch& out) {
    const auto a = Frames(c);
    out.usage = Watch(c.pid(), kPhaseSeconds);
    const auto b = Frames(c);
    if (!a || !b || !out.usage.ok) return false;
    out.drawnPerS = (b->first - a->first) / kPhaseSeconds;
    out.simulatedPerS = (b->second - a->second) / kPhaseSeconds;
    return true;
}

const std::string& MidGameDir();
std::string MidGameAwayDir();
std::pair<int, int> ProduceButton();

IdleRun GameIdleRun() {
    IdleRun r;
    const auto [x, y] = ProduceButton();
    Child c;
    if (!c.Start("/proc/self/exe", {"--idle", MidGameDir()}, true) || !c.WaitFor("ready", 60)) return r;
    Sleep(1.5);  // first frames, caches
    if (!WatchGame(c, r.still)) return r;
    c.Send("tap " + std::to_string(x) + " " + std::to_string(y));
    Sleep(0.5);
    if (!WatchGame(c, r.tapping)) return r;
    c.Send("stop");
    Sleep(1);  // the last tap's coins and counters settle
    c.Send("cover");
    Sleep(1.5);  // the page slides in and builds its rows
    if (!WatchGame(c, r.covered)) return r;
    r.open = StatusOf(c.pid());
    c.Send("focus 0");
    Sleep(0.3);
    if (!WatchGame(c, r.unfocused)) return r;
    c.Send("focus 1");
    c.Send("quit");
    r.ok = c.Wait(30).status == 0;
    return r;
}

// The window as a returning player opens it: the welcome-back report over the farm.
bool GameReportRun(GameStretch& out) {
    Child c;
    if (!c.Start("/proc/self/exe", {"--idle", MidGameAwayDir()}, true) || !c.WaitFor("ready", 60)) return false;
    Sleep(1.5);  // the report springs in
    const bool ok = WatchGame(c, out);
    c.Send("quit");
    return c.Wait(30).status == 0 && ok;
}

// A game some way into a run, made with the driver's developer console so the save is the
// game's own: money, bees, upgrades and hives. Without it the window would show a new farm.
// `away`: saved five hours ago, so the window opens on the welcome-back report.
std::string MakeMidGame(const std::string& d, bool away) {
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
    std::filesystem::create_directories(d, ec);
    const std::string script = d + "/midgame.txt";
    std::ofstream(script) << (away ? "clock -18000\n" : "")
                          << "set GameData.Money 2500000\n"
                             "set GameData.producedBees 180\n"
                             "set GameData.Diamonds 40\n"
                             "set Generators.0.Owned 10\n"
                             "set Generators.1.Owned 5\n"
                             "set Generators.2.Owned 5\n"
                             "set BeestockData.idInBeestock1 2\n"
                             "set BeestockData.idInBeestock2 1\n"
                             "seconds 5\n";
    Child c;
    const bool ok = c.Start(kBeefarm, {"--headless", "--data-dir", d, "--script", script}) && c.Wait(60).status == 0;
    if (!ok) std::printf("note: the mid-game save could not be made; the window figures are of a new game\n");
    return d;
}

const std::string& MidGameDir() {
    static const std::string dir = MakeMidGame(DataDir() + "_midgame", false);
    return dir;
}

// Made again for every run: a window that opened the report saved the farm as just visited.
std::string MidGameAwayDir() { return MakeMidGame(DataDir() + "_away", true); }

// Where the production button lies in the 540 x 960 window: the driver's `where`, in canvas
// units, at the window's half scale.
std::pair<int, int> ProduceButton() {
    static const std::pair<int, int> at = [] {
        const std::string script = MidGameDir() + "/where.txt";
        std::ofstream(script) << "frames 2\nwhere ProduceButtonUi\n";
        Child c;
        double x = 540, y = 1500;
        if (c.Start(kBeefarm, {"--headless", "--data-dir", MidGameDir(), "--script", script})) {
            while (auto line = c.ReadLine(60)) {
                if (std::sscanf(line->c_str(), "%lf %lf", &x, &y) == 2) break;
            }
            c.Wait(60);
        }
        return std::pair<int, int>(static_cast<int>(x / 2), static_cast<int>(y / 2));
    }();
    return at;
}

double Ms(const Child::Exit& e, const char* key, const Child& c) {
    return (std::stoll(e.values.at(key)) - c.spawnedNs()) / 1e6;
}

// --- Spawned figures --------------------------------------------------------------------------

// Start-up to the first presented frame and the peak memory then, against bench_floor_sdl
// opening the same window and presenting one cleared frame.
// The game starts twice: with its sprite cache emptied (a first start, everything rasterised)
// and again (a second start, the cache warm).
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Child floor, cold, warm;
        const bool started = floor.Start(kFloor, {"window"});
        const Child::Exit f = floor.Wait(60);
        std::error_code ec;
        std::filesystem::remove_all(CacheDir(), ec);
        const bool coldStarted = cold.Start("/proc/self/exe", {"--game", MidGameDir()});
        const Child::Exit c = cold.Wait(60);
        const bool warmStarted = warm.Start("/proc/self/exe", {"--game", MidGameDir()});
        const Child::Exit g = warm.Wait(60);
        if (!started || !coldStarted || !warmStarted || f.status != 0 || c.status != 0 || g.status != 0 ||
            !f.values.count("presented") || !c.values.count("presented") || !g.values.count("presented")) {
            state.SkipWithError(("a child failed (floor " + std::to_string(f.status) + ", game " + std::to_string(c.status) +
                                 " and " + std::to_string(g.status) + ")").c_str());
            return;
        }
        state.counters["startup_ms"] = Ms(g, "presented", warm);
        state.counters["floor_startup_ms"] = Ms(f, "presented", floor);
        state.counters["target_ratio_startup_ms"] = 2;
        state.counters["cold_startup_ms"] = Ms(c, "presented", cold);
        state.counters["floor_cold_startup_ms"] = Ms(f, "presented", floor);
        state.counters["target_ratio_cold_startup_ms"] = 4;
        state.counters["peak_kb"] = std::stod(g.values.at("hwm"));
        state.counters["floor_peak_kb"] = std::stod(f.values.at("hwm"));
        state.counters["target_ratio_peak_kb"] = 3;
        auto value = [&f](const char* key) { return f.values.count(key) ? f.values.at(key) : std::string("?"); };
        state.SetLabel("video " + value("video") + ", renderer " + value("renderer"));
    }
}
BENCHMARK(BM_StartUp)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// `beefarm --screenshot FILE`, start to exit, and its peak memory, against one software frame
// of the same size into a surface; then each `screenshot` of the driver after the first (the
// renderer and its caches kept), against one more such frame. Later shots are timed as the
// difference between a script of 1 + kLaterShots shots and one of a single shot.
void BM_Screenshot(benchmark::State& state) {
    const std::string dir = MidGameDir(), png = dir + "/shot.png";
    const std::string one = dir + "/one_shot.txt", many = dir + "/many_shots.txt";
    {
        std::ofstream(one) << "screenshot " << png << "\n";
        std::ofstream out(many);
        for (int i = 0; i <= kLaterShots; ++i) out << "screenshot " << png << "\n";
    }
    auto run = [](const char* path, const std::vector<std::string>& args) {
        Child c;
        if (!c.Start(path, args)) return Child::Exit{};
        return c.Wait(120);
    };
    const std::string later = std::to_string(1 + kLaterShots);
    for (auto _ : state) {
        const Child::Exit shot = run(kBeefarm, {"--data-dir", dir, "--screenshot", png});
        const Child::Exit floor = run(kFloor, {"render"});
        const Child::Exit driverOne = run(kBeefarm, {"--headless", "--data-dir", dir, "--script", one});
        const Child::Exit driverMany = run(kBeefarm, {"--headless", "--data-dir", dir, "--script", many});
        const Child::Exit floorMany = run(kFloor, {"render", later});
        if (shot.status != 0 || floor.status != 0 || driverOne.status != 0 || driverMany.status != 0 || floorMany.status != 0) {
            state.SkipWithError("a child failed");
            return;
        }
        state.counters["screenshot_ms"] = shot.ms;
        state.counters["floor_screenshot_ms"] = floor.ms;
        state.counters["screenshot_peak_kb"] = static_cast<double>(shot.peakKb);
        state.counters["floor_screenshot_peak_kb"] = static_cast<double>(floor.peakKb);
        state.counters["later_shot_ms"] = (driverMany.ms - driverOne.ms) / kLaterShots;
        state.counters["floor_later_shot_ms"] = (floorMany.ms - floor.ms) / kLaterShots;
    }
}
BENCHMARK(BM_Screenshot)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The open window mid-game with no input, against bench_floor_sdl's vsync loop (a window that
// presents every frame) and, unfocused, against its blocking SDL_WaitEvent. Still: the farm
// visible with its motion; covered: the upgrades page over it, where nothing moves; motion: the
// difference the farm's motion makes, still against covered.
void BM_IdleWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Stretch vsync = FloorLoop("vsync");
        const Stretch wait = FloorLoop("wait");
        const Stretch rects = FloorLoop("rects");
        const IdleRun game = GameIdleRun();
        GameStretch report;
        const bool reportOk = GameReportRun(report);
        if (!vsync.ok || !wait.ok || !rects.ok || !game.ok || !reportOk) {
            state.SkipWithError(!game.ok || !reportOk ? "the game's window failed" : "a floor loop failed");
            return;
        }
        // cpuTarget: the most CPU share, or with `ratio`, the most share of the floor's.
        auto put = [&state](const std::string& name, const GameStretch& s, const Stretch& floor, double cpuTarget,
                            double wakeupsTarget, bool ratio = false) {
            state.counters[name + "_cpu_pct"] = s.usage.cpuPct;
            state.counters["floor_" + name + "_cpu_pct"] = floor.cpuPct;
            state.counters[(ratio ? "target_ratio_" : "target_") + name + "_cpu_pct"] = cpuTarget;
            state.counters[name + "_wakeups_per_s"] = s.usage.wakeupsPerS;
            state.counters["floor_" + name + "_wakeups_per_s"] = floor.wakeupsPerS;
            if (wakeupsTarget >= 0) state.counters["target_" + name + "_wakeups_per_s"] = wakeupsTarget;
            state.counters[name + "_drawn_per_s"] = s.drawnPerS;
            state.counters[name + "_simulated_per_s"] = s.simulatedPerS;
        };
        put("still", game.still, rects, 0.6, 40, true);
        put("tapping", game.tapping, rects, 1.5, -1, true);
        put("report", report, rects, 0.2, -1, true);
        put("covered", game.covered, vsync, 1, 30);
        put("unfocused", game.unfocused, wait, 0.02, 2);
        state.counters["window_peak_kb"] = game.open.hwmKb;
        state.counters["floor_window_peak_kb"] = rects.status.hwmKb;
        state.counters["target_ratio_window_peak_kb"] = 3;
        state.counters["window_threads"] = game.open.threads;
        state.counters["floor_window_threads"] = rects.status.threads;
        state.counters["target_window_threads"] = 8;
        state.counters["target_unfocused_drawn_per_s"] = 0;
        state.counters["motion_cpu_pct"] = game.still.usage.cpuPct;
        state.counters["floor_motion_cpu_pct"] = game.covered.usage.cpuPct;
    }
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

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

// The mid-game farm at the window's size and pace (a frame every 1/30 s of its motion), drawn
// by the software renderer in part, against the same frames drawn whole by a second one: CPU
// time of each drawn frame, medians.
void BM_PartialFrame(benchmark::State& state) {
    std::string error;
    auto g = MakeGame(error, MidGameDir());
    auto part = g ? engine::sdl::Renderer::Offscreen(540, 960, engine::sdl::ContentDir(), &error) : nullptr;
    auto whole = g ? engine::sdl::Renderer::Offscreen(540, 960, engine::sdl::ContentDir(), &error) : nullptr;
    if (!part || !whole) {
        state.SkipWithError(error.c_str());
        return;
    }
    part->SetPartialRedraw(true);
    double now = 0;
    for (int i = 0; i < 60; ++i) {  // caches, and the farm's first motion
        g->RunFrame(1.0 / 30);
        part->Draw(g->scene(), now += 1.0 / 30, true);
        whole->Draw(g->scene(), now);
    }
    std::vector<double> partMs, wholeMs, share;
    for (auto _ : state) {
        g->RunFrame(1.0 / 30);
        now += 1.0 / 30;
        const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const bool drawn = part->Draw(g->scene(), now, true);
        const double c1 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        whole->Invalidate();
        whole->Draw(g->scene(), now);
        const double c2 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        if (!drawn) continue;
        partMs.push_back((c1 - c0) * 1000);
        wholeMs.push_back((c2 - c1) * 1000);
        share.push_back(static_cast<double>(part->stats().pixelsDrawn) / (540.0 * 960.0));
    }
    if (partMs.empty()) {
        state.SkipWithError("nothing moved");
        return;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["partial_frame_ms"] = median(partMs);
    state.counters["floor_partial_frame_ms"] = median(wholeMs);
    state.counters["target_ratio_partial_frame_ms"] = 0.15;
    state.counters["partial_share_of_screen"] = median(share);
    g->Quit();
}
BENCHMARK(BM_PartialFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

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


// The console's line for figures without a floor; for those with one, a line each: the median,
// its floor, the ratio and the target.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only: a log file gets plain text.
    FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || !HasFloors(r)) {
                ConsoleReporter::ReportRuns({r});
                continue;
            }
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            std::printf("%s (%s%s)\n", r.benchmark_name().c_str(),
                        r.run_type == Run::RT_Aggregate ? "medians of the runs" : "one run",
                        r.report_label.empty() ? "" : (", " + r.report_label).c_str());
            for (const auto& [name, counter] : r.counters) {
                if (name.starts_with("floor_") || name.starts_with("target_")) continue;
                std::printf("  %-28s %12.3f", name.c_str(), counter.value);
                const auto floor = r.counters.find("floor_" + name);
                const double ratio = floor != r.counters.end() && floor->second.value != 0
                                         ? counter.value / floor->second.value
                                         : -1;
                if (floor != r.counters.end() && ratio >= 0) std::printf("  floor %12.3f  ratio %8.2f", floor->second.value, ratio);
                else if (floor != r.counters.end()) std::printf("  floor %12.3f  ratio      n/a", floor->second.value);
                if (const auto t = r.counters.find("target_" + name); t != r.counters.end())
                    std::printf("  target <= %g  %s", t->second.value, counter.value <= t->second.value ? "ok" : "OVER");
                if (const auto t = r.counters.find("target_ratio_" + name); t != r.counters.end() && ratio >= 0)
                    std::printf("  target ratio <= %g  %s", t->second.value, ratio <= t->second.value ? "ok" : "OVER");
                std::printf("\n");
            }
        }
        std::fflush(stdout);
    }

private:
    static bool HasFloors(const Run& r) {
        return std::any_of(r.counters.begin(), r.counters.end(), [](const auto& c) { return c.first.starts_with("floor_"); });
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("BEEFARM_BENCH_DATA", ("/tmp/beefarm_bench_frontend_" + std::to_string(getpid())).c_str(), 0);
    setenv("XDG_CACHE_HOME", CacheDir().c_str(), 0);
    if (argc >= 3 && std::strcmp(argv[1], "--game") == 0) return GameFirstFrame(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--idle") == 0) return GameIdle(argv[2]);

    // A child that dies early must not take the parent with it when it is written to; the
    // children get the default back (Child::Start).
    signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    if (!hasDisplay) std::printf("No display: the window figures use SDL's dummy video driver.\n");
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nRender CPU budget: 16.7 ms a frame at 60 Hz; target p99 <= 0.5 of it (see p99_of_budget)\n");
    // BEEFARM_BENCH_KEEP leaves the windows' data folders for a look at what they did.
    if (std::getenv("BEEFARM_BENCH_KEEP")) return 0;
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    std::filesystem::remove_all(DataDir() + "_midgame", ec);
    std::filesystem::remove_all(DataDir() + "_away", ec);
    std::filesystem::remove_all(CacheDir(), ec);
    return 0;
}
