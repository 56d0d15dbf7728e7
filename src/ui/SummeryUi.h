// SummeryUi: one gauge summing up the farm, the honey rate against the pump capacity or the
// bees against the bee cap, chosen by its generator type.
#pragma once

#include "core/Generator.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class GameData;

class SummeryUi : public engine::Component {
public:
    SummeryUi() = default;
    SummeryUi(GameData& gameData, IdleEngine::Generators::GeneratorType type) : _gameData(&gameData), generatorType(type) {}

    GameData* _gameData = nullptr;
    IdleEngine::Generators::GeneratorType generatorType = IdleEngine::Generators::GeneratorType::Honeypump;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> SliderText;
    engine::Ref<engine::Text> Min;  // carries the current value, as the design has it
    engine::Ref<engine::Text> Max;

    void SliderUpdate();
    void ReciveUpdateUiE() { SliderUpdate(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SliderUpdate(); }

private:
    engine::ConnectionList connections_;  // held while enabled
};
