/*
 * Shows one production figure against its capacity, as a gauge from 0 to 100 and as labels.
 * generatorType chooses the pair of GameData values, which are read afresh on enabling and then on
 * each UI update until the component is disabled.
 */
#include "ui/SummeryUi.h"

#include <cmath>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

using IdleEngine::Generators::GeneratorType;

void SummeryUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &SummeryUi::ReciveUpdateUiE);
    SliderUpdate();  // current at once when its page opens, not a step later
}

void SummeryUi::OnDisable() { connections_.Clear(); }

void SummeryUi::SliderUpdate() {
    if (!_gameData) return;
    double current = 0, maximum = 0;
    switch (generatorType) {
        case GeneratorType::Honeypump:
            current = _gameData->HoneyRatePerMinute;
            maximum = _gameData->MaxProduceHoneyPerMinute;
            break;
        case GeneratorType::BeestockMultiplier:
            current = _gameData->producedBees;
            maximum = _gameData->MaxProduceBees;
            break;
        default:
            // For other generator types the gauge and labels keep what they last showed.
            return;
    }
    if (engine::Slider* s = Slider.Get()) {
        s->maxValue = 100;
        // No capacity yet: anything at all fills the gauge, nothing leaves it empty (never NaN).
        double percent = maximum > 0 ? 100 / maximum * current : (current > 0 ? 100 : 0);
        // Two infinite amounts still get here as 0 times infinity, which is NaN.
        if (std::isnan(percent)) percent = 0;
        s->SetValue(static_cast<float>(percent));
    }
    if (engine::Text* t = Min.Get()) t->text = NumberFormatter::IdleNumbers(current);
    if (engine::Text* t = Max.Get()) t->text = NumberFormatter::IdleNumbers(maximum);
    if (engine::Text* t = SliderText.Get()) t->text = NumberFormatter::IdleNumbers(current);
}
