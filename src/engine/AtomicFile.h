// Whole-file reads and crash-safe writes: a file is replaced by writing a temporary beside it
// and renaming it over, so a reader (or the next launch) sees the old bytes or the new ones,
// never half of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of replacing a file, each of which the disk may refuse.
enum class FileStep { Open, Write, Flush, Link, Rename, FolderFlush };
const char* FileStepName(FileStep step);

// Test seam of the file layer: the next use of `step` fails (as an I/O error, or with the
// system error `error`: ENOSPC for a full disk), once, or every use until Clear.
namespace FileFaults {
void FailNext(FileStep step, int error = 0);
void FailAlways(FileStep step);
void Clear();
// Until Clear, the file system cannot make hard links at all (as the browser's cannot), so
// second names become copies.
void NoHardLinks();
}  // namespace FileFaults

// Called after every replace or rename here has been flushed to the folder. Where the folder is
// a copy of storage kept elsewhere (the browser's), the platform sends it on from there.
void SetFolderFlushedHook(void (*hook)());

// Writes "<path>.tmp", syncs it, renames it over `path` and syncs the folder. On failure the
// old file is untouched, the temporary is gone, and `error` (if given) says what went wrong.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Replaces `path` with `bytes` and keeps the file it replaces as `previous`, in an order that
// never leaves fewer complete versions than before: the new bytes are written and synced to
// "<path>.tmp"; the current file gets a second name "<previous>.tmp"; the new file is renamed
// over `path`; the second name is renamed over `previous`; the folder is synced. A step that
// fails is logged; when the new file could not be put in place, nothing changed. True when
// `path` holds the new bytes (the previous version may then have stayed older, logged).
bool ReplaceFileKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                std::string_view bytes, std::string* error = nullptr);

// Renames a file (through the file layer's seam); false with `error` when it could not.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

// Gives the file a second name, `copy`, replacing what was there (through "<copy>.tmp"); a copy
// of its bytes where the file system has no hard links.
bool LinkOver(const std::filesystem::path& file, const std::filesystem::path& copy, std::string* error = nullptr);

struct ReadResult {
    enum class Status { Ok, Missing, TooLarge, NotAFile, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the whole file when Ok
    std::string error;  // what went wrong otherwise
    bool ok() const { return status == Status::Ok; }
};
// Reads the whole file and says exactly why it could not: a missing file is an ordinary first
// launch; an unreadable one (permissions, an I/O error) may well be fine on the next try.
ReadResult ReadFileResult(const std::filesystem::path& path, size_t maxBytes);

// The whole file, or nothing when it is missing, unreadable or larger than maxBytes (the last
// two are logged; a missing file is an ordinary first launch).
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes);

// Renames a file that could not be used to "<path><suffix>" (replacing an older one there) so
// that it is kept for a look by hand but no longer read. Logs what it did.
bool MoveFileAside(const std::filesystem::path& path, std::string_view suffix = ".damaged");

}  // namespace engine
