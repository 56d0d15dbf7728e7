// A whole game in a throwaway folder for the product and prestige ladders: the real content,
// scene, save manager and bars, played through taps at the centre of what the player sees.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/Localization.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"

namespace laddertest {

namespace fs = std::filesystem;

struct LadderFixture : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("ladder_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<game::Game> game;

    void SetUp() override {
        fs::remove_all(dir);
        game::GameOptions o;
        o.dataDir = dir;
        o.fixedClock = true;
        o.nowTicks = 638000000000000000;
        game = std::make_unique<game::Game>(o);
        std::string error;
        ASSERT_TRUE(game->Init(error)) << error;
        Run(0.1);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }

    engine::Scene& scene() { return game->scene(); }
    game::GameContext& context() { return game->context(); }
    GameData& data() { return game->context().gameData; }

    void Run(double seconds) {
        for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) game->RunFrame(1.0 / 60);
    }
    // Long enough for one simulation step, on which the panels follow the money.
    void Tick() { Run(1.05); }

    engine::GameObject* Find(const std::string& path) { return game::ResolveName(scene(), path); }
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* o = Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = At(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool Active(const std::string& path) { return At(path).activeInHierarchy(); }
    std::string TextOf(const std::string& path) { return Get<engine::Text>(path).text; }
    std::string SpriteOf(const std::string& path) { return Get<engine::Image>(path).sprite; }
    std::string Translate(const std::string& term) {
        const engine::Localization* loc = scene().platform().localization;
        return loc ? loc->Translate(term) : term;
    }

    // Press and release at the centre of `path` through hit-testing: the name of what got the
    // click, or "none".
    std::string Tap(const std::string& path) {
        engine::UiLayout::Apply(scene());
        const engine::Vec2 p = At(path).rect()->CanvasRect().Center();
        auto& input = scene().System<engine::PointerInput>();
        input.Press(p);
        engine::GameObject* got = input.Release(p);
        return got ? got->name() : "none";
    }
    // A thumb's drag from one point of the canvas to another: over a list, it scrolls.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        auto& input = scene().System<engine::PointerInput>();
        input.Press(from);
        for (int i = 1; i <= 8; ++i) input.Move(from + (to - from) * (static_cast<float>(i) / 8));
        input.Release(to);
        Run(0.1);
    }
    // A ladder step: the row's button, then yes on the question it asks once that has come
    // in. What the row's tap got.
    std::string TakeStep(const std::string& row) {
        const std::string got = Tap(row);
        Run(0.6);
        EXPECT_TRUE(Active("StepConfirmPopUp")) << "no question before the step of " << row;
        if (Active("StepConfirmPopUp")) {
            EXPECT_EQ(Tap("StepConfirmPopUp/Panel/YesButton"), "YesButton");
        }
        return got;
    }
    // Opens a page through its bottom-menu button and lets its entrance play.
    void Open(const std::string& menuButton) {
        ASSERT_EQ(Tap("BottomMenu/" + menuButton), menuButton);
        Run(0.6);
    }

    // What a row shows: "done" (tick), "current" (label), "offer" (button), "covered" (the
    // cover, with or without the button under it), or the odd mix it shows instead.
    std::string RowState(const std::string& row, bool buttonUnderCover) {
        const bool tick = Active(row + "/okImage"), current = Active(row + "/lbl_Current");
        const bool button = Active(row + "/button"), cover = Active(row + "/BgOverlay");
        if (tick && !current && !button && !cover) return "done";
        if (current && !tick && !button && !cover) return "current";
        if (button && !tick && !current && !cover) return "offer";
        if (cover && !tick && !current && button == buttonUnderCover) return "covered";
        return "odd(" + std::to_string(tick) + std::to_string(current) + std::to_string(button) + std::to_string(cover) + ")";
    }
    std::string RowStates(const std::string& prefix, int first, int last, bool buttonUnderCover) {
        std::string out;
        for (int id = first; id <= last; ++id) out += (out.empty() ? "" : " ") + RowState(prefix + std::to_string(id), buttonUnderCover);
        return out;
    }
    // The rows whose "nothing follows" tag shows.
    std::vector<int> Tagged(const std::string& prefix, int first, int last) {
        std::vector<int> out;
        for (int id = first; id <= last; ++id) {
            if (Active(prefix + std::to_string(id) + "/lbl_Last")) out.push_back(id);
        }
        return out;
    }
    std::string SaveFile() {
        std::ifstream in(dir / "Saves" / "saveData");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace laddertest
