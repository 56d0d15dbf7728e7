/*
 * Replaces, links, renames and reads whole files through POSIX calls. New bytes go to a ".tmp"
 * name in the target's folder, are synced, and only then renamed over the target, so an error
 * before the rename leaves the old file in place. Small wrappers around open, fsync, rename and
 * link first ask process-wide fault flags whether to fail, which lets a test drive the error
 * paths. The wrappers return -1 and leave the reason in errno, so callers must read or save it
 * before another system call; the public functions turn it into text or a log line.
 */
#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

const char* FileStepName(FileStep step) {
    switch (step) {
        case FileStep::Open: return "open";
        case FileStep::Write: return "write";
        case FileStep::Flush: return "flush";
        case FileStep::Link: return "link";
        case FileStep::Rename: return "rename";
        case FileStep::FolderFlush: return "folder flush";
    }
    // Reached only by a value outside the enum; leaving default out of the switch lets compilers
    // warn when a new step has no name.
    return "step";
}

namespace {

// These three arrays are indexed by the numeric value of FileStep, Open = 0 to FolderFlush = 5, so
// a new step needs a larger size here.
bool g_failNext[6] = {};
bool g_failAlways[6] = {};
int g_failError[6] = {};
bool g_noHardLinks = false;
void (*g_folderFlushed)() = nullptr;

// True (with errno set) when the seam says this step fails now.
bool Injected(FileStep step) {
    const int i = static_cast<int>(step);
    if (!g_failNext[i] && !g_failAlways[i]) return false;
    // The chosen error belongs to the one-shot fault only. With FailNext(Write, ENOSPC) and
    // FailAlways(Write) both set, the first write reports ENOSPC and later ones EIO, because the
    // one-shot state is used up below.
    errno = g_failNext[i] && g_failError[i] ? g_failError[i] : EIO;
    g_failNext[i] = false;
    g_failError[i] = 0;
    return true;
}

int OpenFile(const char* path, int flags, mode_t mode = 0) {
    if (Injected(FileStep::Open)) return -1;
    return ::open(path, flags, mode);
}
int SyncFd(int fd, FileStep step) {
    if (Injected(step)) return -1;
    return ::fsync(fd);
}
int RenameFile(const char* from, const char* to) {
    if (Injected(FileStep::Rename)) return -1;
    return ::rename(from, to);
}
// A new file `to` with the bytes of `from`, synced: the second name of a file system without
// hard links. -1 with errno set when it cannot be made; no partial `to` is left.
int CopyFile(const char* from, const char* to) {
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    // O_EXCL makes this fail with EEXIST when the name is taken, just as link() would, so callers
    // remove a leftover first.
    const int out = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        // close may overwrite errno, so the reason is saved across it and put back for the caller.
        const int err = errno;
        ::close(in);
        errno = err;
        return -1;
    }
    char buf[65536];
    int err = 0;
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        // write may accept fewer bytes than asked: of 65536 it might take 40000, and the next pass
        // sends the remaining 25536 from that offset.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                err = errno;
                break;
            }
            done += w;
        }
        // The break inside the write loop leaves only that loop; this one stops the reading too.
        if (err) break;
    }
    // The copy is about to be renamed over an existing file, so its bytes must be on disk before
    // it counts as made.
    if (!err && SyncFd(out, FileStep::Flush) != 0) err = errno;
    ::close(in);
    ::close(out);
    if (err) {
        ::unlink(to);
        errno = err;
        return -1;
    }
    return 0;
}

// A second name for a file: a hard link, or a copy where the file system has none (the
// browser's refuses link() outright).
int LinkFile(const char* from, const char* to) {
    // An injected link fault returns at once, whatever its error number, and never falls through
    // to the copy.
    if (Injected(FileStep::Link)) return -1;
    // The comma expression sets errno and yields -1, imitating a file system that refuses link(),
    // so the test below picks the copy.
    const int linked = g_noHardLinks ? (errno = EPERM, -1) : ::link(from, to);
    if (linked == 0) return 0;
    // These errors mean that a link is impossible here (unsupported, across file systems, or too
    // many links already), while a copy may still work. Others, such as a missing source or a name
    // already taken, go back to the caller.
    if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) return -1;
    return CopyFile(from, to);
}

// Takes the error number by value, so errno is read before the string building here can disturb
// it.
std::string Describe(std::string_view what, const std::filesystem::path& path, int err) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(err));
}

