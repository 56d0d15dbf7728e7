// The engine core's frame against floors measured in the same run:
//  - a scene of 1,000 idle objects, each with a component whose Update does trivial work, and
//    a few screen elements: Scene::Frame against a bare loop calling the same Update on the
//    same 1,000 components (ns per object per frame, and the ratio);
//  - the game with its upgrades page open and the list made long (the page's rows built again
//    and again under its list): RunFrame and, separately, a software-rendered draw, against the
//    same game with the page closed, in microseconds per generator row at two row counts, so
//    the cost of one more row shows as the slope between them;
//  - the same page when nothing changes: RunFrame and a draw that skips an unchanged frame, as
//    the window loop draws, per row at the same two row counts against the shipped page (one
//    copy of its rows) in the same state; the slope between them should be about nothing.
// Only the public calls of the engine and the game are used, so the program keeps measuring
// the same thing when the engine's insides change.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlApp.h"
#include "game/screens/DevelopmentPage.h"
#include "game/Game.h"
#include "ui/ProduceButtonUi.h"
#include "ui/SpeeCarBoosterPanelUi.h"
#include "world/DropItemManager.h"
#include "ui/GeneratorUi.h"
#include "ui/GuiController.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 60;
constexpr double kBudgetMs = 1000.0 / 60;  // one frame at 60 Hz

double Ns(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::nano>(b - a).count(); }

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// --- Idle objects -------------------------------------------------------------------------------

// Out of line, so the scene and the floor both pay for a real call and nothing folds away.
class Idle : public engine::Component {
public:
    __attribute__((noinline)) void Update(float dt) override { value += dt; }
    float value = 0;
};

// The same Update on the same components, with nothing of the scene around it.
__attribute__((noinline)) void FloorLoop(const std::vector<engine::Component*>& components, float dt) {
    for (engine::Component* c : components) c->Update(dt);
}

void BM_IdleObjectsFrame(benchmark::State& state) {
    constexpr int kObjects = 1000;
    engine::Scene scene;
    std::vector<engine::Component*> components;
    components.reserve(kObjects);
    // Ten groups of a hundred, as a game's objects sit under a few parents.
    for (int g = 0; g < 10; ++g) {
        engine::GameObject& group = scene.CreateObject("Group" + std::to_string(g));
        for (int i = 0; i < kObjects / 10; ++i) {
            engine::GameObject& o = scene.CreateObject("Idle" + std::to_string(i), &group);
            components.push_back(&o.AddComponent<Idle>());
        }
    }
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& e = scene.CreateObject("Element" + std::to_string(i), &canvas);
        e.AddComponent<engine::RectTransform>().Place({0, 0}, {10.f + 100 * i, 10}, {90, 90}, {0, 0});
        e.AddComponent<engine::Image>().color = engine::Color::White();
    }
    scene.Begin();
    for (int i = 0; i < 10; ++i) scene.Frame(kDt);  // Starts and first-frame work out of the way

    std::vector<double> frameNs, floorNs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.Frame(kDt);
        const auto t1 = Clock::now();
        FloorLoop(components, kDt);
        const auto t2 = Clock::now();
        frameNs.push_back(Ns(t0, t1));
        floorNs.push_back(Ns(t1, t2));
    }
    benchmark::DoNotOptimize(static_cast<Idle*>(components.front())->value);
    const double frame = Median(frameNs), floor = Median(floorNs);
    state.counters["ns_per_object"] = frame / kObjects;
    state.counters["floor_ns_per_object"] = floor / kObjects;
    state.counters["ratio"] = frame / floor;
}
BENCHMARK(BM_IdleObjectsFrame)->Unit(benchmark::kMicrosecond);

// --- Upgrades page ------------------------------------------------------------------------------

std::string DataDir() { return "/tmp/beefarm_bench_scene_" + std::to_string(getpid()); }

struct PageRun {
    double rows = 0;
    double frameUs = 0, drawUs = 0;            // medians, page open
    double floorFrameUs = 0, floorDrawUs = 0;  // medians, page closed
};
std::map<int, std::vector<PageRun>> gPageRuns;  // by copies of the page's rows, one per repetition

// Counts the frames the game really ran: a game stopped by a fault would otherwise time as a
// very fast one.
class FrameCounter : public engine::Component {
public:
    void Update(float) override { ++frames; }
    long frames = 0;
};

struct Timed {
    std::vector<double> frameUs, drawUs;
};

