/*
 * Checks that integers and date ticks saved under string keys end up in a JSON file and can be
 * read back by another store opened on it. Loading happens in the constructor, so the tests of bad
 * input write their text first and wrap only the construction in a log capture. Each store works
 * in a TempFolder of its test, so no test sees another's file.
 */
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

using engine::KeyValueStore;
using enginetest::TempFolder;

TEST(KeyValueStore, ValuesSurviveARestart) {
    TempFolder tmp;
    engine::DataFolder data(tmp.path);
    // Above 2^53: would lose its last digits if it ever went through a double.
    const int64_t ticks = 638448932960000001;
    {
        KeyValueStore store(data);
        store.SaveDateTime("AdsTimer3", ticks);
        store.SaveInt("AdsTimer3Counter", 2);
        store.SaveInt("AdsTimer3Counter", 3);
        store.SaveInt("gone", 1);
        store.DeleteKey("gone");
    }
    KeyValueStore again(data);
    EXPECT_EQ(again.LoadDateTime("AdsTimer3"), ticks);
    EXPECT_EQ(again.LoadInt("AdsTimer3Counter"), 3);
    EXPECT_FALSE(again.KeyExists("gone"));
    EXPECT_EQ(again.LoadInt("missing", 9), 9);
}

TEST(KeyValueStore, AKeyHoldsOneKind) {
    TempFolder tmp;
    KeyValueStore store(tmp / "keyvalues.json");
    store.SaveInt("k", 5);
    // Reading a key as the kind it does not hold gives the caller's default, and saving it as
    // another kind replaces the old value rather than keeping both.
    EXPECT_EQ(store.LoadDateTime("k", -1), -1);
    store.SaveDateTime("k", 77);
    EXPECT_EQ(store.LoadInt("k", -1), -1);
    // The first store is still alive, so the save must have reached the file without waiting for
    // its destructor.
    EXPECT_EQ(KeyValueStore(tmp / "keyvalues.json").LoadDateTime("k"), 77);
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndDefaultsApply) {
    // The last is JSON, but nested past what can be walked without running out of stack.
    const std::string damaged[] = {"not json", "42", R"({"AdsTimer0": )",
                                   R"({"AdsTimer0": {"int": 1}, "x": )" + std::string(100000, '[') +
                                       std::string(100000, ']') + "}"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        TempFolder tmp;
        const auto file = tmp / "keyvalues.json";
        TempFolder::Write(file, text);
        engine::Log::StartCapture();
        KeyValueStore store(file);
        engine::Log::StopCapture();
        // The last text holds a well-formed AdsTimer0 entry ahead of the deep nesting, yet nothing
        // is salvaged from a damaged file.
        EXPECT_FALSE(store.KeyExists("AdsTimer0"));
        EXPECT_TRUE(engine::Log::CapturedContains("damaged"));
        EXPECT_EQ(TempFolder::Read(tmp / "keyvalues.json.damaged"), text);
    }
}

TEST(KeyValueStore, EntriesOfTheWrongShapeAreDropped) {
    TempFolder tmp;
    const auto file = tmp / "keyvalues.json";
    // The 3000000000 under c is past the 32-bit limit of 2147483647, and e is refused for naming
    // two kinds at once.
    TempFolder::Write(file, R"({"a": {"int": 1}, "b": 5, "c": {"int": 3000000000}, "d": {"dateTime": "x"},
                               "e": {"int": 1, "dateTime": 2}, "f": {"dateTime": 12}})");
    engine::Log::StartCapture();
    KeyValueStore store(file);
    engine::Log::StopCapture();
    EXPECT_EQ(store.LoadInt("a"), 1);
    EXPECT_EQ(store.LoadDateTime("f"), 12);
    for (const char* key : {"b", "c", "d", "e"}) {
        EXPECT_FALSE(store.KeyExists(key)) << key;
        EXPECT_TRUE(engine::Log::CapturedContains(std::string("\"") + key + "\"")) << key;
    }
}
