// The screen registry on the assembled canvas: every entry stands under its name in the field
// the controller keeps it in, opens through its menu button or its controller operation with
// its entrance and alone among its kind, closes with its own control, and every field a
// builder bound still points at a live node named after it once every screen has been shown.
#include "game/screens/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Feedback.h"
#include "engine/Localization.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/CanvasScene.h"
#include "ui/GuiController.h"

namespace {

using engine::GameObject;
using game::ScreenEntry;
using game::ScreenKind;

struct RegistryFixture : ::testing::Test {
    engine::Feedback feedback;
    engine::Localization localization;
    std::unique_ptr<engine::Scene> scene;
    game::GameContext context;
    game::ui::Wiring wiring;
    GameObject* canvas = nullptr;
    GuiController* gui = nullptr;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(context, game::DefaultContentFile(), error)) << error;
        localization.LoadFolder(game::DefaultContentFile().parent_path() / "locale");
        engine::Platform platform;
        platform.feedback = &feedback;
        platform.localization = &localization;
        scene = std::make_unique<engine::Scene>(platform);
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        game::BuildCanvas(*scene, context, *canvas, &wiring);
        gui = canvas->GetComponent<GuiController>();
        ASSERT_TRUE(gui);
        scene->Begin();
        scene->Frame(1.f / 60);
    }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) scene->Frame(1.f / 60);
    }
    GameObject* Root(const ScreenEntry& e) const { return canvas->FindChild(e.name); }
    // Press and release through hit-testing; what got the click.
    GameObject* Tap(GameObject& o) {
        engine::UiLayout::Apply(*scene);
        const engine::Vec2 p = o.rect()->CanvasRect().Center();
        auto& input = scene->System<engine::PointerInput>();
        input.Press(p);
        return input.Release(p);
    }
    // Names of the open roots the controller knows.
    std::set<std::string> Open() const {
        std::set<std::string> out;
        for (const auto* list : {&gui->PannelListe, &gui->ModalListe}) {
            for (auto h : *list) {
                if (h.Get() && h.Get()->activeSelf()) out.insert(h.Get()->name());
            }
        }
        return out;
    }
    // Some other screen of the same kind, to be closed by the opening.
    const ScreenEntry& Other(const ScreenEntry& e) const {
        for (const ScreenEntry& o : game::Screens()) {
            if (&o != &e && o.kind == e.kind && o.slot) return o;
        }
        return e;
    }
};

TEST_F(RegistryFixture, EveryScreenStandsUnderItsNameInTheControllerFieldOfItsKind) {
    std::vector<GuiController::Root> filled;  // member pointers have no order, only equality
    std::set<std::string> names;
    for (const ScreenEntry& e : game::Screens()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "two screens named alike";
        GameObject* root = Root(e);
        ASSERT_TRUE(root);
        if (!e.slot) continue;  // a screen that opens itself
        filled.push_back(e.slot);
        EXPECT_EQ(gui->*e.slot, root->handle());
        const auto& list = e.kind == ScreenKind::Page ? gui->PannelListe : gui->ModalListe;
        EXPECT_NE(std::find(list.begin(), list.end(), root->handle()), list.end());
    }
    // Each root field the controller has is filled by exactly one screen.
    const GuiController::Root fields[] = {
        &GuiController::EntwicklungsPanel,  &GuiController::BoosterPanel,       &GuiController::reducerShopPage,
        &GuiController::AdBoosterPage,      &GuiController::HoneyPumpPage,      &GuiController::ProductPage,
        &GuiController::PrestigePage,       &GuiController::SettingsPage,       &GuiController::SiloPage,
        &GuiController::offlinePopUp,       &GuiController::rewardPopUp,        &GuiController::rewardDiamondPopUp,
        &GuiController::buyBeeStockPopUp,   &GuiController::buyHoneyPumpPopUp,  &GuiController::rewardDiamondBonusPopUp,
        &GuiController::honeyProductUpgradePopUp, &GuiController::prestigeUpgradePopUp,
    };
    for (size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(std::count(filled.begin(), filled.end(), fields[i]), 1) << "field " << i;
    EXPECT_EQ(gui->PannelListe.size() + gui->ModalListe.size(), std::size(fields));
}

TEST_F(RegistryFixture, EveryScreenOpensWithItsEntranceAloneAmongItsKindAndClosesWithItsControl) {
    for (const ScreenEntry& e : game::Screens()) {
        if (!e.slot) continue;  // not the controller's to open
        SCOPED_TRACE(e.name);
        GameObject& root = *Root(e);
        const ScreenEntry& other = Other(e);
        gui->DeselectAllModals();
        game::OpenScreen(other, *gui);
        Run(1);
        if (e.menu.name) {
            // The way in is the menu button, tapped where the player sees it.
            GameObject* button = canvas->FindChild(std::string("BottomMenu/") + e.menu.name);
            ASSERT_TRUE(button);
            EXPECT_EQ(Tap(*button), button);
        } else {
            game::OpenScreen(e, *gui);
        }
        EXPECT_TRUE(root.activeSelf());
        EXPECT_FALSE(Root(other)->activeSelf());
        if (e.kind == ScreenKind::Page) {
            EXPECT_EQ(Open(), std::set<std::string>{e.name});
        }
        Run(1);
        EXPECT_EQ(engine::EffectiveAlpha(root), 1.f);
        if (e.kind == ScreenKind::PopUp) {
            EXPECT_EQ(root.FindChild("Panel")->transform.localScale.x, 1.f);
        }

        GameObject* panel = e.kind == ScreenKind::Page ? &root : root.FindChild("Panel");
        if (GameObject* close = panel->FindChild("CloseButton")) {
            EXPECT_EQ(Tap(*close), close);
            Run(1);
            EXPECT_FALSE(root.activeSelf());
        } else {
            EXPECT_FALSE(e.closeButton);
        }
    }
}

TEST_F(RegistryFixture, EveryBoundFieldPointsAtALiveNodeNamedAfterItOnceEveryScreenWasShown) {
    for (const ScreenEntry& e : game::Screens()) {
        game::OpenScreen(e, *gui);
        Run(0.5f);
    }
    ASSERT_FALSE(wiring.empty());
    std::set<std::string> owners;
    for (const game::ui::Binding& b : wiring) {
        const GameObject* owner = b.owner.Get();
        ASSERT_TRUE(owner) << b.field;
        SCOPED_TRACE(owner->Path() + " " + b.field);
        const GameObject* target = b.target();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->name(), b.field);
        EXPECT_TRUE(target->IsDescendantOf(*owner));
        owners.insert(owner->Path());
    }
    // The screens with fields of their own are among them, and so are the bars.
    for (const char* path : {"Canvas/TopPannelUi", "Canvas/ProduceButtonUi", "Canvas/SettingsPage", "Canvas/SilosPage", "Canvas/OfflinePopUp",
                             "Canvas/RewardPopUp", "Canvas/RewardDiamondPopUp", "Canvas/RewardDiamondBonusPopUp",
                             "Canvas/AdBoosterPage/ScrollView/Content/AdPanel0",
                             "Canvas/EntwicklungsPanel/ScrollView/Content/BeeWorker/GeneratorUi"}) {
        EXPECT_TRUE(owners.count(path)) << path;
    }
}

}  // namespace
