#include "persistence/SaveFileManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "persistence/SaveFormat.h"

namespace fs = std::filesystem;

std::string& SaveFileManager::Path() {
    static std::string path;
    return path;
}

const std::string& SaveFileManager::SavePath() {
    std::string& p = Path();
    if (p.empty()) p = (engine::DataFolder::DefaultRoot() / "Saves").string();
    return p;
}

void SaveFileManager::SetDataFolder(const fs::path& dataFolder) { Path() = (dataFolder / "Saves").string(); }

bool SaveFileManager::EnsureSaveFolder() {
    std::error_code ec;
    fs::create_directories(SavePath(), ec);
    if (ec) {
        engine::Log::Errorf("cannot create the save folder {}: {}", SavePath(), ec.message());
        return false;
    }
    return true;
}

fs::path SaveFileManager::PathOf(const std::string& filename) { return fs::path(SavePath()) / filename; }
fs::path SaveFileManager::BackupOf(const std::string& filename) { return fs::path(SavePath()) / (filename + ".bak"); }

bool SaveFileManager::Write(const std::string& filename, const std::string& content) {
    if (!EnsureSaveFolder()) return false;
    const fs::path target = PathOf(filename);
    const fs::path backup = BackupOf(filename);
    // The backup is a second name of the current file, made before the new one replaces it:
    // at every moment both "saveData" and a complete earlier state exist.
    if (::access(target.c_str(), F_OK) == 0) {
        const fs::path linkTmp = fs::path(SavePath()) / (filename + ".bak.tmp");
        ::unlink(linkTmp.c_str());
        if (::link(target.c_str(), linkTmp.c_str()) == 0) {
            if (::rename(linkTmp.c_str(), backup.c_str()) != 0) ::unlink(linkTmp.c_str());
        }
    }
    std::string error;
    if (!engine::WriteFileAtomic(target, content, &error)) {
        engine::Log::Errorf("save failed, the previous save is kept: {}", error);
        return false;
    }
    return true;
}

bool SaveFileManager::TryLoad(const std::string& filename, std::string& content, std::string* problem) {
    return TryLoadPath(PathOf(filename), content, problem);
}

bool SaveFileManager::TryLoadPath(const fs::path& p, std::string& content, std::string* problem) {
    content.clear();
    std::error_code ec;
    if (!fs::exists(p, ec)) return false;
    if (auto text = engine::ReadFile(p, persistence::kMaxSaveBytes)) {
        content = std::move(*text);
    } else if (problem) {
        *problem = "the file cannot be read or is larger than 16 MiB";
    }
    return true;
}

void SaveFileManager::DeleteSaveFiles() {
    std::error_code ec;
    fs::remove_all(SavePath(), ec);
}

fs::path SaveFileManager::MoveAside(const std::string& filename, const std::string& utcStamp) {
    fs::path from = PathOf(filename);
    fs::path to = fs::path(SavePath()) / (filename + ".damaged-" + utcStamp);
    std::error_code ec;
    // Never over an earlier damaged copy: each one is kept for a look by hand.
    for (int n = 2; fs::exists(to, ec) && n < 1000; ++n) {
        to = fs::path(SavePath()) / (filename + ".damaged-" + utcStamp + "-" + std::to_string(n));
    }
    fs::rename(from, to, ec);
    if (ec) engine::Log::Errorf("cannot move the damaged save aside: {}", ec.message());
    return to;
}
