// BeestockCalculator: computes the bee cap from the stocks in the four slots and draws the
// stocks and their pipes in the scene.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

class GameData;
class BeestockData;
namespace IdleEngine::Generators { class Generator; }

class BeestockCalculator : public engine::Component {
public:
    GameData* _gameData = nullptr;
    BeestockData* _beeStockData = nullptr;
    std::vector<IdleEngine::Generators::Generator*> GeneratorList;
    engine::ObjectHandle pos1, pos2, pos3, pos4;
    engine::ObjectHandle rohr1, rohr2, rohr3, rohr4;
    std::vector<engine::Template> stockModelTemplates;  // index = level; 0 is the empty slot

    void Calculate();
    void CreateBeestock();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
