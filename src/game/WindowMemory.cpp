/*
 * Keeps the window's rectangle and fullscreen flag as separate integer preferences. Reading checks
 * them before handing out a place, and writing goes through that same check first, so an
 * incomplete or out-of-range stored place counts as different and gets replaced.
 */
#include "game/WindowMemory.h"

#include "engine/Log.h"
#include "core/PreferenceKeys.h"

namespace game {

std::optional<engine::WindowPlace> RememberedWindow(const engine::Preferences& prefs) {
    namespace K = PreferenceKeys;
    if (!prefs.HasKey(K::windowWidth) || !prefs.HasKey(K::windowHeight) || !prefs.HasKey(K::windowX) ||
        !prefs.HasKey(K::windowY))
        return std::nullopt;
    engine::WindowPlace place;
    place.rect = {prefs.GetInt(K::windowX), prefs.GetInt(K::windowY), prefs.GetInt(K::windowWidth),
                  prefs.GetInt(K::windowHeight)};
    // Not among the keys required above; any value other than 1 reads as windowed.
    place.fullscreen = prefs.GetInt(K::windowFullscreen) == 1;
    // Far beyond any display: a damaged store, not a place.
    constexpr int kLimit = 1 << 20;
    // A position may be negative, as on a display left of the main one, but a width or height of 0
    // is refused.
    if (place.rect.w <= 0 || place.rect.h <= 0 || place.rect.w > kLimit || place.rect.h > kLimit ||
        place.rect.x < -kLimit || place.rect.x > kLimit || place.rect.y < -kLimit || place.rect.y > kLimit) {
        engine::Log::Warnf("the remembered window place {}x{} at {},{} is not one; the window opens fresh",
                           place.rect.w, place.rect.h, place.rect.x, place.rect.y);
        return std::nullopt;
    }
    return place;
}

void RememberWindow(engine::Preferences& prefs, const engine::WindowPlace& place) {
    namespace K = PreferenceKeys;
    // An empty result equals no place, so the first save always goes through.
    if (RememberedWindow(prefs) == place) return;  // every Set writes the file
    prefs.SetInt(K::windowX, place.rect.x);
    prefs.SetInt(K::windowY, place.rect.y);
    prefs.SetInt(K::windowWidth, place.rect.w);
    prefs.SetInt(K::windowHeight, place.rect.h);
    prefs.SetInt(K::windowFullscreen, place.fullscreen ? 1 : 0);
}

}  // namespace game
