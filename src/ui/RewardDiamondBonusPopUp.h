// RewardDiamondBonusPopUp: shows a diamond bonus until collected.
#pragma once

#include <optional>

#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class Text;
}

class RewardDiamondBonusPopUp : public engine::Component {
public:
    RewardDiamondBonusPopUp() = default;
    explicit RewardDiamondBonusPopUp(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Text> Money;  // the number of diamonds
    std::optional<engine::FeedbackEffect> feedback;
    double money = 0;                 // diamonds to collect

    void Init(int money);
    // Adds the diamonds; the all-time diamond count stays, and closing is the popup's control.
    void Collect();
};
