// The application's private data folder: $XDG_DATA_HOME/beefarm, by default
// ~/.local/share/beefarm, or the folder given with --data-dir. Made on first use.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // The folder from the environment.
    DataFolder() : root_(DefaultRoot()) {}
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& root() const { return root_; }
    // Creates the folder if needed. False (and a log line) when it cannot be made.
    bool Ensure() const;
    // A file or folder inside; makes the data folder and the file's parent folders on the way,
    // so that callers can open the result straight away.
    std::filesystem::path Path(std::string_view relative) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
