// DiamondBoosterPanel: a booster card sold for diamonds (a time warp, a convoy of speed cars).
// The buy button follows the diamonds on every tick; a tap buys through the booster's purchase
// function, whose `paid` dims the button, lets the card add its own answer and plays the
// feedback, before the purchase raises the booster's event. TimeWarpPanelUi and
// SpeeCarBoosterPanelUi are this card with their purchase.
#pragma once

#include <optional>

#include "core/Purchases.h"
#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class Button;
class Text;
}  // namespace engine

class DiamondBoosterPanel : public engine::Component {
public:
    GameData* _gameData = nullptr;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> lbl_Preis;
    std::optional<engine::FeedbackEffect> feadback;
    double Price = 0;

    void updateData();
    void BuyButton_Clicked();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

protected:
    // `kind` names the card in log lines.
    DiamondBoosterPanel(GameData* data, const char* kind) : _gameData(data), kind_(kind) {}

    // The booster's purchase function with `paid`; false when nothing was bought.
    virtual bool Buy(GameData& data, const rules::Paid& paid) = 0;
    // What the card does once paid, after its button dims and before its feedback.
    virtual void OnPaid() {}

private:
    const char* kind_;
    engine::ConnectionList connections_;  // held while enabled
};
