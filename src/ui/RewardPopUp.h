// RewardPopUp: shows a money reward (a notification bonus, a rewarded ad) until collected.
#pragma once

#include <optional>

#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class Text;
}

class RewardPopUp : public engine::Component {
public:
    RewardPopUp() = default;
    explicit RewardPopUp(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Text> Money;
    std::optional<engine::FeedbackEffect> feedback;
    double money = 0;

    void Init(double money);
    // Credits the money; closing is left to the popup's own control.
    void Collect();
};
