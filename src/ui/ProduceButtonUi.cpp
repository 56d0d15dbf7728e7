/*
 * Runs the bee button as a two-state cycle. A tap while ready adds bees, empties the gauge and
 * starts the cooldown; Update then counts the time up and makes the button ready again. GameData
 * supplies the batch size and the cooldown length, reread on each UI update event, while the
 * prestige data supplies the picture.
 */
#include "ui/ProduceButtonUi.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "ui/NumberFormatter.h"
#include "ui/PrestigePanelUi.h"

void ProduceButtonUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &ProduceButtonUi::ReciveUpdateUiE);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &ProduceButtonUi::CheckPrestigeImage);
}

void ProduceButtonUi::OnDisable() { connections_.Clear(); }

void ProduceButtonUi::Start() {
    CheckPrestigeImage();
    if (!_gameData) {
        engine::Log::Warn("ProduceButtonUi: no GameData; the button stays ready and produces nothing");
    } else {
        // Replaces the member's default of 3 before the first Update compares against it.
        ProductionTime = _gameData->ProduceBeesTimeFactor;
    }
    // A tap made before this first frame keeps its cooldown.
    if (ButtonIsActive) {
        ProduceButtonActivate(true);
        if (engine::Image* s = SliderImage.Get()) s->fillAmount = 1;
    }
    // Plain number text until the first simulation step formats it.
    if (engine::Text* t = AmoutPerClick.Get()) t->text = fmt::format("+{}", _gameData ? _gameData->ProduceBeesPerClick : 1.0);
}

void ProduceButtonUi::Update(float dt) {
    if (ButtonIsActive) return;
    // ResetSlider zeroes this count at the tap, so each cooldown starts from nothing. With a
    // cooldown of 3, 1.5 elapsed fills half the gauge.
    ProductionTimeTmp += dt;
    if (engine::Image* s = SliderImage.Get()) {
        // A cooldown of zero or less is over at once; show it full rather than as 0 * inf.
        const float fill = ProductionTime > 0 ? ProductionTimeTmp * (1 / ProductionTime) : 1.f;
        s->fillAmount = std::clamp(fill, 0.f, 1.f);
    }
    if (ProductionTimeTmp >= ProductionTime) ProduceButtonActivate(true);
}

// Ready means nothing moves until a tap; during the cooldown 0 asks for every frame.
float ProduceButtonUi::IdleFor() const { return ButtonIsActive ? engine::kIdleForever : 0.f; }

void ProduceButtonUi::ProduceEmployee() {
    if (!ButtonIsActive) {
        Play(feedback_Error);
        return;
    }
    if (_gameData) {
        // The batch is cut to the space left: with a maximum of 100, 95 bees and 10 per tap, 5 are
        // added. At the maximum nothing is added, yet the tap still starts the cooldown and raises
        // the event.
        const double room = _gameData->MaxProduceBees - _gameData->producedBees;
        if (room > 0) _gameData->AddBees(std::min(room, _gameData->ProduceBeesPerClick));
    }
    ResetSlider();
    ProduceButtonActivate(false);
    Play(feedback_OK);
    if (OnProduceButtonClickE.HasSubscribers()) OnProduceButtonClickE.Raise();
}

void ProduceButtonUi::ProduceButtonActivate(bool activate) {
    ButtonIsActive = activate;
    const engine::Color c = activate ? ButtonTints::kNormal : ButtonTints::kDimmed;
    if (engine::Image* i = EmployeeImage.Get()) i->color = c;
    if (engine::Image* i = EmployeeImageBG.Get()) i->color = c;
}

void ProduceButtonUi::ResetSlider() {
    if (engine::Image* s = SliderImage.Get()) s->fillAmount = 0;
    ProductionTimeTmp = 0;
}

void ProduceButtonUi::ReciveUpdateUiE() {
    if (!_gameData) return;
    const double perClick = _gameData->ProduceBeesPerClick;
    if (engine::Text* t = AmoutPerClick.Get()) {
        t->text = "+" + (perClick < 1000 ? NumberFormatter::NumberOnly(perClick) : NumberFormatter::IdleNumbers(perClick));
    }
    // Takes effect in a running cooldown too: the elapsed time stays, so a shorter time can end it
    // at the next Update.
    ProductionTime = _gameData->ProduceBeesTimeFactor;
}

// Finds the level in effect by id and takes its sprite; if no level matches, the picture stays as
// it was.
void ProduceButtonUi::CheckPrestigeImage() {
    if (!_prestigeData) return;
    for (const PrestigeLevel& level : _prestigeData->prestigeLevelList) {
        if (level.id == _prestigeData->prestigeIdInSlott) {
            if (engine::Image* i = EmployeeImage.Get()) i->sprite = level.sprite;
            return;
        }
    }
}

void ProduceButtonUi::Play(const std::optional<engine::FeedbackEffect>& effect) {
    if (!effect) return;
    if (engine::Feedback* f = scene().platform().feedback) f->Play(*effect, &gameObject());
}
