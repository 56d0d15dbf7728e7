// HoneypumpCalculator: computes the farm's honey capacity from the installed pumps and draws
// the pump slots and pumps in the scene.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

class GameData;
class HoneypumpData;
namespace IdleEngine::Generators { class Generator; }

class HoneypumpCalculator : public engine::Component {
public:
    GameData* _gameData = nullptr;
    HoneypumpData* _honeypumpData = nullptr;
    std::vector<IdleEngine::Generators::Generator*> GeneratorList;
    double Ergebnis = 0;
    std::vector<engine::ObjectHandle> pumpSpawnPositions;  // position i carries slot i
    engine::Template slotBaseTemplate;
    std::vector<engine::Template> pumpModelTemplates;  // index = pump id; index 0 unused

    void Calculate();
    void CreatePump();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
