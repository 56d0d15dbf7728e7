#include "game/Game.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/FarmScene.h"
#include "core/PreferenceKeys.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveManager.h"

namespace game {

namespace fs = std::filesystem;

std::vector<fs::path> ContentSearchPath() {
    std::vector<fs::path> dirs;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path bin = exe.parent_path();
        dirs.push_back(bin / "content");
        dirs.push_back(bin.parent_path() / "content");
#ifdef BEEFARM_INSTALLED_CONTENT  // not in the browser, whose content is packed at /content
        dirs.push_back((bin / BEEFARM_INSTALLED_CONTENT).lexically_normal());  // installed
#endif
    }
#ifdef BEEFARM_CONTENT_DIR
    dirs.push_back(BEEFARM_CONTENT_DIR);  // development builds: the source tree they were built from
#endif
    return dirs;
}

fs::path FindContentDir() {
    std::error_code ec;
    for (const fs::path& dir : ContentSearchPath()) {
        // Passing the error code makes an absent or unreadable folder count as no match instead of
        // throwing.
        if (fs::is_regular_file(dir / "farm.json", ec)) return dir;
    }
    return {};
}

std::string ContentNotFound(const std::vector<fs::path>& lookedIn) {
    std::string text = "no content folder (with farm.json) found; looked in:";
    for (const fs::path& dir : lookedIn) text += "\n  " + dir.string();
    return text + "\nname one with --content DIR";
}

Game::Game(GameOptions options)
    : options_(std::move(options)),
      data_(options_.dataDir ? engine::DataFolder(*options_.dataDir) : engine::DataFolder()),
      lock_(data_.root()),
      random_(options_.seed) {
    if (options_.contentDir.empty()) options_.contentDir = FindContentDir();
    if (options_.fixedClock) {
        clockStart_ = std::clamp(options_.nowTicks ? *options_.nowTicks : clock_.UtcNowTicks(), kClockFirstTick, kClockLastTick);
        clock_.SetFixed(clockStart_);
    }
}

Game::~Game() {
    Quit();
    scene_.reset();  // components go before the records and services they point at
}

bool Game::Init(std::string& error) {
    std::error_code ec;
    if (options_.contentDir.empty() || !fs::is_regular_file(options_.contentDir / "farm.json", ec)) {
        error = ContentNotFound(options_.contentDir.empty() ? ContentSearchPath() : std::vector<fs::path>{options_.contentDir});
        return false;
    }
    if (!data_.Ensure()) {
        error = "cannot create the data folder " + data_.root().string();
        return false;
    }
    // Before any file of the folder is opened: a second copy would write over the first one's
    // saves, preferences and log.
    const engine::DataFolderLock::Result lock = lock_.Acquire();
    if (lock.status == engine::DataFolderLock::Status::InUse) {
        folderInUse_ = true;
        // The player's language is in the preferences, which stay closed: the system's it is.
        localization_.LoadFolder(options_.contentDir / "locale");
        localization_.SetLanguage(engine::Localization::SystemLanguage());
        const std::string text =
            localization_.Translate("Your farm is open in another copy of Bee Farm. Close that copy, then start again.");
        error = text + " (" + data_.root().string() + ")";
        return false;
    }
    engine::Log::OpenFile(data_.Path("beefarm.log"));
    if (!lock.held()) engine::Log::Warnf("{}; a second copy of the game on this folder would not be stopped", lock.message);
    prefs_ = std::make_unique<engine::Preferences>(data_);
    if (!options_.keyboardHints && !prefs_->HasKey(PreferenceKeys::keyboardHints)) prefs_->SetInt(PreferenceKeys::keyboardHints, 0);
    keyValues_ = std::make_unique<engine::KeyValueStore>(data_);
    localization_.LoadFolder(options_.contentDir / "locale");
    // The player's chosen language before anything is built: labels are fitted to their texts
    // as the screens are made.
    const std::string chosen = prefs_->GetString(PreferenceKeys::language);
    localization_.SetLanguage(chosen.empty() ? engine::Localization::SystemLanguage() : chosen);

    engine::Platform platform;
    platform.data = &data_;
    platform.clock = &clock_;
    platform.random = &random_;
    platform.prefs = prefs_.get();
    platform.keyValues = keyValues_.get();
    platform.localization = &localization_;
    platform.feedback = &feedback_;
    platform.ads = &ads_;
    scene_ = std::make_unique<engine::Scene>(platform);

    if (!LoadGameContext(context_, options_.contentDir / "farm.json", error)) return false;
    SaveFileManager::SetDataFolder(data_.root());
    // Screen layouts are applied every frame, so what components read of rectangles is current.
    scene_->System<engine::UiLayout>();
    BuildFarmScene(*scene_, context_);
    scene_->Begin();
    return true;
}

