/*
 * Runs the settings controls and moves saves in and out of the game. Each settings button changes
 * PlayerSettings and calls Refresh, which rewrites all the labels from it. An import from the
 * clipboard or a file and the return to a backup meet in Offer, which checks the text, keeps it in
 * pending_ and asks the player. Only ConfirmImport replaces the farm; CancelImport, or opening the
 * screen anew, drops the pending text. Results and errors go through Say to one message label.
 */
#include "ui/SettingsScreen.h"

#include "production/GameManager.h"
#include "engine/Clipboard.h"
#include "engine/FileExchange.h"
#include "engine/DataFolder.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveTransfer.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/GeneratorUi.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/NumberFormatter.h"
#include "ui/PlayerSettings.h"

namespace {

// What a notation looks like, shown on its button: an example says more than a name.
constexpr double kSample = 12345678;

// "Saved as {0}." with "a.txt" gives "Saved as a.txt."; a text without the placeholder gets the
// value after a space, or stays as it is when the value is empty.
std::string WithValue(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    return at == std::string::npos ? (value.empty() ? text : text + " " + value) : text.replace(at, 3, value);
}

}  // namespace

void SettingsScreen::OnEnable() {
    // A question left open when the screen closed is not asked again.
    pending_.clear();
    // Also brings the tools row back, which an open question had hidden.
    ShowConfirm(false);
    if (engine::Text* t = messageTxt.Get()) t->text.clear();
    Refresh();
}

void SettingsScreen::Update(float) {
    // Over the statistics page only: a reward popup that closed the page closes this too.
    const engine::GameObject* page = statsPage.Get();
    if (page && !page->activeInHierarchy()) gameObject().SetActive(false);
}

// Returns 0 once the statistics page is gone, so that Update gets its turn to close this screen;
// until then there is nothing to wait for.
float SettingsScreen::IdleFor() const {
    const engine::GameObject* page = statsPage.Get();
    return page && !page->activeInHierarchy() ? 0.f : engine::kIdleForever;
}

std::string SettingsScreen::T(const std::string& term) const {
    const engine::Localization* loc = scene().platform().localization;
    // Without a localization the term itself is shown, which is why the terms are whole English
    // sentences or words.
    return loc ? loc->Translate(term) : term;
}

void SettingsScreen::Refresh() {
    // settings_ is used unchecked and OnEnable comes here, so it has to be set before the screen
    // is enabled.
    const PlayerSettings& s = *settings_;
    auto set = [](engine::Ref<engine::Text>& field, std::string text) {
        engine::Text* t = field.Get();
        if (!t) return;
        // A longer choice ("12,346 M (landesüblich)") takes a smaller font, as built labels do.
        if (t->fitWidth > 0) t->fontSize = engine::FitFontSize(text, t->fitWidth, t->fitSize, t->bold);
        t->text = std::move(text);
    };
    set(soundTxt, T(s.soundOn() ? "On" : "Off"));
    set(volumeTxt, std::to_string(s.volume()) + " %");
    // Each language by its own name, so a player lost in the other one still finds theirs.
    std::string language = s.language() == "de" ? "Deutsch" : s.language() == "en" ? "English" : T("As the system");
    set(languageTxt, std::move(language));
    // Each case formats the same sample number, so stepping through the notations shows only the
    // difference in style.
    switch (s.notation()) {
        case NumberFormatter::Notation::Idle: set(notationTxt, NumberFormatter::GameNotation(kSample)); break;
        // Named too: in a language that writes a point, it looks like the game's own.
        case NumberFormatter::Notation::Local: set(notationTxt, WithValue(T("{0} (local)"), NumberFormatter::LocalNotation(kSample))); break;
        case NumberFormatter::Notation::Scientific: set(notationTxt, NumberFormatter::Scientific(kSample)); break;
        case NumberFormatter::Notation::Engineering: set(notationTxt, NumberFormatter::Engineering(kSample)); break;
    }
    set(hintsTxt, T(s.keyboardHints() ? "Shown" : "Hidden"));
}

void SettingsScreen::ToggleSound() {
    settings_->SetSoundOn(!settings_->soundOn());
    Refresh();
}

void SettingsScreen::VolumeDown() {
    settings_->SetVolume(settings_->volume() - PlayerSettings::kVolumeStep);
    Refresh();
}

