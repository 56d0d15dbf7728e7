/*
 * Exercises the log's two outputs besides normal logging: an in-memory capture and a file. Both
 * are state of the engine::Log namespace, not of an object, so each capture is stopped before its
 * lines are checked.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

using enginetest::TempFolder;
namespace Log = engine::Log;

TEST(Log, CaptureKeepsLevelAndTextUntilStopped) {
    Log::StartCapture();
    Log::Info("saved");
    Log::Warnf("key {} ignored", "x");
    Log::Error("broken");
    Log::StopCapture();
    Log::Info("after the stop");
    // Captured lines stay readable after the stop, as level, colon and text.
    EXPECT_EQ(Log::Captured(), (std::vector<std::string>{"info: saved", "warn: key x ignored", "error: broken"}));
    EXPECT_TRUE(Log::CapturedContains("ignored"));
    EXPECT_FALSE(Log::CapturedContains("after"));
    Log::StartCapture();
    EXPECT_TRUE(Log::Captured().empty()) << "a new capture starts empty";
    Log::StopCapture();
}

TEST(Log, FileSinkAppendsAndABadPathIsReported) {
    TempFolder tmp;
    const auto file = tmp / "beefarm.log";
    TempFolder::Write(file, "earlier run\n");
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("to the file");
    // Read back while the sink is still open, so a line must be in the file once the call returns.
    EXPECT_NE(TempFolder::Read(file).find("earlier run\n"), std::string::npos);
    EXPECT_NE(TempFolder::Read(file).find("info: to the file"), std::string::npos);

    Log::StartCapture();
    EXPECT_FALSE(Log::OpenFile(tmp.path));  // a folder is not a log file
    Log::StopCapture();
    EXPECT_TRUE(Log::CapturedContains("cannot open log file"));
    // The old file sink is kept when a new one cannot be opened.
    Log::Info("still here");
    EXPECT_NE(TempFolder::Read(file).find("still here"), std::string::npos);
}
