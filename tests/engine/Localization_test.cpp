/*
 * Checks how terms become shown text: the chosen language is tried first, then English, then the
 * term itself. Texts are loaded from JSON strings or from a folder with one file per language, and
 * this must happen before they can be found. PluralTerm only chooses which term to look up, so its
 * result goes on through Translate and its fallbacks. The environment test changes variables of
 * the whole process and puts them back at its end.
 */
#include "engine/Localization.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Log.h"

using engine::Localization;
using enginetest::TempFolder;

TEST(Localization, FallsBackToEnglishThenToTheTerm) {
    Localization loc;
    ASSERT_TRUE(loc.LoadLanguage("en", R"({"Buy": "Buy", "Honey": "Honey"})"));
    ASSERT_TRUE(loc.LoadLanguage("de", R"({"Buy": "Kaufen"})"));
    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "Buy", "Kaufen"},
        {"de", "Honey", "Honey"},   // not in German: English
        {"de", "Prestige", "Prestige"},  // nowhere: the term
        {"en", "Buy", "Buy"},
        {"fr", "Buy", "Buy"},       // no French at all: English
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.term);
        // Choosing a language that was never loaded is allowed: with "fr" set, Buy still comes out
        // through English.
        loc.SetLanguage(c.language);
        EXPECT_EQ(loc.Translate(c.term), c.expected);
    }
}

TEST(Localization, LoadFolderSkipsBadFilesAndEntries) {
    TempFolder tmp;
    TempFolder::Write(tmp / "en.json", R"({"Buy": "Buy", "Count": 3})");
    TempFolder::Write(tmp / "de.json", R"({"Buy": "Kau)");
    TempFolder::Write(tmp / "fr.json", R"(["Acheter"])");
    TempFolder::Write(tmp / "notes.txt", "not a locale");
    Localization loc;
    engine::Log::StartCapture();
    // Only en.json counts: de.json breaks off inside a string, fr.json is an array where an object
    // is needed, and notes.txt is not a .json file. The bad Count entry costs en.json that entry
    // alone, not the whole file.
    EXPECT_EQ(loc.LoadFolder(tmp.path), 1u);
    engine::Log::StopCapture();
    EXPECT_EQ(loc.Languages(), std::vector<std::string>{"en"});
    EXPECT_TRUE(engine::Log::CapturedContains("locale de"));
    EXPECT_TRUE(engine::Log::CapturedContains("locale fr"));
    EXPECT_TRUE(engine::Log::CapturedContains("\"Count\""));
    loc.SetLanguage("de");
    EXPECT_EQ(loc.Translate("Buy"), "Buy");
    EXPECT_EQ(loc.Translate("Count"), "Count");

    EXPECT_EQ(Localization().LoadFolder(tmp / "missing"), 0u);
}

TEST(Localization, SystemLanguageFromTheEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The language is the part before the underscore, in lower case, so "FR_fr" gives "fr"; C and
    // POSIX name no language and give "en".
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, "FR_fr", "de_DE.UTF-8", "fr"},
        {"es", "fr_FR", "de_DE", "es"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {"POSIX", nullptr, "de_DE", "en"},  // the first one set decides
        {nullptr, nullptr, nullptr, "en"},
        {"", nullptr, "it_IT", "it"},       // an empty one counts as unset
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional keeps an unset variable apart from an empty one, and the string copy is needed
    // because setenv may invalidate the pointer getenv returned.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* v = std::getenv(names[i])) saved[i] = v;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(Localization::SystemLanguage(), c.expected);
    }
    for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}

TEST(Localization, PluralTermPicksTheFormForTheCount) {
    Localization loc;
    ASSERT_TRUE(loc.LoadLanguage("en", R"({"silos_one": "silo", "hives_other": "hives"})"));
    ASSERT_TRUE(loc.LoadLanguage("de", R"({"silos": "Silos", "silos_one": "Silo"})"));
    struct Case {
        const char* language;
        const char* term;
        long long count;
        const char* shown;
    };
    // Only a count of exactly 1 asks for the "_one" form: in German 1 gives silos_one and so Silo,
    // while 11 ends at the plain silos entry, Silos.
    const Case cases[] = {
        {"en", "silos", 1, "silo"},
        {"en", "silos", 0, "silos"},     // no "_other": the term
        {"en", "silos", 2, "silos"},
        {"en", "silos", -1, "silos"},
        {"de", "silos", 1, "Silo"},
        {"de", "silos", 11, "Silos"},
        {"de", "hives", 3, "hives"},     // only English has the form
        {"en", "hives", 1, "hives"},     // no "_one": the term
        {"de", "bees", 1, "bees"},       // no forms anywhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.term << " " << c.count);
        loc.SetLanguage(c.language);
        EXPECT_EQ(loc.Translate(loc.PluralTerm(c.term, c.count)), c.shown);
    }
}
