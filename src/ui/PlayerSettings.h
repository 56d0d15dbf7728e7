// PlayerSettings: the player's choices kept in the preference store (sound, language, number
// notation, keyboard hints), applied when the game starts and whenever one changes. Lives on an
// object that is always active, so the choices hold before any screen is opened.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "ui/NumberFormatter.h"

namespace engine {
class Localization;
class Scene;
}  // namespace engine

class PlayerSettings : public engine::Component {
public:
    static constexpr int kVolumeStep = 10;
    // The terms whose texts are a language's decimal sign and digit-group sign.
    static constexpr const char* kDecimalSignTerm = "number_decimal_sign";
    static constexpr const char* kGroupSignTerm = "number_group_sign";

    void Awake() override;

    bool soundOn() const { return soundOn_; }
    int volume() const { return volume_; }  // 0..100
    // "" follows the system's language.
    const std::string& language() const { return language_; }
    NumberFormatter::Notation notation() const { return NumberFormatter::notation(); }
    bool keyboardHints() const { return keyboardHints_; }

    void SetSoundOn(bool on);
    void SetVolume(int percent);
    void SetLanguage(std::string code);
    void SetNotation(NumberFormatter::Notation notation);
    void SetKeyboardHints(bool shown);

    // Every text of the scene shown in language `from` (on open screens and closed ones), in
    // the current language. Texts made of values are rewritten by their own screens.
    static void RetranslateTexts(engine::Scene& scene, const engine::Localization& loc, std::string_view from);

private:
    void ApplySound() const;
    void ApplyLanguage();
    // Amounts and translated texts are written on the tick: write them now.
    static void RefreshScreens();

    bool soundOn_ = true;
    int volume_ = 100;
    std::string language_;
    bool keyboardHints_ = true;
};
