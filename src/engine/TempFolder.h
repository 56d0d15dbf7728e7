// A fresh private folder for one run, removed with it: the simulator's data folder, and the
// copy of the player's data folder a screenshot runs on.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class TempFolder {
public:
    // In memory where the system has it (the game flushes every save to disk), named
    // NAME-XXXXXX; path() is empty when no folder could be made.
    explicit TempFolder(std::string_view name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
