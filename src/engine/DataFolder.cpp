/*
 * Chooses the root folder for the application's data from the environment and creates folders as
 * paths inside it are requested. Path and Ensure both go through MakeFolders, which logs failures.
 */
#include "engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    // Judged by ec, because create_directories also returns false when the folder already exists.
    if (ec) {
        Log::Errorf("cannot create data folder {}: {}", folder.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path DataFolder::DefaultRoot() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "beefarm";
    }
    // An empty variable counts as unset, as above.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "beefarm";
    }
    Log::Warn("neither XDG_DATA_HOME nor HOME is set; keeping data in ./beefarm-data");
    return std::filesystem::path("beefarm-data");
}

bool DataFolder::Ensure() const { return MakeFolders(root_); }

std::filesystem::path DataFolder::Path(std::string_view relative) const {
    std::filesystem::path full = root_ / std::filesystem::path(relative);
    // The result is not passed on: the caller gets the path even if the folder could not be made,
    // and notices when opening it. `relative` must not be absolute, or operator/ would drop root_.
    MakeFolders(full.parent_path());
    return full;
}

}  // namespace engine
