// The cost of one save (serialise, write, flush, rename, keep the backup) against the same
// durable replace done with plain calls, and the cost of a load from 1 KB to the 16 MiB limit
// against one plain pass over the same bytes. Each floor is measured inside the same iteration
// as the work, alternating, so a flush stall or a busy neighbour lands on both sides alike.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveFormat.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

SavingData FortyGenerators(size_t statistics = 10, int generators = 40) {
    SavingData d;
    d.gameRData.Id = "GameData";
    d.gameRData.money = 123456789.123;
    d.gameRData.producedMoneyAllTime = 1e21;
    d.honeypumpRData.Id = "HoneypumpData";
    for (int i = 0; i < 12; ++i) d.honeypumpRData.SlottList.push_back({i, i % 5});
    for (int i = 0; i < generators; ++i) d.generatorRDataListe.push_back({"Generator" + std::to_string(i), i * 3, 15.5 * (i + 1) * 1.07});
    for (size_t i = 1; i <= statistics; ++i) {
        const double x = static_cast<double>(i);
        d.honeyProductStatisticsListe.push_back({static_cast<int>(i % 10) + 1, x * 1000.5, x * 2000.25, x * 1e6});
    }
    return d;
}

fs::path Folder() {
    static fs::path dir = [] {
        fs::path p = fs::temp_directory_path() / ("beefarm_bench_" + std::to_string(::getpid()));
        fs::create_directories(p);
        SaveFileManager::SetDataFolder(p);
        return p;
    }();
    return dir;
}

// The floor of a save: the same bytes written, flushed, renamed over the target and the folder
// flushed, with plain calls.
void PlainDurableReplace(const std::string& bytes) {
    const fs::path tmp = Folder() / "durable.tmp", target = Folder() / "durable";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), target.c_str());
    int dir = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

void Save(benchmark::State& state) {
    Folder();
    SavingData data = FortyGenerators();
    const std::string floorBytes = persistence::SerializeSavingData(data);
    double work = 0, floor = 0;
    for (auto _ : state) {
        data.gameRData.money += 1;  // each save really changes something
        const auto t0 = Clock::now();
        PlainDurableReplace(floorBytes);
        const auto t1 = Clock::now();
        if (!SaveFileManager::Write("saveData", persistence::SerializeSavingData(data))) state.SkipWithError("save");
        const auto t2 = Clock::now();
        floor += Seconds(t0, t1);
        work += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.counters["save_us"] = work / static_cast<double>(state.iterations()) * 1e6;
    state.counters["floor_us"] = floor / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = work / floor;
}

// Load of a file of about `range(0)` bytes (grown with statistics records, as a long-played
// save grows) against one plain pass over its bytes.
void Load(benchmark::State& state) {
    Folder();
    const size_t target = static_cast<size_t>(state.range(0));
    const int generators = target < (8 << 10) ? 2 : 40;
    // Records grow in digits as they count up: aim, measure, aim again.
    size_t records = target / 80;
    std::string bytes = persistence::SerializeSavingData(FortyGenerators(records, generators));
    for (int i = 0; i < 8 && (bytes.size() > target || bytes.size() < target * 9 / 10); ++i) {
        records = static_cast<size_t>(static_cast<double>(records) * 0.97 * static_cast<double>(target) /
                                      static_cast<double>(bytes.size()));
        bytes = persistence::SerializeSavingData(FortyGenerators(records, generators));
    }
    SaveFileManager::Write("saveData", bytes);
    std::string text;
    SaveFileManager::TryLoad("saveData", text);
    double work = 0, floor = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        size_t braces = 0;
        for (char c : text) braces += c == '{';
        benchmark::DoNotOptimize(braces);
        const auto t1 = Clock::now();
        auto parsed = persistence::ParseSavingData(text);
        if (!parsed.data) state.SkipWithError(parsed.error.c_str());
        benchmark::DoNotOptimize(parsed);
        const auto t2 = Clock::now();
        floor += Seconds(t0, t1);
        work += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["load_ms"] = work / n * 1e3;
    state.counters["ns_per_byte"] = work / n / static_cast<double>(text.size()) * 1e9;
    state.counters["ratio"] = work / floor;
}

BENCHMARK(Save)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(Load)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Arg(1 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Arg((16 << 20) - (1 << 20))
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Prints each figure against its floor, and whether load time stays linear in the file's size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.benchmark_name();
            if (!name.ends_with("_median")) continue;
            auto counter = [&r](const char* key) { return r.counters.at(key).value; };
            if (name.starts_with("Save")) {
                std::printf("save %.0f us against a plain durable replace of %.0f us: ratio %.2f\n", counter("save_us"),
                            counter("floor_us"), counter("ratio"));
            } else if (name.starts_with("Load")) {
                const double bytes = counter("bytes");
                perByte_[bytes] = counter("ns_per_byte");
                std::printf("load of %.0f bytes: %.2f ms, %.1f ns per byte, %.1fx one plain pass\n", bytes,
                            counter("load_ms"), counter("ns_per_byte"), counter("ratio"));
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (perByte_.size() < 2) return;
        // Linear load: the cost per byte of the largest file stays near that of a mid-sized one.
        const double mid = std::next(perByte_.begin())->second, last = perByte_.rbegin()->second;
        std::printf("ns per byte, largest file / 64 KB file = %.2f (linear: about 1)\n", last / mid);
    }

private:
    std::map<double, double> perByte_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    engine::Log::SetConsole(false);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    fs::remove_all(Folder());
    return 0;
}
