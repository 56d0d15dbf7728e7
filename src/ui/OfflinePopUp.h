// OfflinePopUp: reports the money and bees made while the game was away (or in a time warp) and
// lets the player collect the money once more.
#pragma once

#include <optional>

#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
class RewardedAdsButton;
namespace engine {
class Text;
}

class OfflinePopUp : public engine::Component {
public:
    OfflinePopUp() = default;
    explicit OfflinePopUp(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Text> Money;
    engine::Ref<engine::Text> Employee;
    std::optional<engine::FeedbackEffect> feedbacks;
    double money = 0;
    engine::Ref<RewardedAdsButton> rewButton;  // optional until the ad offer exists

    void Init(double money, double employee);
    // The replay has already credited the money; collecting credits it a second time.
    void Collect();
};