void SettingsScreen::VolumeUp() {
    // Turning it up is the player asking for sound.
    if (!settings_->soundOn()) settings_->SetSoundOn(true);
    settings_->SetVolume(settings_->volume() + PlayerSettings::kVolumeStep);
    Refresh();
}

void SettingsScreen::NextLanguage() {
    const std::string& now = settings_->language();
    // Goes from the system's language (the empty string) to English, to German and back to the
    // system's.
    settings_->SetLanguage(now.empty() ? "en" : now == "en" ? "de" : "");
    Refresh();
}

void SettingsScreen::NextNotation() {
    using N = NumberFormatter::Notation;
    const N now = settings_->notation();
    // The order is Idle, Local, Scientific, Engineering, then Idle again; a new notation has to be
    // added here and in the switch in Refresh.
    settings_->SetNotation(now == N::Idle ? N::Local : now == N::Local ? N::Scientific : now == N::Scientific ? N::Engineering : N::Idle);
    Refresh();
}

void SettingsScreen::ToggleKeyboardHints() {
    settings_->SetKeyboardHints(!settings_->keyboardHints());
    Refresh();
}

void SettingsScreen::Say(const std::string& term, const std::string& value) {
    // The sentence is translated before the value goes in, so translations must keep the {0} and
    // the value itself stays untranslated.
    if (engine::Text* t = messageTxt.Get()) t->text = WithValue(T(term), value);
}

SaveManager* SettingsScreen::Saves() {
    // The first save manager in the scene is used; the callers handle the case that there is none.
    const auto& managers = scene().Components<SaveManager>();
    return managers.empty() ? nullptr : managers.front();
}

std::filesystem::path SettingsScreen::DataFolder() const {
    const engine::DataFolder* data = scene().platform().data;
    // Without a data folder service, the folder that holds the save file is used for exports and
    // imports.
    return data ? data->root() : std::filesystem::path(SaveFileManager::SavePath()).parent_path();
}

void SettingsScreen::ExportSave() {
    SaveManager* saves = Saves();
    if (!saves) return;
    // The farm as it is this moment, not as it was at the last save.
    const std::string line = persistence::ExportLine(persistence::SerializeSavingData(saves->BuildSavingData()));
    // The platform may leave this function unset, which counts as not copied; the same goes for
    // the hand-over below.
    const bool copied = engine::Clipboard::setText && engine::Clipboard::setText(line);
    std::string error;
    const bool written = persistence::WriteExportFile(DataFolder(), line, &error);
    // Where the game's folder is out of the player's reach (a browser), the file is handed over.
    const bool handed = engine::FileExchange::offer && engine::FileExchange::offer(persistence::kExportFileName, line);
    engine::Log::Infof("save exported ({} characters): clipboard {}, file {}, handed over {}", line.size(), copied ? "yes" : "no",
                       written ? "yes" : "no", handed ? "yes" : "no");
    // All three ways have been tried by now; the message names the best result. A hand-over comes
    // first, even if the clipboard worked too, and the error text appears only when no file was
    // written or handed over.
    if (handed) {
        Say("Your save was downloaded as {0}.", persistence::kExportFileName);
    } else if (copied && written) {
        Say("Your save is on the clipboard and in {0} in the game's folder.", persistence::kExportFileName);
    } else if (written) {
        Say("Your save is in {0} in the game's folder.", persistence::kExportFileName);
    } else if (copied) {
        Say("Your save is on the clipboard; the file could not be written: {0}", error);
    } else {
        Say("The save could not be exported: {0}", error);
    }
}

void SettingsScreen::ImportFromClipboard() {
    std::optional<std::string> text = engine::Clipboard::getText ? engine::Clipboard::getText() : std::nullopt;
    // A missing clipboard function, no text and an empty text all end in the same message.
    if (!text || text->empty()) {
        Say("The clipboard holds no save.");
        return;
    }
    Offer(*text, "Replace your farm with the save from the clipboard?", true);
}

void SettingsScreen::ImportFromFile() {
    if (engine::FileExchange::pick) {
        // The choice may come back after this screen is gone, so the callback holds a Ref and
        // checks it instead of keeping the bare pointer.
        engine::Ref<SettingsScreen> self(this);
        const bool opened = engine::FileExchange::pick([self](std::optional<std::string> text) mutable {
            SettingsScreen* screen = self.Get();
            if (!screen) return;
            if (!text || text->empty()) {
                screen->Say("No file was chosen.");
                return;
            }
            screen->Offer(*text, "Replace your farm with the save from the file?", true);
        });
        // The answer now comes through the callback. With no picker, or one that did not open, the
        // export file in the game's folder is read instead.
        if (opened) return;
    }
    std::string why, detail;
    std::optional<std::string> text = persistence::ReadExportFile(DataFolder(), &why, &detail);
    if (!text) {
        Say(why, detail);
        return;
    }
    Offer(*text, "Replace your farm with the save from the file?", true);
}

