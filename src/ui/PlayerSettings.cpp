/*
 * Awake loads the stored choices. The setters change one, write it to the preference store if
 * there is one, and pass on what takes effect elsewhere. Sound ends up in the feedback volume;
 * language reaches the localization, the number separators and the texts already built. The
 * notation has no member here because NumberFormatter holds it. A language or notation change
 * raises the UI update event last, so subscribers rewrite their amounts with the new settings in
 * place.
 */
#include "ui/PlayerSettings.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "production/GameManager.h"
#include "engine/Feedback.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"

void PlayerSettings::Awake() {
    const engine::Preferences* prefs = scene().platform().prefs;
    if (!prefs) return;
    soundOn_ = prefs->GetInt(PreferenceKeys::soundOn, 1) != 0;
    // A stored value outside the range is pulled in, so 150 reads as 100 and ApplySound stays
    // between 0 and 1.
    volume_ = std::clamp(prefs->GetInt(PreferenceKeys::soundVolume, 100), 0, 100);
    keyboardHints_ = prefs->GetInt(PreferenceKeys::keyboardHints, 1) != 0;
    if (prefs->HasKey(PreferenceKeys::notation)) {
        const std::string name = prefs->GetString(PreferenceKeys::notation);
        if (auto n = NumberFormatter::ParseNotation(name)) {
            NumberFormatter::SetNotation(*n);
        } else {
            engine::Log::Warnf("preference notation \"{}\" is unknown; amounts keep the game's notation", name);
        }
    }
    language_ = prefs->GetString(PreferenceKeys::language);
    ApplySound();
    // Before any screen's first frame: the texts built so far are turned over once.
    ApplyLanguage();
}

// volume_ is left alone, so switching the sound back on returns to the earlier level.
void PlayerSettings::SetSoundOn(bool on) {
    soundOn_ = on;
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetInt(PreferenceKeys::soundOn, on ? 1 : 0);
    ApplySound();
}

void PlayerSettings::SetVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetInt(PreferenceKeys::soundVolume, volume_);
    ApplySound();
}

void PlayerSettings::SetLanguage(std::string code) {
    language_ = std::move(code);
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetString(PreferenceKeys::language, language_);
    ApplyLanguage();
    RefreshScreens();
}

void PlayerSettings::SetNotation(NumberFormatter::Notation notation) {
    NumberFormatter::SetNotation(notation);
    if (engine::Preferences* prefs = scene().platform().prefs) {
        // Stored by name; Awake reads it back through ParseNotation, so both functions must agree
        // on the names.
        prefs->SetString(PreferenceKeys::notation, NumberFormatter::NotationName(notation));
    }
    RefreshScreens();
}

void PlayerSettings::SetKeyboardHints(bool shown) {
    keyboardHints_ = shown;
    if (engine::Preferences* prefs = scene().platform().prefs) prefs->SetInt(PreferenceKeys::keyboardHints, shown ? 1 : 0);
}

// With sound on, volume 70 gives 0.7; with sound off the result is 0 whatever the volume.
void PlayerSettings::ApplySound() const { engine::Feedback::SetVolume(soundOn_ ? static_cast<float>(volume_) / 100.f : 0.f); }

void PlayerSettings::ApplyLanguage() {
    engine::Localization* loc = scene().platform().localization;
    if (!loc) {
        NumberFormatter::SetSeparators({});
        return;
    }
    const std::string want = language_.empty() ? engine::Localization::SystemLanguage() : language_;
    // Copied before SetLanguage, because RetranslateTexts needs the language the existing texts
    // were written in.
    const std::string was = loc->language();
    if (want != was) loc->SetLanguage(want);
    // The game may have started in this language already; the signs are the formatter's own.
    NumberFormatter::SetSeparators(NumberFormatter::ParseSeparators(loc->Translate(kDecimalSignTerm), loc->Translate(kGroupSignTerm)));
    if (want != was) RetranslateTexts(scene(), *loc, was);
}

void PlayerSettings::RetranslateTexts(engine::Scene& scene, const engine::Localization& loc, std::string_view from) {
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        for (const auto& c : o.components()) {
            auto* t = dynamic_cast<engine::Text*>(c.get());
            if (!t || t->text.empty()) continue;
            std::optional<std::string> now;
            if (t->ShowsTerm()) {
                now = loc.TranslateAgain(t->term, t->text, from);
                t->termText = *now;
            } else {
                // A text without a term is looked up by its shown wording, and one with no match
                // stays as it is.
                now = loc.Retranslate(t->text, from);
            }
            if (!now) continue;
            // Fitted from fitSize rather than the current fontSize, so shrinking for a long
            // wording does not carry over to the next language. It must run before the string is
            // moved away below.
            if (t->fitWidth > 0) t->fontSize = engine::FitFontSize(*now, t->fitWidth, t->fitSize, t->bold);
            t->text = std::move(*now);
        }
        for (const auto& child : o.children()) visit(*child);
    };
    for (const auto& root : scene.roots()) visit(*root);
}

void PlayerSettings::RefreshScreens() { GameManager::OnUpdateUiE.Raise(); }
