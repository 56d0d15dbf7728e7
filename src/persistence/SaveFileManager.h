// SaveFileManager: the "Saves" folder in the data folder and the raw file access of the save.
//
// Writes never leave a half-written file and never leave fewer complete saves than before: the
// text goes to "<name>.tmp", is flushed to disk and renamed over "<name>"; the file it replaces
// stays as "<name>.bak". Older saves are kept by age as "<name>.hour" (refreshed when it is an
// hour old) and "<name>.day" (refreshed when it is a day old).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"

class SaveFileManager {
public:
    // The data folder joined with "Saves". Set from the default data folder at first use,
    // unless the game (or a test) points it elsewhere first.
    static const std::string& SavePath();
    static void SetDataFolder(const std::filesystem::path& dataFolder);

    static bool EnsureSaveFolder();
    // False (and a log line) when the file could not be replaced; the old one is then untouched.
    // With keepPrevious false the file being replaced is not kept as the backup (it is damaged
    // and could not be moved aside: the good backup must stay).
    // `error`, when given, receives what failed (the step, the file and the system's reason).
    static bool Write(const std::string& filename, const std::string& content, bool keepPrevious = true,
                      std::string* error = nullptr);
    // Whether SavePath/filename exists; `content` holds its whole text, or is empty. When the
    // file exists but cannot be read (too large, no permission), `problem` says why.
    static bool TryLoad(const std::string& filename, std::string& content, std::string* problem = nullptr);
    static bool TryLoadPath(const std::filesystem::path& file, std::string& content, std::string* problem = nullptr);
    // The read with its exact outcome (missing, too large, unreadable…).
    static engine::ReadResult Read(const std::filesystem::path& file);
    static void DeleteSaveFiles();

    static std::filesystem::path PathOf(const std::string& filename);
    static std::filesystem::path BackupOf(const std::string& filename);
    // The farm an import replaced, "<name>.beforeImport": kept until the next import, and never
    // loaded by itself (it is another farm, not an earlier save of this one).
    static std::filesystem::path BeforeImportOf(const std::string& filename);
    // The earlier saves to fall back on, newest first: "<name>.bak", "<name>.hour", "<name>.day".
    static std::vector<std::filesystem::path> Backups(const std::string& filename);
    // Moves a file that could not be read out of the way as "<name>.damaged-<UTC time>", so the
    // player's data is kept for a look later and never overwritten. The new name, or nothing
    // (logged) when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::string& filename, const std::string& utcStamp);
    // Temporaries a crash may have left beside the save; each one removed is logged.
    static void RemoveStrays(const std::string& filename);

private:
    static std::string& Path();
    static void RefreshByAge(const std::filesystem::path& target, const std::filesystem::path& copy, double maxAgeSeconds);
};
