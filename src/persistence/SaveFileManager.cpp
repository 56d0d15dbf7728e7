/*
 * Keeps the save, its older copies and its temporaries in one folder whose path lives in a single
 * static string, so each method builds its file names from SavePath. Write makes the folder, ages
 * the hour and day copies while the old save is still in place, and only then replaces that save.
 * Reads go through Read, which caps the size and reports a status instead of throwing, and TryLoad
 * and TryLoadPath reduce that status to a bool with a text.
 */
#include "persistence/SaveFileManager.h"

#include <unistd.h>

#include <chrono>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "persistence/SaveFormat.h"

namespace fs = std::filesystem;

// A static inside a function is built on first use, so code that runs during start-up can already
// ask for the path.
std::string& SaveFileManager::Path() {
    static std::string path;
    return path;
}

const std::string& SaveFileManager::SavePath() {
    std::string& p = Path();
    // An empty string means that no folder was set yet. The default is stored on the first call,
    // and a later SetDataFolder replaces it in the same string, so a reference returned earlier
    // shows the new path too.
    if (p.empty()) p = (engine::DataFolder::DefaultRoot() / "Saves").string();
    return p;
}

void SaveFileManager::SetDataFolder(const fs::path& dataFolder) { Path() = (dataFolder / "Saves").string(); }

bool SaveFileManager::EnsureSaveFolder() {
    std::error_code ec;
    // An existing folder is no error here, so Write can call this before each save and recover
    // when the folder was deleted meanwhile.
    fs::create_directories(SavePath(), ec);
    if (ec) {
        engine::Log::Errorf("cannot create the save folder {}: {}", SavePath(), ec.message());
        return false;
    }
    return true;
}

fs::path SaveFileManager::PathOf(const std::string& filename) { return fs::path(SavePath()) / filename; }
fs::path SaveFileManager::BackupOf(const std::string& filename) { return fs::path(SavePath()) / (filename + ".bak"); }
fs::path SaveFileManager::BeforeImportOf(const std::string& filename) { return fs::path(SavePath()) / (filename + ".beforeImport"); }

std::vector<fs::path> SaveFileManager::Backups(const std::string& filename) {
    // The order is relied on: Write picks index 1 as the hour's copy and index 2 as the day's, and
    // loading tries them from the front.
    return {BackupOf(filename), fs::path(SavePath()) / (filename + ".hour"), fs::path(SavePath()) / (filename + ".day")};
}

// With a limit of 3600, a copy aged 3599 seconds stays and one aged 3600 is replaced by the
// current target. A copy whose time cannot be read, as when it does not exist yet, is made at
// once. A failure is only logged, so it does not stop the save.
void SaveFileManager::RefreshByAge(const fs::path& target, const fs::path& copy, double maxAgeSeconds) {
    std::error_code ec;
    const auto stamp = fs::last_write_time(copy, ec);
    if (!ec) {
        const double age = std::chrono::duration<double>(fs::file_time_type::clock::now() - stamp).count();
        if (age < maxAgeSeconds) return;
    }
    std::string error;
    if (!engine::LinkOver(target, copy, &error)) engine::Log::Warnf("cannot keep an older save as {}: {}", copy.filename().string(), error);
}

bool SaveFileManager::Write(const std::string& filename, const std::string& content, bool keepPrevious, std::string* errorOut) {
    if (!EnsureSaveFolder()) {
        if (errorOut) *errorOut = "cannot create the save folder " + SavePath();
        return false;
    }
    const fs::path target = PathOf(filename);
    std::string error;
    bool ok;
    if (keepPrevious) {
        // The save being replaced becomes the hour's or the day's copy once those have aged.
        if (::access(target.c_str(), F_OK) == 0) {
            const auto backups = Backups(filename);
            RefreshByAge(target, backups[1], 3600);
            RefreshByAge(target, backups[2], 86400);
        }
        ok = engine::ReplaceFileKeepingPrevious(target, BackupOf(filename), content, &error);
    } else {
        // The file being replaced enters neither the backup nor the hour's or day's copy on this
        // path, so damaged content cannot push out a good one.
        ok = engine::WriteFileAtomic(target, content, &error);
    }
    if (!ok) engine::Log::Errorf("save failed, the previous save is kept: {}", error);
    // The text is moved out only after the log line above has used it.
    if (!ok && errorOut) *errorOut = std::move(error);
    return ok;
}

engine::ReadResult SaveFileManager::Read(const fs::path& file) {
    engine::ReadResult r = engine::ReadFileResult(file, persistence::kMaxSaveBytes);
    if (r.status == engine::ReadResult::Status::TooLarge) r.error = "the file is larger than 16 MiB";
    return r;
}

bool SaveFileManager::TryLoad(const std::string& filename, std::string& content, std::string* problem) {
    return TryLoadPath(PathOf(filename), content, problem);
}

bool SaveFileManager::TryLoadPath(const fs::path& p, std::string& content, std::string* problem) {
    // Cleared first, so a missing or unreadable file never leaves the caller with an earlier text.
    // An unreadable file still returns true with empty content, and only the problem text tells it
    // from an empty file.
    content.clear();
    engine::ReadResult r = Read(p);
    if (r.status == engine::ReadResult::Status::Missing) return false;
    if (r.ok()) {
        content = std::move(r.text);
    } else if (problem) {
        *problem = r.error;
    }
    return true;
}

// Takes the whole folder, with its backups and damaged copies. The next Write makes the folder
// again.
void SaveFileManager::DeleteSaveFiles() {
    std::error_code ec;
    fs::remove_all(SavePath(), ec);
}

std::optional<fs::path> SaveFileManager::MoveAside(const std::string& filename, const std::string& utcStamp) {
    fs::path from = PathOf(filename);
    fs::path to = fs::path(SavePath()) / (filename + ".damaged-" + utcStamp);
    std::error_code ec;
    // Never over an earlier damaged copy: each one is kept for a look by hand.
    for (int n = 2; fs::exists(to, ec) && n < 1000; ++n) {
        // For a stamp S the names tried are ".damaged-S", then ".damaged-S-2", ".damaged-S-3" and
        // so on, until one is free.
        to = fs::path(SavePath()) / (filename + ".damaged-" + utcStamp + "-" + std::to_string(n));
    }
    std::string error;
    if (!engine::RenameFile(from, to, &error)) {
        engine::Log::Errorf("cannot move the damaged save aside: {}", error);
        return std::nullopt;
    }
    return to;
}

void SaveFileManager::RemoveStrays(const std::string& filename) {
    std::vector<fs::path> strays = {fs::path(SavePath()) / (filename + ".tmp"), fs::path(BeforeImportOf(filename).string() + ".tmp")};
    // Each backup is written through its own temporary name, so ".bak.tmp", ".hour.tmp" and
    // ".day.tmp" are looked for as well.
    for (const fs::path& b : Backups(filename)) strays.push_back(fs::path(b.string() + ".tmp"));
    for (const fs::path& p : strays) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec) && fs::remove(p, ec)) engine::Log::Infof("removed {}, left by an interrupted save", p.filename().string());
    }
}
