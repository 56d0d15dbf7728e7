// The window's place kept in the preference store between starts.
#include <gtest/gtest.h>

#include "../engine/TempFolder.h"
#include "game/WindowMemory.h"
#include "core/PreferenceKeys.h"

namespace {

TEST(WindowMemory, APlaceSurvivesARestartAndADamagedOneOpensFresh) {
    enginetest::TempFolder dir;
    const auto file = dir / "prefs.json";
    {
        engine::Preferences prefs(file);
        EXPECT_EQ(game::RememberedWindow(prefs), std::nullopt);
        game::RememberWindow(prefs, {{-1200, 30, 405, 720}, true});
    }
    engine::Preferences prefs(file);
    EXPECT_EQ(game::RememberedWindow(prefs), (engine::WindowPlace{{-1200, 30, 405, 720}, true}));

    // A size no window has, or a place missing a key, is no place.
    prefs.SetInt(PreferenceKeys::windowWidth, 0);
    EXPECT_EQ(game::RememberedWindow(prefs), std::nullopt);
    prefs.SetInt(PreferenceKeys::windowWidth, 405);
    prefs.SetString(PreferenceKeys::windowHeight, "tall");
    EXPECT_EQ(game::RememberedWindow(prefs), std::nullopt);
    prefs.DeleteKey(PreferenceKeys::windowHeight);
    EXPECT_EQ(game::RememberedWindow(prefs), std::nullopt);
}

}  // namespace
