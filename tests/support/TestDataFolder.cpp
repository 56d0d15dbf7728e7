// Every test program runs with its own throwaway data folder, so no test ever reads or writes
// the player's real saves, preferences, log or sprite cache, and with SDL's dummy video and
// audio drivers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "persistence/SaveFileManager.h"

namespace {

class TestDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("beefarm_tests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        // A window keeps rasterised sprites in the user's cache: here, in this folder.
        ::setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        SaveFileManager::SetDataFolder(dir_ / "beefarm");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

// Before main: SDL reads the drivers when it starts, which may be during static set-up.
const bool driversSet = [] {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

const auto* const registered = ::testing::AddGlobalTestEnvironment(new TestDataFolder);

}  // namespace
