// StepConfirmPopUp: the question before a ladder step. Changing the honey or breeding a nobler
// bee starts the run over, so the popup says what goes back to the start and what stays (with
// the gold kept, and what diamonds bought) before the step is taken; "Not now" and the close
// control take nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Text;
}  // namespace engine
class GameData;
class PrestigeData;
class ProductData;
class ScreenTransition;

class StepConfirmPopUp : public engine::Component {
public:
    enum class Step { Product, Prestige };
    // The share of the money made with a honey that a honey change keeps as the new run's money.
    static constexpr double kKeptShare = 0.03;
    static constexpr const char* kName = "StepConfirmPopUp";  // its root under the canvas

    StepConfirmPopUp() = default;
    StepConfirmPopUp(GameData& gameData, ProductData& productData, PrestigeData& prestigeData)
        : _gameData(&gameData), _productData(&productData), _prestigeData(&prestigeData) {}

    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    PrestigeData* _prestigeData = nullptr;
    engine::Ref<ScreenTransition> transition;
    engine::Ref<engine::Text> lbl_Question;
    engine::Ref<engine::Text> lbl_Resets;
    engine::Ref<engine::Text> lbl_Keeps;
    engine::Ref<engine::Text> lbl_Yes;

    // Opens the popup for the step to honey or level `id`; `yes` runs once the player agrees.
    void Ask(Step step, int id, std::function<void()> yes);
    // The popup's buttons.
    void Yes();
    void No();

    // The hook a ladder row calls instead of taking its step: the popup of `scene` asks first;
    // a scene without one (a test's bare row) takes the step at once.
    static void AskFirst(engine::Scene& scene, Step step, int id, std::function<void()> yes);

    // While it waits for an answer: the step it asks about.
    bool asking() const { return static_cast<bool>(yes_); }
    Step step() const { return step_; }
    int stepId() const { return stepId_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // What the question says, filled in from the records as they are now.
    void Say();

    engine::ConnectionList connections_;  // held while open
    std::function<void()> yes_;
    Step step_ = Step::Product;
    int stepId_ = 0;
};
