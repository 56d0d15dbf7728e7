// A canvas with the platform services the panels use, and a small hand-made content, so the
// production button and the development page can be built and tapped without the full screens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Generator.h"
#include "engine/Feedback.h"
#include "engine/Localization.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/DevelopmentPage.h"
#include "game/Driver.h"
#include "game/GameContext.h"

namespace paneltest {

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::GeneratorCalculationType;
using IdleEngine::Generators::GeneratorType;

// Supplies made-up generators and a small canvas on which the production button and the
// development page run without the whole game. A test collects entries in a game::Content and
// passes it to Build, which fills the context and creates the objects; Begin then starts the
// scene. From there objects are looked up by path and tapped through hit-testing. Lookups and taps
// need the scene, so Build has to come first.
inline game::GeneratorEntry Entry(std::string name, double baseCost, int ownedMax = 10, int points = 0,
                                  Currency currency = Currency::Gold) {
    game::GeneratorEntry e;
    auto& g = e.generator;
    g.name = name;
    g.generatorType = GeneratorType::BeeAutoklicker;
    g.currency = currency;
    g.OwnedMax = ownedMax;
    g.BaseCost = baseCost;
    // Equal to the base cost, as for a generator of which none has been bought yet.
    g.NextBuildCostForOne = baseCost;
    g.Revenue = 6;
    g.RevenueNormalized = 6;
    g.CostFactor = 1.5;
    g.PointsForActivate = points;
    g.sprite = "gen_" + name;
    // The text keys derive from the name: "Cheap" gives t_Cheap and s_Cheap, the two generator
    // texts Build loads. Another name needs its own texts if a test checks them.
    e.locTitel = "t_" + name;
    e.locSubtitle = "s_" + name;
    e.inCalculatorManager = true;
    return e;
}

struct PanelFixture : ::testing::Test {
    engine::Feedback feedback;
    engine::Localization localization;
    std::unique_ptr<engine::Scene> scene;
    game::GameContext context;
    engine::GameObject* canvas = nullptr;
    // Owned by the scene like canvas, and null when Build is called without the page. Both
    // pointers dangle once TearDown has reset the scene.
    engine::GameObject* page = nullptr;

    // Builds the canvas; `content` must hold every generator named in its tiers.
    void Build(game::Content content, bool withPage = true, bool withButton = true) {
        // A test that loaded the shipped texts keeps them.
        if (!localization.HasLanguage("en")) localization.LoadLanguage("en", R"({"t_Cheap": "Cheap Bees", "s_Cheap": "+6 bees", "gen_locked": "Unlocks after {0} upgrades",
                                           "tier_one": "First Tier"})");
        // Has to precede the two builders below, which take the context as their source.
        context.Init(std::move(content));
        engine::Platform platform;
        platform.feedback = &feedback;
        platform.localization = &localization;
        scene = std::make_unique<engine::Scene>(platform);
        scene->System<engine::UiLayout>();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        if (withPage) {
            page = &canvas->AddChild("EntwicklungsPanel");
            page->AddComponent<engine::RectTransform>().Stretch(28, 300, 28, 250);
            game::BuildDevelopmentPage(*scene, context, *page);
        }
        if (withButton) game::BuildProduceButton(*scene, context, *canvas);
    }
    void Begin() {
        scene->Begin();
        // One frame lets the components do their first update. A test about the state before that
        // calls scene->Begin() directly.
        scene->Frame(1.f / 60);
    }
    void TearDown() override {
        // The scene goes first so that its components drop their subscriptions; an event still
        // holding one then fails the test. A test with subscriptions of its own must clear them
        // before calling this.
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }

    engine::GameObject& Get(const std::string& path) const {
        engine::GameObject* o = game::ResolveName(*scene, path);
        EXPECT_NE(o, nullptr) << path;
        // A reference cannot be null, so a wrong path ends the test with an exception instead of a
        // crash.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) const {
        // Without a type argument this picks the plain overload above, since T cannot be deduced
        // from a path.
        T* c = Get(path).template GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    bool Active(const std::string& path) const { return Get(path).activeInHierarchy(); }
    engine::PointerInput& Pointer() { return scene->System<engine::PointerInput>(); }
    engine::Vec2 Centre(const std::string& path) const {
        // Applies the layout first, so the centre reflects changes made since the last frame.
        engine::UiLayout::Apply(*scene);
        return Get(path).rect()->CanvasRect().Center();
    }
    // Press and release through hit-testing; the name of what got the click, or "none".
    std::string Tap(const std::string& path) {
        const engine::Vec2 p = Centre(path);
        Pointer().Press(p);
        // No frame runs between press and release or afterwards, so a test that waits for an
        // effect over time must run frames itself.
        engine::GameObject* got = Pointer().Release(p);
        return got ? got->name() : "none";
    }
};

}  // namespace paneltest