// Runs frames and draws them, timing each separately.
void RunAndDraw(game::Game& g, engine::sdl::Renderer& r, double& now, int frames, Timed* out) {
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        g.RunFrame(kDt);
        const auto t1 = Clock::now();
        r.Draw(g.scene(), now += kDt);
        const auto t2 = Clock::now();
        if (out) {
            out->frameUs.push_back(Ns(t0, t1) / 1000);
            out->drawUs.push_back(Ns(t1, t2) / 1000);
        }
    }
}

// The game with the upgrades page open and its rows built `copies` times under its list (the
// shipped page is one copy), its new rows started and the page's transition over. `floor`,
// when given, receives the same game's frames with the page closed, timed before it opens.
struct OpenPage {
    std::unique_ptr<game::Game> game;
    std::unique_ptr<engine::sdl::Renderer> renderer;
    FrameCounter* counter = nullptr;
    size_t rows = 0;
    double now = 0;
};
bool Open(benchmark::State& state, int copies, OpenPage& out, Timed* floor, int floorFrames) {
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    game::GameOptions o;
    o.dataDir = DataDir();
    out.game = std::make_unique<game::Game>(o);
    std::string error;
    if (!out.game->Init(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    game::Game& g = *out.game;
    engine::sdl::SetContentDir(game::FindContentDir().string());
    out.renderer = engine::sdl::Renderer::Offscreen(1080, 1920, engine::sdl::ContentDir(), &error);
    if (!out.renderer) {
        state.SkipWithError(error.c_str());
        return false;
    }
    out.counter = &g.scene().CreateObject("BenchFrameCounter").AddComponent<FrameCounter>();
    RunAndDraw(g, *out.renderer, out.now, 60, nullptr);
    if (floor) RunAndDraw(g, *out.renderer, out.now, floorFrames, floor);

    GuiController* gui = GuiController::Find(g.scene());
    if (!gui) {
        state.SkipWithError("no GuiController in the scene");
        return false;
    }
    gui->ShowEntwicklungsPanel();
    engine::GameObject* page = g.scene().Find("EntwicklungsPanel");
    engine::GameObject* list = page ? page->FindChild("ScrollView/Content") : nullptr;
    if (!list) {
        state.SkipWithError("the upgrades page has no list at EntwicklungsPanel/ScrollView/Content");
        return false;
    }
    for (int i = 1; i < copies; ++i) game::BuildDevelopmentPage(g.scene(), g.context(), *list);
    out.rows = list->GetComponentsInChildren<GeneratorUi>().size();
    if (out.rows == 0) {
        state.SkipWithError("the upgrades page shows no generator rows");
        return false;
    }
    RunAndDraw(g, *out.renderer, out.now, 60, nullptr);  // new rows start, the page's transition ends
    return true;
}

// state.range(0): how many times the page's rows are built under its list (the shipped page
// is one copy).
void BM_UpgradesPageFrame(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    constexpr int kFloorFrames = 240;
    OpenPage open;
    Timed floor;
    if (!Open(state, copies, open, &floor, kFloorFrames)) return;
    game::Game& g = *open.game;
    FrameCounter& counter = *open.counter;
    const size_t rows = open.rows;

    Timed timed;
    const long before = counter.frames;
    for (auto _ : state) RunAndDraw(g, *open.renderer, open.now, 1, &timed);
    if (counter.frames - before != static_cast<long>(timed.frameUs.size()) || counter.frames < kFloorFrames) {
        state.SkipWithError("the game stopped running frames");
        return;
    }

    PageRun run;
    run.rows = static_cast<double>(rows);
    run.frameUs = Median(timed.frameUs);
    run.drawUs = Median(timed.drawUs);
    run.floorFrameUs = Median(floor.frameUs);
    run.floorDrawUs = Median(floor.drawUs);
    gPageRuns[copies].push_back(run);
    state.counters["rows"] = run.rows;
    state.counters["frame_us"] = run.frameUs;
    state.counters["frame_us_per_row"] = run.frameUs / run.rows;
    // Once a second the game's tick refreshes every row; the mean carries that share.
    state.counters["frame_mean_us_per_row"] = Mean(timed.frameUs) / run.rows;
    state.counters["frame_ratio"] = run.frameUs / run.floorFrameUs;
    state.counters["draw_us"] = run.drawUs;
    state.counters["draw_us_per_row"] = run.drawUs / run.rows;
    state.counters["draw_ratio"] = run.drawUs / run.floorDrawUs;
    open = OpenPage{};
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
}
// 11 generator rows a copy with the shipped content: 99 and 704 rows.
BENCHMARK(BM_UpgradesPageFrame)->Arg(9)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(300);

// --- Upgrades page, nothing changed ---------------------------------------------------------

// One frame as the window loop runs it when the player only looks: RunFrame, then a draw that
// draws nothing when the frame would show what the last one showed.
struct Quiet {
    std::vector<double> frameUs, drawUs;
    uint64_t skipped = 0;
};
void RunQuiet(OpenPage& p, int frames, Quiet& out) {
    const uint64_t skipped = p.renderer->stats().framesUnchanged;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        p.game->RunFrame(kDt);
        const auto t1 = Clock::now();
        p.renderer->Draw(p.game->scene(), p.now += kDt, true);
        const auto t2 = Clock::now();
        out.frameUs.push_back(Ns(t0, t1) / 1000);
        out.drawUs.push_back(Ns(t1, t2) / 1000);
    }
    out.skipped += p.renderer->stats().framesUnchanged - skipped;
}

struct QuietRun {
    double rows = 0, floorRows = 0;
    double frameUs = 0, drawUs = 0;            // medians, the long page
    double floorFrameUs = 0, floorDrawUs = 0;  // medians, the shipped page
};
std::map<int, std::vector<QuietRun>> gQuietRuns;  // by copies of the page's rows

// state.range(0): copies of the page's rows, as above. The floor is the shipped page in the
// same state, timed the same way in the same run.
void BM_UpgradesPageUnchanged(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    constexpr int kFloorFrames = 300;
    Quiet floor;
    size_t floorRows = 0;
    {
        OpenPage shipped;
        if (!Open(state, 1, shipped, nullptr, 0)) return;
        floorRows = shipped.rows;
        RunQuiet(shipped, kFloorFrames, floor);
    }
    OpenPage open;
    if (!Open(state, copies, open, nullptr, 0)) return;
    const long before = open.counter->frames;
    Quiet quiet;
    for (auto _ : state) RunQuiet(open, 1, quiet);
    if (open.counter->frames - before != static_cast<long>(quiet.frameUs.size())) {
        state.SkipWithError("the game stopped running frames");
        return;
    }
    QuietRun run;
    run.rows = static_cast<double>(open.rows);
    run.floorRows = static_cast<double>(floorRows);
    run.frameUs = Median(quiet.frameUs);
    run.drawUs = Median(quiet.drawUs);
    run.floorFrameUs = Median(floor.frameUs);
    run.floorDrawUs = Median(floor.drawUs);
    gQuietRuns[copies].push_back(run);
    const double total = run.frameUs + run.drawUs, floorTotal = run.floorFrameUs + run.floorDrawUs;
    state.counters["rows"] = run.rows;
    state.counters["frame_us"] = run.frameUs;
    state.counters["draw_us"] = run.drawUs;
    state.counters["us_per_row"] = total / run.rows;
    // Once a second the tick writes every row's texts and the canvas is looked at again.
    state.counters["mean_us_per_row"] = (Mean(quiet.frameUs) + Mean(quiet.drawUs)) / run.rows;
    state.counters["floor_us"] = floorTotal;
    state.counters["ratio"] = total / floorTotal;  // target about 1: flat in the rows
    state.counters["draws_skipped"] = static_cast<double>(quiet.skipped) / static_cast<double>(quiet.frameUs.size());
    open = OpenPage{};
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
}
BENCHMARK(BM_UpgradesPageUnchanged)->Arg(9)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(300);

// Field by field, the median over the repetitions.
PageRun MedianRun(const std::vector<PageRun>& runs) {
    auto field = [&](double PageRun::*f) {
        std::vector<double> v;
        for (const PageRun& r : runs) v.push_back(r.*f);
        return Median(v);
    };
    return {field(&PageRun::rows), field(&PageRun::frameUs), field(&PageRun::drawUs), field(&PageRun::floorFrameUs),
            field(&PageRun::floorDrawUs)};
}

void PrintPageSlope() {
    std::map<int, PageRun> runs;
    size_t repetitions = 0;
    for (const auto& [copies, list] : gPageRuns) {
        runs[copies] = MedianRun(list);
        repetitions = std::max(repetitions, list.size());
    }
    if (runs.size() < 2) return;
    const PageRun& a = runs.begin()->second;
    const PageRun& b = runs.rbegin()->second;
    if (!(b.rows > a.rows)) return;
    std::printf("\nUpgrades page, medians per frame over %zu run(s) (floor: the same game with the page closed)\n", repetitions);
    for (const auto& [copies, run] : runs) {
        std::printf("  %4.0f rows: frame %8.1f us (%5.2f us/row, %5.1fx floor %6.1f us)  draw %8.1f us (%5.2f us/row, %5.2fx floor %7.1f us)\n",
                    run.rows, run.frameUs, run.frameUs / run.rows, run.frameUs / run.floorFrameUs, run.floorFrameUs,
                    run.drawUs, run.drawUs / run.rows, run.drawUs / run.floorDrawUs, run.floorDrawUs);
    }
    std::printf("  one more row: frame %.2f us, draw %.2f us (slope from %.0f to %.0f rows)\n",
                (b.frameUs - a.frameUs) / (b.rows - a.rows), (b.drawUs - a.drawUs) / (b.rows - a.rows), a.rows, b.rows);
}

void PrintQuietSlope() {
    std::map<int, QuietRun> runs;
    size_t repetitions = 0;
    for (const auto& [copies, list] : gQuietRuns) {
        auto field = [&](double QuietRun::*f) {
            std::vector<double> v;
            for (const QuietRun& r : list) v.push_back(r.*f);
            return Median(v);
        };
        runs[copies] = {field(&QuietRun::rows), field(&QuietRun::floorRows), field(&QuietRun::frameUs), field(&QuietRun::drawUs),
                        field(&QuietRun::floorFrameUs), field(&QuietRun::floorDrawUs)};
        repetitions = std::max(repetitions, list.size());
    }
    if (runs.size() < 2) return;
    const QuietRun& a = runs.begin()->second;
    const QuietRun& b = runs.rbegin()->second;
    if (!(b.rows > a.rows)) return;
    std::printf("\nUpgrades page, nothing changed, medians per frame over %zu run(s) (floor: the shipped page, %.0f rows)\n",
                repetitions, a.floorRows);
    for (const auto& [copies, run] : runs) {
        const double total = run.frameUs + run.drawUs, floor = run.floorFrameUs + run.floorDrawUs;
        std::printf("  %4.0f rows: frame %7.1f us + draw %6.1f us = %7.1f us (%6.3f us/row, %5.2fx floor %6.1f us)\n", run.rows,
                    run.frameUs, run.drawUs, total, total / run.rows, total / floor, floor);
    }
    std::printf("  one more row: %.4f us (slope from %.0f to %.0f rows)\n",
                (b.frameUs + b.drawUs - a.frameUs - a.drawUs) / (b.rows - a.rows), a.rows, b.rows);
}

// --- The busiest farm ---------------------------------------------------------------------------

// Every butterfly out, a convoy of cars, a swarm of bees after each of a burst of taps and the
// belts full: update and software draw per frame, p50 and p99, against the 16.7 ms of a frame.
void BM_BusyFarm(benchmark::State& state) {
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
    game::GameOptions o;
    o.dataDir = DataDir();
    auto g = std::make_unique<game::Game>(o);
    std::string error;
    if (!g->Init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::sdl::SetContentDir(game::FindContentDir().string());
    auto r = engine::sdl::Renderer::Offscreen(1080, 1920, engine::sdl::ContentDir(), &error);
    if (!r) {
        state.SkipWithError(error.c_str());
        return;
    }
    g->context().gameData.producedBees = 5000;
    double now = 0;
    // Half a minute for the belts to fill with barrels.
    RunAndDraw(*g, *r, now, 30 * 60, nullptr);
    DropItemManager* drops = nullptr;
    for (DropItemManager* d : g->scene().Components<DropItemManager>()) drops = d;
    if (!drops) {
        state.SkipWithError("no DropItemManager in the farm");
        return;
    }
    for (size_t i = 0; i < DropItemManager::kSpawnPoints; ++i) drops->SpawnButterfly();
    SpeeCarBoosterPanelUi::OnBuyedSpeedCarBonusE.Raise(15);
    Timed busy;
    int frame = 0;
    for (auto _ : state) {
        // A tap's swarm every ten frames, as fast as a finger can tap.
        if (frame++ % 10 == 0) ProduceButtonUi::OnProduceButtonClickE.Raise();
        RunAndDraw(*g, *r, now, 1, &busy);
    }
    auto pct = [](std::vector<double> v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
    };
    std::vector<double> total(busy.frameUs.size());
    for (size_t i = 0; i < total.size(); ++i) total[i] = busy.frameUs[i] + busy.drawUs[i];
    state.counters["update_p50_us"] = pct(busy.frameUs, 0.5);
    state.counters["update_p99_us"] = pct(busy.frameUs, 0.99);
    state.counters["draw_p50_us"] = pct(busy.drawUs, 0.5);
    state.counters["draw_p99_us"] = pct(busy.drawUs, 0.99);
    state.counters["frame_p99_ms"] = pct(total, 0.99) / 1000;
    state.counters["p99_of_budget"] = pct(total, 0.99) / 1000 / kBudgetMs;  // target <= 0.5
    g.reset();
    std::filesystem::remove_all(DataDir(), ec);
}
BENCHMARK(BM_BusyFarm)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPageSlope();
    PrintQuietSlope();
    return 0;
}
