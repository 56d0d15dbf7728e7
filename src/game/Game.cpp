#include "game/Game.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Ui.h"
#include "game/FarmScene.h"
#include "persistence/SaveFileManager.h"

namespace game {

namespace fs = std::filesystem;

fs::path FindContentDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir : {exe.parent_path() / "content", exe.parent_path().parent_path() / "content"}) {
            if (fs::exists(dir / "farm.json", ec)) return dir;
        }
    }
#ifdef BEEFARM_CONTENT_DIR
    return BEEFARM_CONTENT_DIR;
#else
    return "content";
#endif
}

Game::Game(GameOptions options)
    : options_(std::move(options)),
      data_(options_.dataDir ? engine::DataFolder(*options_.dataDir) : engine::DataFolder()),
      random_(options_.seed) {
    if (options_.contentDir.empty()) options_.contentDir = FindContentDir();
    if (options_.fixedClock) {
        clockStart_ = options_.nowTicks ? *options_.nowTicks : clock_.UtcNowTicks();
        clock_.SetFixed(clockStart_);
    }
}

Game::~Game() {
    Quit();
    scene_.reset();  // components go before the records and services they point at
}

bool Game::Init(std::string& error) {
    if (!data_.Ensure()) {
        error = "cannot create the data folder " + data_.root().string();
        return false;
    }
    engine::Log::OpenFile(data_.Path("beefarm.log"));
    prefs_ = std::make_unique<engine::Preferences>(data_);
    keyValues_ = std::make_unique<engine::KeyValueStore>(data_);
    localization_.LoadFolder(options_.contentDir / "locale");
    localization_.SetLanguage(engine::Localization::SystemLanguage());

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
    clockSeconds_ += seconds;
    clock_.SetFixed(clockStart_ + static_cast<int64_t>(std::llround(clockSeconds_ * engine::Clock::kTicksPerSecond)));
}

void Game::RunFrame(double dt) {
    if (options_.fixedClock) MoveFixedClock(dt);
    if (!focused_ || quit_) return;
    scene_->Frame(static_cast<float>(dt));
}

void Game::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    scene_->ApplicationFocus(focused);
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
    quit_ = true;
    scene_->ApplicationQuit();
}

}  // namespace game
