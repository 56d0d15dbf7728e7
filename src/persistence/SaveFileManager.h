// SaveFileManager: the "Saves" folder in the data folder and the raw file access of the save.
//
// Writes never leave a half-written file: the text goes to "<name>.tmp", is flushed to disk and
// renamed over "<name>"; the file it replaces stays as "<name>.bak".
#pragma once

#include <filesystem>
#include <string>

class SaveFileManager {
public:
    // The data folder joined with "Saves". Set from the default data folder at first use,
    // unless the game (or a test) points it elsewhere first.
    static const std::string& SavePath();
    static void SetDataFolder(const std::filesystem::path& dataFolder);

    static bool EnsureSaveFolder();
    // False (and a log line) when the file could not be replaced; the old one is then untouched.
    static bool Write(const std::string& filename, const std::string& content);
    // Whether SavePath/filename exists; `content` holds its whole text, or is empty. When the
    // file exists but cannot be read (too large, no permission), `problem` says why.
    static bool TryLoad(const std::string& filename, std::string& content, std::string* problem = nullptr);
    static bool TryLoadPath(const std::filesystem::path& file, std::string& content, std::string* problem = nullptr);
    static void DeleteSaveFiles();

    static std::filesystem::path PathOf(const std::string& filename);
    static std::filesystem::path BackupOf(const std::string& filename);
    // Moves a file that could not be read out of the way as "<name>.damaged-<UTC time>", so the
    // player's data is kept for a look later and never overwritten. Returns the new name.
    static std::filesystem::path MoveAside(const std::string& filename, const std::string& utcStamp);

private:
    static std::string& Path();
};