void Game::MoveFixedClock(double seconds) {
    // A NaN would stay in the running sum for good. Infinities may pass: they land on an end of
    // the calendar, and the sum is then reset.
    if (std::isnan(seconds)) return;
    clockSeconds_ += seconds;
    // Stops at the ends of the calendar: past them the ticks would overflow, and a wrapped,
    // negative time would be saved as the last time played.
    const double offset = clockSeconds_ * engine::Clock::kTicksPerSecond;
    // The limits are compared in double before anything is converted, since rounding a value
    // outside the int64 range gives no defined result.
    int64_t ticks;
    if (offset <= static_cast<double>(kClockFirstTick - clockStart_)) {
        ticks = kClockFirstTick;
    } else if (offset >= static_cast<double>(kClockLastTick - clockStart_)) {
        ticks = kClockLastTick;
    } else {
        // Inside the calendar the offset fits an int64; rounding may step a tick past an end.
        ticks = std::clamp(clockStart_ + static_cast<int64_t>(std::llround(offset)), kClockFirstTick, kClockLastTick);
    }
    if (ticks == kClockFirstTick || ticks == kClockLastTick) {
        // Moves from an end count from that end, exactly.
        clockStart_ = ticks;
        // Dropping the overshoot matters for the way back: after running 1000 s past the end, a
        // move of -1 s leaves the end at once instead of first working off the 1000 s.
        clockSeconds_ = 0;
    }
    clock_.SetFixed(ticks);
}

void Game::RunFrame(double dt) {
    if (options_.fixedClock) MoveFixedClock(dt);
    if (!focused_ || quit_) return;
    scene_->Frame(static_cast<float>(dt));
    CheckFault();
}

void Game::CheckFault() {
    if (failed_ || !scene_ || !scene_->fault()) return;
    failed_ = true;
    const engine::SceneFault& f = *scene_->fault();
    engine::Log::Errorf("the game stopped after an exception in {}: {}; saving and quitting", f.where, f.what);
    // Save stands left of the ||, so each save manager is called even after one has succeeded; a
    // single success is enough for FaultMessage to report the farm as saved.
    for (SaveManager* save : scene_->Components<SaveManager>()) savedAfterFault_ = save->Save() || savedAfterFault_;
    Quit();
}

std::string Game::FaultMessage() const {
    const engine::Localization& l = localization_;
    std::string text = l.Translate("Bee Farm ran into an error and has to close.");
    text += "\n";
    text += savedAfterFault_ ? l.Translate("Your farm was saved and will be waiting when you start again.")
                             : l.Translate("The farm could not be saved just now; the last save is kept.");
    return text;
}

void Game::SetFocus(bool focused) {
    // The scene hears of changes only. focused_ starts out true, so a first SetFocus(true) does
    // nothing.
    if (focused == focused_) return;
    focused_ = focused;
    scene_->ApplicationFocus(focused);
    CheckFault();
}

void Game::AdvanceClock(double seconds) {
    if (options_.fixedClock) {
        MoveFixedClock(seconds);
    } else {
        clock_.Advance(seconds);
    }
}

void Game::Quit() {
    if (quit_ || !scene_) return;
    // Set before the scene is told, so a Quit called from inside ApplicationQuit returns at once.
    quit_ = true;
    scene_->ApplicationQuit();
}

}  // namespace game
