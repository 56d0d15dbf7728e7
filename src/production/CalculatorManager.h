// CalculatorManager: turns the farm's state into the rates the tick applies. Recomputes
// everything from scratch on every pass; nothing carries over except through GameData.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
class HoneypumpData;
namespace IdleEngine::Generators { class Generator; }

class CalculatorManager : public engine::Component {
public:
    GameData* _gameData = nullptr;
    HoneypumpData* _honeypumpData = nullptr;
    std::vector<IdleEngine::Generators::Generator*> GeneratorList;
    double honeyRate = 0;
    double moneyRate = 0;  // kept as the design has it; nothing reads it

    void Calculate();
    // The handler on the purchase and heartbeat events.
    void RecalculateGenerators() { Calculate(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool warnedSlotEffect_ = false;
    engine::ConnectionList connections_;  // held while enabled
};

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfToEven(double x);
