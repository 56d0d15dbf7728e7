/*
 * Makes a uniquely named directory, in /dev/shm if that is writable and otherwise in the system's
 * temporary directory, and deletes it with its contents on destruction.
 */
#include "engine/TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view name) {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                             : fs::temp_directory_path(ec);
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in pattern, so path_ is copied only afterwards.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace engine
