// DataFolderLock: one running copy per data folder. Two copies writing the same files would
// silently overwrite each other's saves, so the second one must learn at start that the folder
// is taken. On the desktop it is an advisory lock on a file in the folder, which the system
// drops with the process: a crashed copy never leaves the folder blocked.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "beefarm.lock";

    enum class Status {
        Held,    // this copy has the folder
        InUse,   // another copy has it: do not touch the folder
        Failed,  // no lock could be taken (a read-only folder, no lock support); run unguarded
    };
    struct Result {
        Status status = Status::Failed;
        std::string message;  // for InUse and Failed: what is wrong, naming the folder
        bool held() const { return status == Status::Held; }
    };

    explicit DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether another copy holds `folder` now. Creates nothing: for a copy that only reads it.
    static bool InUse(const std::filesystem::path& folder);

    // Takes the folder for this copy, without waiting. Asking again while held is a no-op.
    Result Acquire();
    void Release();
    bool held() const { return handle_ >= 0; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int handle_ = -1;
};

}  // namespace engine