// Returns true only when every byte has been accepted; empty input succeeds without a write. The
// fault check runs once per call, not once per chunk.
bool WriteAll(int fd, std::string_view bytes, int& err) {
    if (Injected(FileStep::Write)) {
        err = errno;
        return false;
    }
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

namespace {

// Appends to the whole name instead of replacing the extension: "save.json" becomes
// "save.json.tmp". The result stays in the same folder, and so normally on the same file system,
// which rename requires.
std::filesystem::path WithSuffix(std::filesystem::path p, const char* suffix) {
    p += suffix;
    return p;
}

// Writes and syncs the temporary beside `path`; on failure it is gone again.
bool WriteTemp(const std::filesystem::path& tmp, std::string_view bytes, std::string& error) {
    // O_TRUNC lets a temporary left by an interrupted run be reused, with its old bytes dropped.
    const int fd = OpenFile(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        // The name may be taken by something we did not create (a folder); leave it alone.
        error = Describe("cannot create", tmp, errno);
        return false;
    }
    int err = 0;
    if (!WriteAll(fd, bytes, err)) {
        CloseFd(fd);
        ::unlink(tmp.c_str());
        error = Describe("cannot write", tmp, err);
        return false;
    }
    // Must come before the caller's rename. Otherwise the new name could reach the disk ahead of
    // the data, and a power cut could leave an empty or partial file under it.
    if (SyncFd(fd, FileStep::Flush) != 0) {
        err = errno;
        CloseFd(fd);
        ::unlink(tmp.c_str());
        error = Describe("cannot sync", tmp, err);
        return false;
    }
    // Some file systems report a delayed write error only at close, so a failure here also
    // discards the temporary.
    if (CloseFd(fd) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        error = Describe("cannot close", tmp, err);
        return false;
    }
    return true;
}

// The renames themselves must reach the disk, or a power cut could bring back the old file.
void SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    // A bare file name such as "save.json" has an empty parent path, which open would reject; its
    // folder is the current one.
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        // Some file systems cannot sync a folder (EINVAL); the data is written, so go on.
        if (SyncFd(dir, FileStep::FolderFlush) != 0 && errno != EINVAL) Log::Warn(Describe("cannot sync folder", folder, errno));
        ::close(dir);
    }
    if (g_folderFlushed) g_folderFlushed();
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path tmp = WithSuffix(path, ".tmp");
    std::string message;
    if (!WriteTemp(tmp, bytes, message)) {
        if (error) *error = std::move(message);
        return false;
    }
    if (RenameFile(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = Describe("cannot replace", path, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    // The c_str() calls select the wrapper taking C strings. Passing the paths themselves would
    // pick this same function again and recurse without end.
    if (RenameFile(from.c_str(), to.c_str()) == 0) {
        if (g_folderFlushed) g_folderFlushed();
        return true;
    }
    if (error) *error = Describe("cannot rename", from, errno);
    return false;
}

bool LinkOver(const std::filesystem::path& file, const std::filesystem::path& copy, std::string* error) {
    const std::filesystem::path tmp = WithSuffix(copy, ".tmp");
    ::unlink(tmp.c_str());
    // The link is made under a temporary name because link() cannot replace an existing file,
    // whereas rename can, in one step and without a moment when the copy is absent.
    if (LinkFile(file.c_str(), tmp.c_str()) != 0) {
        if (error) *error = Describe("cannot link", tmp, errno);
        return false;
    }
    if (RenameFile(tmp.c_str(), copy.c_str()) != 0) {
        if (error) *error = Describe("cannot rename over", copy, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (g_folderFlushed) g_folderFlushed();
    return true;
}

// Example: path holds A, previous holds B, and the new bytes are C. Success leaves C and A, and B
// is gone. If C cannot be renamed into place, A and B both stay as they were.
bool ReplaceFileKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                std::string_view bytes, std::string* error) {
    const std::filesystem::path tmp = WithSuffix(path, ".tmp");
    const std::filesystem::path keep = WithSuffix(previous, ".tmp");
    std::string message;
    if (!WriteTemp(tmp, bytes, message)) {
        if (error) *error = std::move(message);
        return false;
    }
    // The current file gets its second name before the new one takes its place, so that it is
    // never without a name; it becomes the previous version only once the new file is in.
    bool keeping = false;
    // On a first save there is no current file to keep, so whatever stands under previous is left
    // alone.
    if (::access(path.c_str(), F_OK) == 0) {
        ::unlink(keep.c_str());
        // Failing to keep the old version only logs a warning; saving the new bytes takes priority
        // and goes on.
        keeping = LinkFile(path.c_str(), keep.c_str()) == 0;
        if (!keeping) Log::Warn(Describe("cannot keep the previous version: link to", keep, errno));
    }
    if (RenameFile(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = Describe("cannot replace", path, errno);
        ::unlink(tmp.c_str());
        if (keeping) ::unlink(keep.c_str());
        return false;
    }
    // The new file is already in place by now, so a failure here costs only the update of previous
    // and the function still returns true.
    if (keeping && RenameFile(keep.c_str(), previous.c_str()) != 0) {
        Log::Warn(Describe("cannot keep the previous version: rename over", previous, errno));
        ::unlink(keep.c_str());
    }
    SyncFolder(path);
    return true;
}

ReadResult ReadFileResult(const std::filesystem::path& path, size_t maxBytes) {
    ReadResult r;
    const int fd = OpenFile(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            r.status = ReadResult::Status::Missing;
        } else {
            r.status = ReadResult::Status::Unreadable;
            r.error = Describe("cannot open", path, errno);
        }
        return r;
    }
    struct stat st {};
    // Opening a folder for reading succeeds on POSIX systems, so it is turned away here. Asking
    // the open descriptor, not the path, describes the very file that will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = ReadResult::Status::NotAFile;
        r.error = fmt::format("cannot read {}: not a regular file", path.string());
        ::close(fd);
        return r;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        r.status = ReadResult::Status::TooLarge;
        r.error = fmt::format("cannot read {}: {} bytes, more than the {} allowed", path.string(),
                              static_cast<uint64_t>(st.st_size), maxBytes);
        ::close(fd);
        return r;
    }
    std::string out;
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // Read to the end rather than trusting the size: the file may change underneath.
    for (;;) {
        // The buffer is full, which does not yet prove the end of the file. A 100-byte file under
        // a large limit grows the buffer to 4196, and the next read returns 0 and ends the loop.
        // An empty file takes the same route and gives Ok with empty text.
        if (got == out.size()) {
            if (out.size() >= maxBytes) {
                // At the limit the buffer may not grow, so one spare byte tells a file of exactly
                // maxBytes, which is accepted, from one that has become longer.
                char probe;
                ssize_t n = ::read(fd, &probe, 1);
                if (n == 0) break;
                if (n < 0 && errno == EINTR) continue;
                r.status = ReadResult::Status::TooLarge;
                r.error = fmt::format("cannot read {}: grew past the {} bytes allowed", path.string(), maxBytes);
                ::close(fd);
                return r;
            }
            out.resize(std::min(maxBytes, out.size() + 4096));
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = ReadResult::Status::Unreadable;
            r.error = Describe("cannot read", path, errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // Drops the unused tail left by growing the buffer, or by a file that shrank after its size
    // was taken.
    out.resize(got);
    r.status = ReadResult::Status::Ok;
    r.text = std::move(out);
    return r;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    ReadResult r = ReadFileResult(path, maxBytes);
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return.
    if (r.ok()) return std::move(r.text);
    if (r.status != ReadResult::Status::Missing) Log::Warn(r.error);
    return std::nullopt;
}

bool MoveFileAside(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path aside = path;
    aside += std::string(suffix);
    if (RenameFile(path.c_str(), aside.c_str()) != 0) {
        Log::Error(Describe("cannot move aside", path, errno));
        return false;
    }
    Log::Warnf("kept the unusable {} as {}", path.filename().string(), aside.filename().string());
    if (g_folderFlushed) g_folderFlushed();
    return true;
}

namespace FileFaults {
void FailNext(FileStep step, int error) {
    g_failNext[static_cast<int>(step)] = true;
    g_failError[static_cast<int>(step)] = error;
}
void FailAlways(FileStep step) { g_failAlways[static_cast<int>(step)] = true; }
// Also disarms one-shot faults that were never reached, so they cannot leak into the next test.
// The folder hook is not a fault and stays set.
void Clear() {
    for (bool& f : g_failNext) f = false;
    for (bool& f : g_failAlways) f = false;
    for (int& e : g_failError) e = 0;
    g_noHardLinks = false;
}
void NoHardLinks() { g_noHardLinks = true; }
}  // namespace FileFaults

void SetFolderFlushedHook(void (*hook)()) { g_folderFlushed = hook; }

}  // namespace engine
