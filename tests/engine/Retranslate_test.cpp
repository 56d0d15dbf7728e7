#include <gtest/gtest.h>

#include "engine/Localization.h"

namespace {

// Texts on screen when the player switches languages: each becomes the same term in the new one.
TEST(Localization, RetranslatesTextsAlreadyShown) {
    engine::Localization loc;
    ASSERT_TRUE(loc.LoadLanguage("en", R"({"gen_buy": "Buy", "gen_locked": "Unlocks after {0} upgrades"})"));
    ASSERT_TRUE(loc.LoadLanguage("de", R"({"gen_buy": "Kaufen", "gen_locked": "Frei nach {0} Käufen",
                                           "Settings": "Einstellungen", "Slot {0}": "Platz {0}"})"));
    loc.SetLanguage("de");
    struct Case {
        const char* shown;
        const char* from;
        const char* now;  // nullptr: not a text of `from`
    };
    const Case cases[] = {
        {"Buy", "en", "Kaufen"},                        // a keyed term
        {"Settings", "en", "Einstellungen"},            // an English text is its own term
        {"Slot 3", "en", "Platz 3"},                    // a value carried over
        {"Unlocks after 12 upgrades", "en", "Frei nach 12 Käufen"},
        {"Slot ", "en", nullptr},                       // the value may not be empty
        {"1.235 K", "en", nullptr},                     // an amount
        {"Kaufen", "en", nullptr},                      // not what English showed
    };
    for (const Case& c : cases) {
        const auto got = loc.Retranslate(c.shown, c.from);
        if (c.now) {
            EXPECT_EQ(got.value_or("<none>"), c.now) << c.shown;
        } else {
            EXPECT_FALSE(got.has_value()) << c.shown;
        }
    }
    // And back again.
    loc.SetLanguage("en");
    EXPECT_EQ(loc.Retranslate("Platz 4", "de").value_or(""), "Slot 4");
    EXPECT_EQ(loc.Retranslate("Einstellungen", "de").value_or(""), "Settings");
}

}  // namespace
