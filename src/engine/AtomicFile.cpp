#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {
namespace {

std::string Describe(std::string_view what, const std::filesystem::path& path, int err) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(err));
}

bool WriteAll(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Linux closes the descriptor even when close reports EINTR, so close is never retried.
int CloseFd(int fd) { return ::close(fd); }

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    auto fail = [&](std::string message, bool removeTmp) {
        if (removeTmp) ::unlink(tmp.c_str());
        if (error) *error = std::move(message);
        return false;
    };

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // The name may be taken by something we did not create (a folder); leave it alone.
        return fail(Describe("cannot create", tmp, errno), false);
    }
    int err = 0;
    if (!WriteAll(fd, bytes, err)) {
        CloseFd(fd);
        return fail(Describe("cannot write", tmp, err), true);
    }
    if (::fsync(fd) != 0) {
        err = errno;
        CloseFd(fd);
        return fail(Describe("cannot sync", tmp, err), true);
    }
    if (CloseFd(fd) != 0) return fail(Describe("cannot close", tmp, errno), true);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(Describe("cannot replace", path, errno), true);

    // The rename itself must reach the disk, or a power cut could bring back the old file.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // Some file systems cannot sync a folder (EINVAL); the data is written, so go on.
        if (::fsync(dir) != 0 && errno != EINVAL) {
            Log::Warn(Describe("cannot sync folder", folder, errno));
        }
        ::close(dir);
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Warn(Describe("cannot open", path, errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Warnf("cannot read {}: not a regular file", path.string());
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        Log::Warnf("cannot read {}: {} bytes, more than the {} allowed", path.string(),
                   static_cast<uint64_t>(st.st_size), maxBytes);
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // Read to the end rather than trusting the size: the file may change underneath.
    for (;;) {
        if (got == out.size()) {
            if (out.size() >= maxBytes) {
                char probe;
                ssize_t n = ::read(fd, &probe, 1);
                if (n == 0) break;
                if (n < 0 && errno == EINTR) continue;
                Log::Warnf("cannot read {}: grew past the {} bytes allowed", path.string(), maxBytes);
                ::close(fd);
                return std::nullopt;
            }
            out.resize(std::min(maxBytes, out.size() + 4096));
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Warn(Describe("cannot read", path, errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return out;
}

bool MoveFileAside(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path aside = path;
    aside += std::string(suffix);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error(Describe("cannot move aside", path, errno));
        return false;
    }
    Log::Warnf("kept the unusable {} as {}", path.filename().string(), aside.filename().string());
    return true;
}

}  // namespace engine
