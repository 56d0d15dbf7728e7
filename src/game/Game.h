// The assembled game: platform services, content, records and the scene, built in the order
// the game relies on. Both the window and the headless driver run one of these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/DataFolderLock.h"
#include "engine/Feedback.h"
#include "engine/KeyValueStore.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/GameContext.h"

namespace game {

struct GameOptions {
    std::optional<std::filesystem::path> dataDir;  // default: the platform data folder
    std::optional<int64_t> nowTicks;               // start of a fixed clock (driver)
    uint32_t seed = 1;
    // The driver's clock is fixed and moves only with the frames run and `clock` commands.
    bool fixedClock = false;
    std::filesystem::path contentDir;  // default: the content folder found at start-up
    // Whether the keyboard hints show until the player chooses: off where fingers play (a
    // phone's browser), since the keys they name are not there.
    bool keyboardHints = true;
};

// Where the content folder may be, in the order tried: beside the binary, one folder up (the
// build folder), where the install puts it relative to the binary (../share/beefarm/content,
// or ../share/games/beefarm/content for the Debian package's /usr/games), then, in a
// development build, the source tree the binary was built from.
std::vector<std::filesystem::path> ContentSearchPath();
// The first of those that holds farm.json, or an empty path.
std::filesystem::path FindContentDir();
// The error for a missing content folder, listing where it was looked for.
std::string ContentNotFound(const std::vector<std::filesystem::path>& lookedIn);

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the content and builds the scene; false with a message naming what is wrong.
    // When another copy has the data folder, it fails before touching any file in it.
    bool Init(std::string& error);
    // Init failed because another copy of the game has the data folder.
    bool folderInUse() const { return folderInUse_; }

    engine::Scene& scene() { return *scene_; }
    GameContext& context() { return context_; }
    engine::Preferences& prefs() { return *prefs_; }
    engine::Clock& clock() { return clock_; }
    engine::DataFolder& data() { return data_; }
    engine::Feedback& feedback() { return feedback_; }
    engine::AdService& ads() { return ads_; }
    bool focused() const { return focused_; }

    // One frame of `dt` seconds. Unfocused, the game does not run; a fixed clock still moves.
    void RunFrame(double dt);
    void SetFocus(bool focused);
    void AdvanceClock(double seconds);
    // The application quits: delivered once.
    void Quit();

    // Set once an exception stopped the game: it was saved and has quit. `FaultMessage` says
    // so to the player in plain words.
    bool failed() const { return failed_; }
    const std::optional<engine::SceneFault>& fault() const { return scene_->fault(); }
    std::string FaultMessage() const;

private:
    GameOptions options_;
    engine::DataFolder data_;
    engine::DataFolderLock lock_;  // held from Init to the end, after the last save
    bool folderInUse_ = false;
    engine::Clock clock_;
    engine::Random random_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::KeyValueStore> keyValues_;
    engine::Localization localization_;
    engine::Feedback feedback_;
    engine::AdService ads_;
    GameContext context_;
    std::unique_ptr<engine::Scene> scene_;
    // The fixed clock is start + seconds run, summed in double so that 60 frames of 1/60 s
    // make exactly one second on the clock.
    int64_t clockStart_ = 0;
    double clockSeconds_ = 0;
    void MoveFixedClock(double seconds);
    bool focused_ = true;
    bool quit_ = false;
    bool failed_ = false;
    bool savedAfterFault_ = false;
    // After each call into the scene: a recorded fault saves the game and quits it.
    void CheckFault();
};

}  // namespace game
