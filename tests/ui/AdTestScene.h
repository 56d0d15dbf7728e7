// A scene for the advertising tests: a fixed clock, preference and key-value stores in a
// throwaway folder, the simulated service, and a screen controller with the two reward popups.
// `Restart` tears the scene down and builds it again on the stores' files with a new service, as
// a relaunch would; `configure` runs on every new service before the scene begins.
#pragma once

#include <functional>
#include <memory>

#include "core/GameData.h"
#include "engine/AdService.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/TempFolder.h"
#include "engine/Ui.h"
#include "ui/GuiController.h"
#include "ui/RewardDiamondPopUp.h"
#include "ui/RewardPopUp.h"

namespace adtest {

struct AdScene {
    using Builder = std::function<void(engine::Scene&, engine::GameObject& canvas)>;

    enginetest::TempFolder folder;
    engine::Clock clock;
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::KeyValueStore> keyValues;
    std::unique_ptr<engine::AdService> service;
    std::function<void(engine::AdService&)> configure;
    engine::Localization* localization = nullptr;
    GameData data;
    Builder builder;
    // Last: torn down before the services it uses.
    std::unique_ptr<engine::Scene> scene;
    GuiController* gui = nullptr;
    RewardPopUp* rewardPopUp = nullptr;
    RewardDiamondPopUp* diamondPopUp = nullptr;
    engine::Text* diamondText = nullptr;

    AdScene() : service(std::make_unique<engine::AdService>()) {
        clock.SetFixed(engine::Clock::FromCivil(2026, 3, 14, 12, 0, 0));
        clock.SetLocalOffset(3600);
    }
    ~AdScene() { scene.reset(); }
    engine::AdService& ads() { return *service; }

    void Build(Builder b) {
        builder = std::move(b);
        Open();
    }
    void Restart() {
        scene.reset();
        service.reset();
        Open();
    }
    // Frames of 1/60 s, moving the clock with them.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60);
            scene->Frame(1.f / 60);
        }
    }
    engine::Platform platform() {
        engine::Platform p;
        p.clock = &clock;
        p.prefs = prefs.get();
        p.keyValues = keyValues.get();
        p.ads = service.get();
        p.localization = localization;
        return p;
    }

private:
    void Open() {
        prefs = std::make_unique<engine::Preferences>(folder / "prefs.json");
        keyValues = std::make_unique<engine::KeyValueStore>(folder / "keyvalues.json");
        if (!service) service = std::make_unique<engine::AdService>();
        if (configure) configure(*service);
        scene = std::make_unique<engine::Scene>(platform());
        engine::GameObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        gui = &canvas.AddComponent<GuiController>();
        engine::GameObject& reward = canvas.AddChild("RewardPopUp");
        reward.AddComponent<engine::RectTransform>();
        rewardPopUp = &reward.AddComponent<RewardPopUp>();
        rewardPopUp->gameData = &data;
        gui->AddScreen({.name = "rewardPopUp", .root = reward.handle(), .field = &GuiController::rewardPopUp, .modal = true});
        engine::GameObject& diamond = canvas.AddChild("RewardDiamondPopUp");
        diamond.AddComponent<engine::RectTransform>();
        diamondPopUp = &diamond.AddComponent<RewardDiamondPopUp>();
        engine::GameObject& txt = diamond.AddChild("Money");
        txt.AddComponent<engine::RectTransform>();
        diamondText = &txt.AddComponent<engine::Text>();
        diamondPopUp->Money = diamondText;
        diamondPopUp->gameData = &data;
        gui->AddScreen({.name = "rewardDiamondPopUp", .root = diamond.handle(), .field = &GuiController::rewardDiamondPopUp, .modal = true});
        if (builder) builder(*scene, canvas);
        scene->Begin();
    }
};

}  // namespace adtest
