// SettingsScreen: the player's settings, opened from the statistics page: sound and its volume,
// language, how amounts are written, keyboard hints, and the save tools (export the save as one
// line of text, bring one back, go back to an earlier save). Bringing a save back asks first,
// and a text that is not a readable save changes nothing.
#pragma once

#include <filesystem>
#include <string>

#include "engine/GameObject.h"

class PlayerSettings;
class SaveManager;
namespace engine {
class Text;
}

class SettingsScreen : public engine::Component {
public:
    explicit SettingsScreen(PlayerSettings& settings) : settings_(&settings) {}

    engine::Ref<engine::Text> soundTxt;
    engine::Ref<engine::Text> volumeTxt;
    engine::Ref<engine::Text> languageTxt;
    engine::Ref<engine::Text> notationTxt;
    engine::Ref<engine::Text> hintsTxt;
    engine::Ref<engine::Text> messageTxt;  // what became of the last save tool used
    engine::Ref<engine::Text> confirmTxt;
    engine::ObjectHandle confirmRow;  // shown while an import waits for the player's yes
    engine::ObjectHandle toolsRow;    // the save tools, hidden while it waits
    engine::ObjectHandle statsPage;   // the page it opens over; it closes when that does

    void OnEnable() override;
    void Update(float dt) override;
    // A frame only once the page under it has gone.
    float IdleFor() const override;
    void Refresh();

    void ToggleSound();
    void VolumeDown();
    void VolumeUp();
    // System, English, German, and round again.
    void NextLanguage();
    // The game's, scientific, engineering, and round again.
    void NextNotation();
    void ToggleKeyboardHints();

    void ExportSave();
    void ImportFromClipboard();
    void ImportFromFile();
    // 0: the save before the last, 1: about an hour old, 2: about a day old, 3: the farm the
    // last import replaced.
    void RestoreBackup(int which);
    void ConfirmImport();
    void CancelImport();

    bool waitingForConfirmation() const { return !pending_.empty(); }

private:
    std::string T(const std::string& term) const;
    void Say(const std::string& term, const std::string& value = {});
    // Checks `text` and asks the player before anything changes; `keepAside`: the farm it
    // replaces is kept as its own file (a save from elsewhere), else only as the backup.
    void Offer(const std::string& text, const std::string& question, bool keepAside);
    void ShowConfirm(bool shown);
    SaveManager* Saves();
    std::filesystem::path DataFolder() const;

    PlayerSettings* settings_;
    std::string pending_;  // the save text waiting for a yes
    bool pendingKeepsAside_ = true;
};
