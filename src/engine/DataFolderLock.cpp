#include "engine/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

// In the browser every tab of the game shares one folder, and no lock on a file reaches another
// tab: the page takes a Web Lock (navigator.locks) before the game starts and says here whether
// it got it (1), another tab has it (0), or the browser has no such locks (-1).
EM_JS(int, beefarm_js_lock_state, (), { return Module.beefarmLock === undefined ? -1 : (Module.beefarmLock ? 1 : 0); });

DataFolderLock::Result DataFolderLock::Acquire() {
    if (held()) return {Status::Held, {}};
    switch (beefarm_js_lock_state()) {
        case 1: handle_ = 0; return {Status::Held, {}};
        case 0: return {Status::InUse, fmt::format("{} is in use by another tab", folder_.string())};
        default: return {Status::Failed, "this browser has no Web Locks to keep a second tab off the farm"};
    }
}

// The page's lock lasts as long as the page.
void DataFolderLock::Release() { handle_ = -1; }

#else

DataFolderLock::Result DataFolderLock::Acquire() {
    if (held()) return {Status::Held, {}};
    const std::filesystem::path file = folder_ / kFileName;
    // Opening creates the file but never changes one that is there: a second copy leaves the
    // folder exactly as it found it. Not inherited by programs this one starts.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return {Status::Failed, fmt::format("cannot open the lock file {}: {}", file.string(), std::strerror(errno))};
    // flock, not fcntl: an fcntl lock is per process and is dropped by closing any descriptor
    // of the file, so a second lock in this process (or a stray close) would not see it.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EINTR) continue;
        ::close(fd);
        if (err == EWOULDBLOCK) return {Status::InUse, fmt::format("{} is in use by another process", folder_.string())};
        return {Status::Failed, fmt::format("cannot lock {}: {}", file.string(), std::strerror(err))};
    }
    handle_ = fd;
    return {Status::Held, {}};
}

bool DataFolderLock::InUse(const std::filesystem::path& folder) {
    const int fd = ::open((folder / kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;  // no lock file: no copy has ever held the folder
    int rc;
    while ((rc = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const bool taken = rc != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return taken;
}

void DataFolderLock::Release() {
    if (handle_ < 0) return;
    // Closing drops the lock. The file stays: removed, a copy that had just opened it would lock
    // a file no longer in the folder while the next one locks a new file.
    ::close(handle_);
    handle_ = -1;
}

#endif

}  // namespace engine
