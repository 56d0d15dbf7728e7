// A small farm for the world's components: a scene with its own random source, preferences in a
// throwaway file, a camera at the origin and the canvas the reward texts float on.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace worldtest {

inline std::filesystem::path PrefsFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           ("beefarm_world_" + std::to_string(::getpid()) + "_" + info->name() + ".json");
}

struct WorldScene : ::testing::Test {
    engine::Random random{7};
    engine::Feedback feedback;
    std::filesystem::path prefsFile = PrefsFile();
    std::unique_ptr<engine::Preferences> prefs = std::make_unique<engine::Preferences>(prefsFile);
    std::unique_ptr<engine::Scene> scene;
    GameData gameData;
    engine::GameObject* world = nullptr;
    engine::GameObject* canvas = nullptr;

    void SetUp() override { NewScene(); }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
        std::error_code ec;
        std::filesystem::remove(prefsFile, ec);
    }
    // A fresh scene on the same platform: a restart of the game.
    void NewScene() {
        scene.reset();
        engine::Platform p;
        p.random = &random;
        p.prefs = prefs.get();
        p.feedback = &feedback;
        scene = std::make_unique<engine::Scene>(p);
        world = &scene->CreateObject("World");
        world->AddChild("Main Camera").AddComponent<engine::Camera>();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddChild("CanvasForText").AddComponent<engine::RectTransform>().Stretch();
    }
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) scene->Frame(1.f / 60);
    }
    double now() const { return scene->time().time; }
};

}  // namespace worldtest
