// Kills a running game with SIGKILL at random moments while it saves, over and over: each time,
// what is on disk must be a complete save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "persistence/LoadCheck.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(CrashSafety, KilledWhileSavingTheNextStartFindsACompleteSave) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("crash_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "script.txt";
    // Five-second frames: the periodic save runs on every frame. With bees the money grows
    // every frame, so each save is a new one (the disk's own save is not written again).
    std::ofstream(script) << "set GameData.producedBees 100\nframes 100000000 5\n";

    std::mt19937 rng(20261222);
    // Once a run is saving, it saves every frame: a kill a few milliseconds later lands in the
    // middle of writing, renaming or flushing as often as not.
    std::uniform_int_distribution<int> delayUs(0, 20000);
    const fs::path save = dir / "Saves" / "saveData";
    auto inode = [&save]() -> ino_t {
        struct stat st {};
        return ::stat(save.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    // More trials on request: BEEFARM_CRASH_TRIALS=500.
    const char* env = std::getenv("BEEFARM_CRASH_TRIALS");
    const int kTrials = env ? std::max(1, std::atoi(env)) : 40;
    int complete = 0, fromBackup = 0, lost = 0, noSaveYet = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            ::execl(BEEFARM_BINARY, BEEFARM_BINARY, "--headless", "--data-dir", dir.c_str(), "--script", script.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Wait until this run has replaced the file at least once (a slow start under the
        // sanitizers must not turn into kills before the first save).
        const ino_t before = inode();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (inode() == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

        if (!fs::exists(save)) {
            ++noSaveYet;
            continue;
        }
        if (persistence::CheckLoadOf(ReadAll(save))) {
            ++complete;
        } else if (persistence::CheckLoadOf(ReadAll(dir / "Saves" / "saveData.bak"))) {
            ++fromBackup;
        } else {
            ++lost;
        }
    }
    fs::remove_all(dir);
    std::printf("crash trials: %d, complete saves: %d, backup needed: %d, lost: %d, killed before the first save: %d\n",
                kTrials, complete, fromBackup, lost, noSaveYet);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(fromBackup, 0) << "an atomic replace never leaves a half-written save";
    EXPECT_EQ(complete, kTrials);
}
