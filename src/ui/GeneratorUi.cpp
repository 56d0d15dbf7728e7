#include "ui/GeneratorUi.h"

#include <algorithm>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "core/Generator.h"
#include "core/Purchases.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/BuyAmountUi.h"
#include "ui/NumberFormatter.h"
#include "ui/TimeToAfford.h"

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::GeneratorType;

namespace {

void Show(engine::ObjectHandle h, bool on) {
    if (engine::GameObject* o = h.Get(); o && o->activeSelf() != on) o->SetActive(on);
}

template <class T>
void ShowObjectOf(const engine::Ref<T>& r, bool on) {
    if (T* c = r.Get(); c && c->gameObject().activeSelf() != on) c->gameObject().SetActive(on);
}

// The bonus label's text, "( + 3 bees per tap )", in the current language (English without one).
std::string BonusText(GeneratorType type, int32_t bonus, const engine::Localization* loc) {
    // The bonus in the unit of what the generator raises: a rate of bees, bees per tap, pump
    // slots, or a share of a rate. The normalised revenue of a bees-per-tap factor is a hundred
    // per bee.
    std::string term = "( + {0} % )";
    std::string value = std::to_string(bonus);
    long long count = bonus;
    switch (type) {
        case GeneratorType::BeeAutoklicker: term = "( + {0} bees/min )"; break;
        case GeneratorType::BeeProdButton:
            term = "( + {0} bees per tap )";
            count = bonus / 100;
            value = bonus % 100 == 0 ? std::to_string(count) : NumberFormatter::IdleNumbers(bonus / 100.0);
            if (bonus % 100 != 0) count = 2;  // a fraction reads as many
            break;
        case GeneratorType::PumpenSlott: term = "( + {0} slots )"; break;
        case GeneratorType::BeeBuildTime: term = "( \u2212 {0} % )"; break;
        default: break;
    }
    std::string text = loc ? loc->Translate(loc->PluralTerm(term, count)) : term;
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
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

BuyAmount GeneratorUi::amount() const {
    const BuyAmountUi* a = buyAmount.Get();
    return a ? a->amount() : BuyAmount::One;
}

GeneratorPurchase GeneratorUi::Purchase() const {
    if (!_gameData || !_generator) return {};
    return PlanPurchase(*_generator, *_gameData, amount());
}

bool GeneratorUi::CanBuyChosen() const {
    if (amount() == BuyAmount::One) return _generator->Owned < _generator->OwnedMax && _generator->CanBuild(*_gameData);
    return Purchase().affordable;
}

void GeneratorUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &GeneratorUi::ReciveUpdateUiE);
    connections_ += BuyAmountUi::OnBuyAmountChangedE.Subscribe(this, &GeneratorUi::ReciveUpdateUiE);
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
    if (engine::Text* t = titel.Get()) t->SetTerm(loc, locTitel);
    if (engine::Text* t = unterTitel.Get()) t->SetTerm(loc, locSubtitle);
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
    if (CanBuyChosen()) {
        ButtonSleepTime = kRepeatDelay;
        OnUpdateClick();
    }
}

float GeneratorUi::IdleFor() const {
    // Held, it buys again when the repeat delay is over (the held pointer keeps frames coming).
    return buttonDown ? std::max(0.f, ButtonSleepTime) : engine::kIdleForever;
}

void GeneratorUi::OnUpdateClick() {
    if (!Ready()) return;
    rules::BuyGeneratorLevels(*_generator, *_gameData, amount());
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

    // The next level's price is stored for CanBuild and Buy whatever the amount shown.
    const double next = gen.UpdateNextBiuildCosts();
    const BuyAmount chosen = amount();
    GeneratorPurchase purchase{atMax ? 0 : 1, next, gen.CanBuild(g)};
    if (chosen != BuyAmount::One) purchase = Purchase();
    const std::string price = NumberFormatter::IdleNumbers(chosen == BuyAmount::One ? next : purchase.price);
    if (engine::Text* t = NextPrice.Get()) t->text = price;
    if (engine::Text* t = NextPriceD.Get()) t->text = price;

    const bool buyable = purchase.affordable && !locked;
    WriteCaptions(purchase, buyable);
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
        t->text = BonusText(gen.generatorType, bonus, scene().platform().localization);
    }
}

void GeneratorUi::WriteCaptions(const GeneratorPurchase& purchase, bool buyable) {
    if (!BuyLabel.Get() && !BuyLabelD.Get()) return;
    const engine::Localization* loc = scene().platform().localization;
    auto term = [loc](const char* t) { return loc ? loc->Translate(t) : std::string(t); };
    std::string caption;
    const std::string times = "\u00d7" + std::to_string(purchase.count);
    if (buyable) {
        caption = term("gen_buy");
        if (amount() != BuyAmount::One) caption += " " + times;
    } else {
        // Only money comes in at a rate; a diamond price waits for no clock.
        const GameData& g = *_gameData;
        const bool gold = _generator->currency == Currency::Gold;
        const double have = gold ? g.Money : _generator->currency == Currency::Diamond ? g.Diamonds : 0;
        const double perSecond = gold ? g.MoneyRatePerMinute / 60 : 0;
        caption = TimeToAffordText(TimeToAfford(purchase.price, have, perSecond), loc);
        // Money enough but not yet spendable (a tier still locked): nothing to wait for.
        if (caption.empty()) caption = term("gen_buy");
        if (amount() != BuyAmount::One) caption = times + " " + caption;
    }
    // A wait is longer than "Buy": the caption takes a smaller font rather than run out of its
    // button (about 0.62 em a character in bold, never under 20).
    size_t glyphs = 0;
    for (unsigned char ch : caption) glyphs += (ch & 0xC0) != 0x80;
    for (engine::Text* t : {BuyLabel.Get(), BuyLabelD.Get()}) {
        if (!t) continue;
        if (captionSize_ == 0) captionSize_ = t->fontSize;
        const float width = t->gameObject().rect() ? t->gameObject().rect()->Size().x : 0;
        t->fontSize = glyphs && width > 0 ? std::clamp(width / (static_cast<float>(glyphs) * 0.62f), std::min(captionSize_, 20.f), captionSize_)
                                          : captionSize_;
        t->text = caption;
    }
}

void GeneratorUi::ReciveUpdateUiE() {
    ButtonsUpdateUi();
    SliderUpdate();
}
