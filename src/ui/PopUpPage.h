// PopUpPage: a popup's entrance (its dimming background fades in over a quarter second, then
// the spring panel jumps in) and its exit (panel shrinks, whole popup fades out).
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PromiseTimer.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
namespace UiSystem {
class PopUpPanel;
}

class PopUpPage : public engine::Component {
public:
    static constexpr float kFadeTime = 0.25f;

    engine::Ref<engine::Image> _background;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UiSystem::PopUpPanel> _panel;
    engine::PromiseTimer _timer;
    engine::Color _backColor;

    void Awake() override;
    void Update(float dt) override;
    float IdleFor() const override;
    void OnDisable() override;

    void Appear();
    void Hide();
};