void SettingsScreen::RestoreBackup(int which) {
    std::vector<std::filesystem::path> saves = SaveFileManager::Backups(SaveManager::kFileName);
    // The farm set aside by an import goes behind the backups. The questions below are matched by
    // position, so this relies on three backups: 0 to 2 are those and 3 is the farm before the
    // import.
    saves.push_back(SaveFileManager::BeforeImportOf(SaveManager::kFileName));
    if (which < 0 || static_cast<size_t>(which) >= saves.size()) return;
    const engine::ReadResult r = SaveFileManager::Read(saves[static_cast<size_t>(which)]);
    // A backup that has not been made yet, or cannot be read, ends here before any question is
    // asked.
    if (!r.ok()) {
        Say("There is no such earlier save yet.");
        return;
    }
    static const char* const kQuestions[] = {"Go back to the save before the last one?", "Go back to the save of about an hour ago?",
                                              "Go back to the save of about a day ago?", "Go back to the farm you had before the import?"};
    // Back to the farm before the import, the imported one takes its place there: either can
    // be had again.
    Offer(r.text, kQuestions[which], which == 3);
}

void SettingsScreen::Offer(const std::string& text, const std::string& question, bool keepAside) {
    std::string why;
    // Checked before the player is asked, so a text that is no save gives its reason and opens no
    // question.
    std::optional<std::string> save = persistence::SaveTextOf(text, why);
    if (!save) {
        Say(why);
        return;
    }
    pending_ = std::move(*save);
    // Kept with the text because the choice is needed only in ConfirmImport: true sets the present
    // farm aside in its own file, false keeps it as the latest backup.
    pendingKeepsAside_ = keepAside;
    if (engine::Text* t = confirmTxt.Get()) t->text = T(question);
    if (engine::Text* t = messageTxt.Get()) t->text.clear();
    ShowConfirm(true);
}

void SettingsScreen::ConfirmImport() {
    if (pending_.empty()) return;
    const std::string text = std::move(pending_);
    // Emptied before the import runs, so a second confirmation finds nothing to do; a moved-from
    // string is not certain to be empty, hence the explicit clear.
    pending_.clear();
    ShowConfirm(false);
    SaveManager* saves = Saves();
    std::string why, detail;
    const auto replaced = pendingKeepsAside_ ? persistence::Replaced::KeptAside : persistence::Replaced::AsBackup;
    if (!saves || !persistence::ImportIntoGame(*saves, text, why, &detail, replaced)) {
        // The reason is still empty when there was no save manager, and then the general message
        // is used.
        Say(why.empty() ? "The save could not be loaded." : why, detail);
        return;
    }
    // Everything worked out from the records (rates, pumps, stocks, the farm) follows them now.
    GeneratorUi::OnBuyGeneratorE.Raise();
    HoneyPumpPanelUi::OnUpdateHoneypumpE.Raise();
    BeeStockPanelUi::OnBuyBeestockUiE.Raise();
    // Raised after the three panel events, so that listeners refresh once those have been handled.
    GameManager::OnUpdateUiE.Raise();
    if (replaced == persistence::Replaced::KeptAside) {
        const std::filesystem::path aside = SaveFileManager::BeforeImportOf(SaveManager::kFileName);
        // Shows only the last folder and the file name, for example "saves/old.json" for
        // "/data/saves/old.json".
        Say("The save was loaded. The farm you had is kept in {0} in the game's folder.",
            (aside.parent_path().filename() / aside.filename()).string());
    } else {
        Say("The save was loaded. The farm you had is kept as the save before the last one.");
    }
}

void SettingsScreen::CancelImport() {
    pending_.clear();
    ShowConfirm(false);
    Say("Nothing was changed.");
}

// The two rows take turns: while the question is up the tools are hidden, and any answer brings
// them back.
void SettingsScreen::ShowConfirm(bool shown) {
    if (engine::GameObject* o = confirmRow.Get()) o->SetActive(shown);
    if (engine::GameObject* o = toolsRow.Get()) o->SetActive(!shown);
}
