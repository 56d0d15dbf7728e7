// RewardDiamondPopUp: reports the diamonds a rewarded ad has already paid.
#pragma once

#include <string>

#include "engine/GameObject.h"

class GameData;
namespace engine {
class Text;
}

class RewardDiamondPopUp : public engine::Component {
public:
    RewardDiamondPopUp() = default;
    explicit RewardDiamondPopUp(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Text> Money;

    // Only the "AdsDiamond5" pack is known; any other leaves the text as it was.
    void Init(std::string diamondPack);
};
