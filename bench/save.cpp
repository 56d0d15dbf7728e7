// The cost of one save (serialise, write, flush, rename) against writing and flushing the same
// bytes with plain calls, and the cost of one load of a file with 40 generators. Medians of
// interleaved repetitions are compared, since flush times swing with the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveFormat.h"

namespace fs = std::filesystem;

namespace {

SavingData FortyGenerators() {
    SavingData d;
    d.gameRData.Id = "GameData";
    d.gameRData.money = 123456789.123;
    d.gameRData.producedMoneyAllTime = 1e21;
    d.honeypumpRData.Id = "HoneypumpData";
    for (int i = 0; i < 12; ++i) d.honeypumpRData.SlottList.push_back({i, i % 5});
    for (int i = 0; i < 40; ++i) d.generatorRDataListe.push_back({"Generator" + std::to_string(i), i * 3, 15.5 * (i + 1) * 1.07});
    for (int i = 1; i <= 10; ++i) d.honeyProductStatisticsListe.push_back({i, i * 1000.5, i * 2000.25, i * 1e6});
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

// Floor: the same bytes with open, write, fsync and close.
void PlainWrite(benchmark::State& state) {
    const std::string bytes = persistence::SerializeSavingData(FortyGenerators());
    const fs::path tmp = Folder() / "plain.tmp";
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Second floor: the same durable replace the save does (rename, then flush the folder) with plain
// calls, so the ratio shows what the save adds beyond what durability itself costs.
void PlainDurableReplace(benchmark::State& state) {
    const std::string bytes = persistence::SerializeSavingData(FortyGenerators());
    const fs::path tmp = Folder() / "durable.tmp", target = Folder() / "durable";
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
        ::fsync(fd);
        ::close(fd);
        ::rename(tmp.c_str(), target.c_str());
        int dir = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
}

void Save(benchmark::State& state) {
    Folder();
    const SavingData data = FortyGenerators();
    for (auto _ : state) {
        if (!SaveFileManager::Write("saveData", persistence::SerializeSavingData(data))) state.SkipWithError("save");
    }
}

void Load(benchmark::State& state) {
    Folder();
    SaveFileManager::Write("saveData", persistence::SerializeSavingData(FortyGenerators()));
    for (auto _ : state) {
        std::string text;
        SaveFileManager::TryLoad("saveData", text);
        auto parsed = persistence::ParseSavingData(text);
        benchmark::DoNotOptimize(parsed);
    }
}

BENCHMARK(PlainWrite)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(PlainDurableReplace)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(Save)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(Load)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Prints the ratio of each save to the plain write measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double t = r.GetAdjustedRealTime();
            const std::string name = r.benchmark_name();
            // fsync times swing with the disk; the medians of repeated runs are compared.
            if (!name.ends_with("_median")) continue;
            if (name.starts_with("PlainWrite")) floor_ = t;
            if (name.starts_with("PlainDurableReplace")) durable_ = t;
            if (name.starts_with("Save") && floor_ > 0) {
                std::printf("save / plain write+flush = %.2f (target <= 1.20)\n", t / floor_);
                std::printf("save / plain durable replace = %.2f\n", t / durable_);
            }
            if (name.starts_with("Load")) std::printf("load of 40 generators = %.1f us (target < 1000 us)\n", t);
        }
    }

private:
    double floor_ = 0;
    double durable_ = 0;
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
