/*
 * A tap that did not end a drag leads to OnClick, which pays once, shows the amount and schedules
 * the object's removal. The subclass supplies the range, the factor and the kill event. CreateText
 * finds the canvas, places the text over the object and keeps it on the screen.
 */
#include "world/DropItem.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "ui/NumberFormatter.h"
#include "ui/TextObj.h"

int DrawRange(engine::Scene& scene, int min, int maxExclusive) {
    engine::Random* random = scene.platform().random;
    return random ? random->Range(min, maxExclusive) : min;
}

void DropItem::OnEnable() {
    if (auto* c = gameObject().GetComponent<engine::Collider>()) tap_ = c->onPointerRelease.Subscribe(this, &DropItem::OnPointerRelease);
}

void DropItem::OnDisable() { tap_.Disconnect(); }

void DropItem::Start() {
    if (engine::GameObject* c = scene().Find("CanvasForText")) canvasForText = c->handle();
}

void DropItem::OnPointerRelease(bool endedDrag) {
    // The player was panning the farm, not tapping.
    if (endedDrag) return;
    OnClick();
}

void DropItem::OnClick() {
    if (clicked_) return;
    // Set before anything is paid, because the object stays tappable until its removal at the end
    // of the frame.
    clicked_ = true;
    const int k = DrawRange(scene(), kMin(), kMaxExclusive());
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedback) fb->Play(*feedback);
    // At 60 money a minute, factor 1 and k = 12 the reward is 720; without game data it is 0.
    const double reward = (_gameData ? _gameData->MoneyRatePerMinute : 0) * factor() * k;
    CreateText(NumberFormatter::IdleNumbers(reward));
    if (_gameData) _gameData->AddMoney(reward);
    scene().Destroy(gameObject());
    // Comes last, so listeners see the money already added. The removal above is deferred, which
    // is why this object can still make the call.
    RaiseKill();
}

engine::Vec2 DropItem::CalculatePosition() const {
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vec2 world = engine::WorldPosition(gameObject());
    // Without a main camera the world position itself serves as the screen position.
    return cam ? cam->WorldToScreen(world) : world;
}

void DropItem::CreateText(const std::string& rewardText) {
    if (textIsCreated) return;
    // Set before the canvas and template are checked, so a failed attempt counts too and is not
    // repeated.
    textIsCreated = true;
    engine::GameObject* parent = canvasForText.Get();
    if (!parent) {
        // A tap before the first frame has not found it yet.
        if ((parent = scene().Find("CanvasForText"))) canvasForText = parent->handle();
    }
    if (!parent || !textTemplate) {
        engine::Log::Warn("DropItem: no \"CanvasForText\" or text template; the reward shows no text");
        return;
    }
    engine::GameObject& text = scene().Instantiate(textTemplate, *parent);
    if (auto* t = text.GetComponent<TextObj>()) t->SetRewardText(rewardText);
    if (auto* rt = text.GetComponent<engine::RectTransform>()) {
        // Both anchors on the parent's origin corner make anchoredPosition count from there, as
        // the canvas coordinates below do.
        rt->anchorMin = rt->anchorMax = {0, 0};
        // Over the object, but never cut off by the screen's edge: a car is tapped as it leaves.
        constexpr float kMargin = 16;
        const engine::Vec2 at = CalculatePosition();
        const engine::Vec2 size = rt->sizeDelta;
        // A text too large for the canvas has lo above hi, which std::clamp does not allow; it
        // then keeps its unclamped place.
        auto inside = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : v; };
        // The bounds hold for the pivot, not the edges: a text 200 wide with pivot 0.5 keeps its x
        // between 116 and the canvas width less 116.
        rt->anchoredPosition = {
            inside(at.x, kMargin + size.x * rt->pivot.x, engine::kCanvasWidth - kMargin - size.x * (1 - rt->pivot.x)),
            inside(at.y, kMargin + size.y * rt->pivot.y, engine::kCanvasHeight - kMargin - size.y * (1 - rt->pivot.y))};
    }
}
