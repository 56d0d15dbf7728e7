#include "ui/GeneratorUi.h"

#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/Generator.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::GeneratorCalculationType;

namespace {

void Show(engine::ObjectHandle h, bool on) {
    if (engine::GameObject* o = h.Get(); o && o->activeSelf() != on) o->SetActive(on);
}

template <class T>
void ShowObjectOf(const engine::Ref<T>& r, bool on) {
    if (T* c = r.Get(); c && c->gameObject().activeSelf() != on) c->gameObject().SetActive(on);
}

}  // namespace

bool GeneratorUi::Ready() {
    if (_gameData && _generator) return true;
    if (!warned_) {
        engine::Log::Warnf("GeneratorUi on {}: no generator or game data; the panel stays empty", gameObject().Path());
        warned_ = true;
    }
    return false;
}

void GeneratorUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &GeneratorUi::ReciveUpdateUiE);
    // A page opened again would show the state of its last refresh until the next step.
    if (_gameData && _generator) ReciveUpdateUiE();
}

void GeneratorUi::OnDisable() {
    connections_.Clear();
    // A page closed under a held finger never sends the release.
    buttonDown = false;
}

void GeneratorUi::Start() {
    const engine::Localization* loc = scene().platform().localization;
    if (engine::Text* t = titel.Get()) t->text = loc ? loc->Translate(locTitel) : locTitel;
    if (engine::Text* t = unterTitel.Get()) t->text = loc ? loc->Translate(locSubtitle) : locSubtitle;
    if (!Ready()) return;
    if (engine::Text* t = NextPrice.Get()) t->text = NumberFormatter::IdleNumbers(_generator->UpdateNextBiuildCosts());
    ShowObjectOf(UpdateButton, false);
    ShowObjectOf(UpdateButtonD, false);
    if (_generator->currency != Currency::Gold) {
        ShowObjectOf(UpdateButtonD, true);
    } else {
        ShowObjectOf(UpdateButton, true);
    }
    if (engine::Image* i = image.Get()) i->sprite = _generator->sprite;
    SliderUpdate();
    ButtonsUpdateUi();
}

void GeneratorUi::Update(float dt) {
    if (!buttonDown || !Ready()) return;
    ButtonSleepTime -= dt;
    if (ButtonSleepTime > 0) return;
    // Not affordable yet: try again next frame, so the purchase follows as soon as it is.
    if (_generator->Owned < _generator->OwnedMax && _generator->CanBuild(*_gameData)) {
        ButtonSleepTime = kRepeatDelay;
        OnUpdateClick();
    }
}

void GeneratorUi::OnUpdateClick() {
    if (!Ready()) return;
    _generator->Buy(*_gameData);
    if (OnBuyGeneratorE.HasSubscribers()) OnBuyGeneratorE.Raise();
    SliderUpdate();
    ButtonsUpdateUi();
    if (feedbacks) {
        if (engine::Feedback* f = scene().platform().feedback) f->Play(*feedbacks, &gameObject());
    }
}

void GeneratorUi::OnButtonHold() {
    buttonDown = true;
    ButtonSleepTime = kHoldDelay;
}

void GeneratorUi::OnButtonUp() { buttonDown = false; }

void GeneratorUi::SliderUpdate() {
    if (!Ready()) return;
    if (engine::Slider* s = SliderUpdater.Get()) {
        s->minValue = 0;
        s->maxValue = static_cast<float>(_generator->OwnedMax);
        s->SetValue(static_cast<float>(_generator->Owned));
    }
    if (engine::Text* t = SliderUpdaterText.Get()) t->text = std::to_string(_generator->Owned) + "/" + std::to_string(_generator->OwnedMax);
}

void GeneratorUi::ButtonsUpdateUi() {
    if (!Ready()) return;
    const GameData& g = *_gameData;
    auto& gen = *_generator;
    // Each object is set once to its final state, so nothing inside flickers off and on.
    const bool locked = g.EngeenirigPoints < gen.PointsForActivate;
    const bool atMax = gen.Owned >= gen.OwnedMax;
    Show(overlayGO, locked);
    Show(buttonPanel, !locked && !atMax);
    Show(maxTextPanel, atMax);

    const std::string price = NumberFormatter::IdleNumbers(gen.UpdateNextBiuildCosts());
    if (engine::Text* t = NextPrice.Get()) t->text = price;
    if (engine::Text* t = NextPriceD.Get()) t->text = price;

    const bool buyable = gen.CanBuild(g) && !locked;
    if (engine::Button* b = UpdateButton.Get()) b->interactable = buyable;
    if (engine::Button* b = UpdateButtonD.Get()) b->interactable = buyable;
    if (engine::Image* i = UpdateButtonImage.Get()) i->color = buyable ? ButtonTints::kNormal : ButtonTints::kDimmed;
    if (engine::Image* i = UpdateButtonImageD.Get()) i->color = buyable ? ButtonTints::kNormal : ButtonTints::kDimmed;
    if (buyable) {
        if (engine::Text* t = NextPrice.Get()) t->color = ButtonTints::kNormal;
        if (engine::Text* t = NextPriceD.Get()) t->color = ButtonTints::kNormal;
    }

    if (engine::Text* t = TotalRevenue.Get()) {
        // The display product is 32-bit like the design's; wrap-around rather than overflow.
        const auto bonus = static_cast<int32_t>(static_cast<uint32_t>(gen.RevenueNormalized) * static_cast<uint32_t>(gen.Owned));
        t->text = "( + " + std::to_string(bonus) +
                  (gen.generatorCalculationType == GeneratorCalculationType::Multiplication ? " % )" : " )");
    }
}

void GeneratorUi::ReciveUpdateUiE() {
    ButtonsUpdateUi();
    SliderUpdate();
}
