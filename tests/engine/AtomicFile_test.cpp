/*
 * Checks that writing a file either puts the whole new content in place or leaves the old file as
 * it was, with no temporary left over. The failures are provoked for real: a folder sits on a
 * needed name, a size limit cuts the write short, or the folder is read-only. Each test works in a
 * temporary folder of its own. The size limit, the signal handling, the log capture, the simulated
 * faults and the flush hook belong to the whole process, so a test that changes one has to put it
 * back.
 */
#include "engine/AtomicFile.h"

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Log.h"

using enginetest::TempFolder;

namespace {

bool NoTempLeft(const std::filesystem::path& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        // Folders are passed over because one test puts a folder under the temporary's name
        // itself.
        if (e.path().extension() == ".tmp" && !e.is_directory()) return false;
    }
    return true;
}

}  // namespace

TEST(AtomicFile, ReplacesTheWholeFile) {
    TempFolder tmp;
    const auto file = tmp / "data.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string(10'000, 'a')));
    // Much shorter than the first content, so a write over the old bytes would leave a tail of
    // them behind.
    ASSERT_TRUE(engine::WriteFileAtomic(file, "short"));
    EXPECT_EQ(engine::ReadFile(file, 1 << 20), "short");
    EXPECT_TRUE(NoTempLeft(tmp.path));
}

// Each case breaks one step of the write; the old file must come through untouched.
TEST(AtomicFile, FailedWriteLeavesTheOldFile) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> sabotage;
        std::function<void()> undo;
    };
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const Case cases[] = {
        // The temporary's name is taken by a folder: the temp cannot be created.
        {"temp name taken",
         [](const auto& file) {
             std::filesystem::create_directory(file.string() + ".tmp");
             // With a file inside, the folder cannot be cleared away by a plain remove.
             TempFolder::Write(file.string() + ".tmp/keep", "x");
         },
         [] {}},
        // The disk fills up halfway through (a file-size limit, which holds for root too).
        {"disk full midway",
         [](const auto&) {
             // Passing the size limit raises SIGXFSZ, which ends the process by default; when it
             // is ignored, the write returns an error instead.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit drops, to 4096 bytes, so it can be raised again. The 100,000
             // bytes written below run into it partway.
             rlimit small{4096, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [&oldLimit] {
             setrlimit(RLIMIT_FSIZE, &oldLimit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const auto file = tmp / "prefs.json";
        ASSERT_TRUE(engine::WriteFileAtomic(file, "old contents"));
        c.sabotage(file);
        std::string error;
        const bool ok = engine::WriteFileAtomic(file, std::string(100'000, 'n'), &error);
        // Undone before the checks, as the limit would also hold for anything the test program
        // itself writes.
        c.undo();
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("prefs.json"), std::string::npos) << error;
        EXPECT_EQ(TempFolder::Read(file), "old contents");
        EXPECT_TRUE(NoTempLeft(tmp.path));
    }
}

TEST(AtomicFile, FailedRenameRemovesTheTemporary) {
    TempFolder tmp;
    // A non-empty folder where the file should go cannot be replaced by a rename.
    const auto target = tmp / "saveData";
    std::filesystem::create_directory(target);
    TempFolder::Write(target / "inside", "keep");
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomic(target, "new", &error));
    // This message shows that the write got as far as the rename, so a finished temporary was
    // there to clean up.
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(TempFolder::Read(target / "inside"), "keep");
    EXPECT_TRUE(NoTempLeft(tmp.path));
}

TEST(AtomicFile, UnwritableFolderFails) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder tmp;
    const auto file = tmp / "prefs.json";
    ASSERT_TRUE(engine::WriteFileAtomic(file, "old"));
    // The folder can be read and entered but takes no new names. The file's own permissions are
    // unchanged.
    std::filesystem::permissions(tmp.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(engine::WriteFileAtomic(file, "new"));
    // Given back before the checks, so the folder can be changed again whatever they find.
    std::filesystem::permissions(tmp.path, std::filesystem::perms::owner_all);
    EXPECT_EQ(TempFolder::Read(file), "old");
    EXPECT_TRUE(NoTempLeft(tmp.path));
}

TEST(AtomicFile, ReadFileRefusesMissingAndOversizedFiles) {
    TempFolder tmp;
    engine::Log::StartCapture();
    EXPECT_EQ(engine::ReadFile(tmp / "missing", 100), std::nullopt);
    EXPECT_TRUE(engine::Log::Captured().empty()) << "a missing file is a first launch, not a problem";

    TempFolder::Write(tmp / "big", std::string(101, 'b'));
    EXPECT_EQ(engine::ReadFile(tmp / "big", 100), std::nullopt);
    EXPECT_TRUE(engine::Log::CapturedContains("big"));
    // The limit is inclusive: 101 bytes pass at 101 and are refused at 100.
    EXPECT_EQ(engine::ReadFile(tmp / "big", 101)->size(), 101u);

    TempFolder::Write(tmp / "empty", "");
    // An empty file gives an empty string, which callers can tell from the nullopt of a missing
    // one.
    EXPECT_EQ(engine::ReadFile(tmp / "empty", 100), "");
    engine::Log::StopCapture();
}

// The browser's file system has no hard links: the previous version and the second names are
// copies there, and every change still reaches the folder's flush.
TEST(AtomicFile, WithoutHardLinksSecondNamesAreCopies) {
    TempFolder tmp;
    const auto file = tmp / "save";
    const auto previous = tmp / "save.bak";
    const auto older = tmp / "save.hour";
    // Static so that the hook can count without capturing anything; set to 0 again below in case
    // the test is repeated in one process.
    static int flushes = 0;
    flushes = 0;
    engine::SetFolderFlushedHook([] { ++flushes; });
    engine::FileFaults::NoHardLinks();
    ASSERT_TRUE(engine::ReplaceFileKeepingPrevious(file, previous, "one"));
    ASSERT_TRUE(engine::ReplaceFileKeepingPrevious(file, previous, "two"));
    EXPECT_EQ(engine::ReadFile(previous, 100), "one");
    ASSERT_TRUE(engine::LinkOver(file, older));
    ASSERT_TRUE(engine::ReplaceFileKeepingPrevious(file, previous, "three"));
    EXPECT_EQ(engine::ReadFile(file, 100), "three");
    EXPECT_EQ(engine::ReadFile(previous, 100), "two");
    // The second name was made while the file held "two", and the later replace must not change
    // it.
    EXPECT_EQ(engine::ReadFile(older, 100), "two");
    EXPECT_TRUE(NoTempLeft(tmp.path));
    EXPECT_EQ(flushes, 4) << "three replaces and a second name";
    engine::FileFaults::Clear();
    engine::SetFolderFlushedHook(nullptr);
}
