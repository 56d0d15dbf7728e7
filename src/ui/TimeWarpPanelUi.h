// TimeWarpPanelUi: sells a time warp for diamonds. The buy button follows the diamonds on every
// tick; a purchase takes the price and raises OnBuyedTimeWarpE with the hours, on which the
// simulation replays them and opens the report.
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

class TimeWarpPanelUi : public engine::Component {
public:
    using BuyedTimeWarp = void(int hours);
    static inline engine::Event<int>& OnBuyedTimeWarpE = rules::OnBuyedTimeWarpE;

    TimeWarpPanelUi() = default;
    explicit TimeWarpPanelUi(GameData& data) : _gameData(&data) {}

    GameData* _gameData = nullptr;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> lbl_Preis;
    std::optional<engine::FeedbackEffect> feadback;
    int WarpHours = 0;
    double Price = 0;

    void updateData();
    void BuyButton_Clicked();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
