// ProduceButtonUi: the bee production button. A tap makes a batch of bees, then the button dims
// while its gauge fills for the cooldown; it raises its event after every accepted tap.
#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/ButtonTints.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameData;
class PrestigeData;

class ProduceButtonUi : public engine::Component {
public:
    using ProduceButtonClick = void();
    static inline engine::Event<> OnProduceButtonClickE{"ProduceButtonUi.OnProduceButtonClickE"};

    ProduceButtonUi() = default;
    ProduceButtonUi(GameData& gameData, PrestigeData& prestigeData) : _gameData(&gameData), _prestigeData(&prestigeData) {}

    GameData* _gameData = nullptr;
    PrestigeData* _prestigeData = nullptr;
    std::optional<engine::FeedbackEffect> feedback_OK;
    std::optional<engine::FeedbackEffect> feedback_Error;

    engine::Ref<engine::Text> AmoutPerClick;
    engine::Ref<engine::Image> EmployeeImage;
    engine::Ref<engine::Image> EmployeeImageBG;
    engine::Ref<engine::Image> SliderImage;
    float ProductionTime = 3;
    float ProductionTimeTmp = 0;

    // The button's tap action.
    void ProduceEmployee();
    void ProduceButtonActivate(bool activate);
    void ResetSlider();
    void ReciveUpdateUiE();
    void CheckPrestigeImage();

    bool buttonIsActive() const { return ButtonIsActive; }
    static engine::Color DimmedColor() { return ButtonTints::kDimmed; }
    static engine::Color NormalColor() { return ButtonTints::kNormal; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    // The gauge fills every frame while the button cools down.
    float IdleFor() const override;

private:
    void Play(const std::optional<engine::FeedbackEffect>& effect);

    engine::ConnectionList connections_;  // held while enabled

    // Ready from the start, like its untinted pictures, so a tap before the first frame counts.
    bool ButtonIsActive = true;
};
