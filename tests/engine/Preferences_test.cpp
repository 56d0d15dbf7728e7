/*
 * Checks that stored values outlive the object that wrote them, and that a bad file or a failed
 * write does not take good values with it. Most checks write through one Preferences and read
 * through a second one on the same file, so that what is compared comes from disk and not from
 * memory. Files are prepared by hand where the loading itself is tested. Log capture is put around
 * the constructor or the setter that should complain, since loading and saving happen inside those
 * calls.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

using engine::Preferences;
using enginetest::TempFolder;

TEST(Preferences, ValuesSurviveARestart) {
    TempFolder tmp;
    engine::DataFolder data(tmp.path);
    {
        Preferences prefs(data);
        prefs.SetString("lastTick", "638448932960000000");
        prefs.SetInt("ButterflyCounter", 17);
        prefs.SetInt("adsRemoved", -1);
        prefs.SetInt("adsRemoved", 1);  // replaces
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        // No Save(): every change is already on disk.
    }
    Preferences again(data);
    EXPECT_EQ(again.GetString("lastTick"), "638448932960000000");
    EXPECT_EQ(again.GetInt("ButterflyCounter"), 17);
    EXPECT_EQ(again.GetInt("adsRemoved"), 1);
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST(Preferences, MissingKeysAndOtherKindsGiveTheDefault) {
    TempFolder tmp;
    Preferences prefs(tmp / "prefs.json");
    EXPECT_EQ(prefs.GetInt("ButterflyCounter"), 0);
    EXPECT_EQ(prefs.GetString("lastTick"), "");
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_FALSE(std::filesystem::exists(tmp / "prefs.json")) << "reading alone writes nothing";
    prefs.SetString("lastTick", "12");
    // The stored kind must match the getter: a mismatch gives the caller's default, while the key
    // still counts as present.
    EXPECT_EQ(prefs.GetInt("lastTick", -3), -3) << "a text is not silently read as a number";
    EXPECT_TRUE(prefs.HasKey("lastTick"));
}

// In order: an object cut short, an array where an object is needed, an empty file, and bytes that
// are not valid UTF-8. The first holds a readable counter, yet nothing is salvaged from it.
TEST(Preferences, DamagedFileIsMovedAsideAndDefaultsApply) {
    // The last is JSON, but nested past what can be walked without running out of stack.
    const std::string damaged[] = {"{\"ButterflyCounter\": 3", "[1, 2]", "", "\xff\xfe garbage",
                                   R"({"ButterflyCounter": 3, "x": )" + std::string(100000, '[') +
                                       std::string(100000, ']') + "}"};
    for (const std::string& text : damaged) {
        // Cut to 40 characters because the last text has 200000 brackets.
        SCOPED_TRACE(text.substr(0, 40));
        TempFolder tmp;
        const auto file = tmp / "prefs.json";
        TempFolder::Write(file, text);
        engine::Log::StartCapture();
        Preferences prefs(file);
        engine::Log::StopCapture();
        EXPECT_FALSE(prefs.HasKey("ButterflyCounter"));
        EXPECT_TRUE(engine::Log::CapturedContains("damaged"));
        EXPECT_EQ(TempFolder::Read(tmp / "prefs.json.damaged"), text) << "the bad file is kept for a look";
        // With the bad file moved away, the next change starts a new one under the usual name.
        prefs.SetInt("ButterflyCounter", 1);
        EXPECT_EQ(Preferences(file).GetInt("ButterflyCounter"), 1);
    }
}

TEST(Preferences, BadEntryIsDroppedOthersKept) {
    TempFolder tmp;
    const auto file = tmp / "prefs.json";
    // 9999999999 is above the 32-bit limit of 2147483647, 1.5 is not whole, and a list is neither
    // number nor text.
    TempFolder::Write(file, R"({"ok": 4, "big": 9999999999, "frac": 1.5, "list": [1], "name": "bee"})");
    engine::Log::StartCapture();
    Preferences prefs(file);
    engine::Log::StopCapture();
    EXPECT_EQ(prefs.GetInt("ok"), 4);
    EXPECT_EQ(prefs.GetString("name"), "bee");
    for (const char* key : {"big", "frac", "list"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_TRUE(engine::Log::CapturedContains("\"big\""));
    // A bad entry alone does not make the whole file count as damaged.
    EXPECT_FALSE(std::filesystem::exists(tmp / "prefs.json.damaged"));
}

TEST(Preferences, FailedWriteKeepsValuesAndTheOldFile) {
    TempFolder tmp;
    const auto file = tmp / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("ButterflyCounter", 1);
    std::filesystem::create_directory(tmp / "prefs.json.tmp");  // blocks the next write
    // A file inside keeps the directory from being removed the way an empty one could be.
    TempFolder::Write(tmp / "prefs.json.tmp" / "x", "");
    engine::Log::StartCapture();
    prefs.SetInt("ButterflyCounter", 2);
    engine::Log::StopCapture();
    EXPECT_TRUE(engine::Log::CapturedContains("not saved"));
    EXPECT_EQ(prefs.GetInt("ButterflyCounter"), 2);
    // Memory holds 2 while the disk still holds 1, until Save() below writes again.
    EXPECT_EQ(Preferences(file).GetInt("ButterflyCounter"), 1);

    std::filesystem::remove_all(tmp / "prefs.json.tmp");
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("ButterflyCounter"), 2);
}
