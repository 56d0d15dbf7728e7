// Tier: the header over a group of generator panels, with the engineering points collected
// against the points the group needs. Its points display goes away for good once reached.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Text;
}
class GameData;

class Tier : public engine::Component {
public:
    Tier() = default;
    Tier(GameData& gameData, int pointsMax, std::string tierTitle) : _gameData(&gameData), PointsMax(pointsMax), title(std::move(tierTitle)) {}

    GameData* _gameData = nullptr;
    engine::ObjectHandle PointsGo;
    engine::Ref<engine::Text> TierTitle;
    engine::Ref<engine::Text> EnginirigPoints;
    int PointsMax = 0;
    std::string title;

    void UpdateUi();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
