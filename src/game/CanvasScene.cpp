#include "game/CanvasScene.h"

#include "production/GameManager.h"
#include "engine/Ui.h"
#include "game/screens/AdBoosterPage.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/GuiController.h"
#include "ui/UiManager.h"
#include "ui/timer.h"

namespace game {

void BuildCanvas(engine::Scene& scene, GameContext& context, engine::GameObject& canvas, ui::Wiring* wiring) {
    // In a running scene every AddComponent would wake at once, before its references are set:
    // build the subtree inactive and let it wake as a whole.
    const bool wasActive = canvas.activeSelf();
    if (scene.begun()) canvas.SetActive(false);
    if (!canvas.rect()) canvas.AddComponent<engine::RectTransform>();
    if (!canvas.GetComponent<engine::Canvas>()) canvas.AddComponent<engine::Canvas>();

    auto& gui = canvas.AddComponent<GuiController>();
    gui.feedbackPageOpen = engine::FeedbackEffect{.name = "pageOpen", .sound = "click"};

    auto& manager = ui::Node(canvas, "UiManager").AddComponent<UiManager>();
    manager.OnPageOpenFeadBack = engine::FeedbackEffect{.name = "pageFadeIn", .sound = "open"};
    manager.OnPageCloseFeadBack = engine::FeedbackEffect{.name = "pageFadeOut", .sound = "close"};

    // Counts while the game runs; the statistics page shows it.
    auto& clock = ui::Node(canvas, "timer").AddComponent<timer>();

    // The ad glue first: the video buttons built below hand it their units to preload.
    BuildAds(scene, context);

    // Drawing order is tree order: the production button and the next goal on the farm, the
    // pages over them, the bars above the pages, popups above everything.
    const CanvasKit kit{scene, context, gui, clock, wiring, canvas};
    BuildProduceButton(scene, context, canvas, wiring);
    BuildNextGoal(kit);
    BuildScreens(kit, ScreenKind::Page);
    BuildBottomMenu(kit);
    BuildTopBar(kit);
    BuildSaveNotice(kit);
    BuildToasts(kit);
    BuildScreens(kit, ScreenKind::PopUp);

    // The clock reports offline gains to the controller.
    if (engine::GameObject* o = scene.Find("GameManager")) {
        if (auto* gm = o->GetComponent<GameManager>(); gm && !gm->guiController) gm->guiController = &gui;
    }
    if (scene.begun()) canvas.SetActive(wasActive);
}

}  // namespace game
