// Whole-file reads and crash-safe writes: a file is replaced by writing a temporary beside it
// and renaming it over, so a reader (or the next launch) sees the old bytes or the new ones,
// never half of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes "<path>.tmp", syncs it, renames it over `path` and syncs the folder. On failure the
// old file is untouched, the temporary is gone, and `error` (if given) says what went wrong.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nothing when it is missing, unreadable or larger than maxBytes (the last
// two are logged; a missing file is an ordinary first launch).
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes);

// Renames a file that could not be used to "<path><suffix>" (replacing an older one there) so
// that it is kept for a look by hand but no longer read. Logs what it did.
bool MoveFileAside(const std::filesystem::path& path, std::string_view suffix = ".damaged");

}  // namespace engine
