// SpeeCarBoosterPanelUi: sells a convoy of speed cars for diamonds. The buy button follows the
// diamonds on every tick; a purchase takes the price, closes every screen so the farm is in
// view and raises OnBuyedSpeedCarBonusE with the number of cars, on which the convoy starts.
#pragma once

#include <optional>

#include "core/Purchases.h"
#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
class GuiController;
namespace engine {
class Button;
class Text;
}  // namespace engine

class SpeeCarBoosterPanelUi : public engine::Component {
public:
    using BuyedSpeedCarBonus = void(int amount);
    static inline engine::Event<int>& OnBuyedSpeedCarBonusE = rules::OnBuyedSpeedCarBonusE;

    SpeeCarBoosterPanelUi() = default;
    SpeeCarBoosterPanelUi(GameData& data, GuiController& gui);

    GameData* _gameData = nullptr;
    engine::Ref<GuiController> _guiController;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> lbl_Preis;
    std::optional<engine::FeedbackEffect> feadback;
    int amountCars = 0;
    double Price = 0;

    void updateData();
    void BuyButton_Clicked();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
