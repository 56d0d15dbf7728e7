#include "ui/NextGoalUi.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/GameManager.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/BreedName.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProductPanelUi.h"

void NextGoalUi::OnEnable() {
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &NextGoalUi::Refresh);
    // A step taken resets the money made at once: the card follows without waiting for a tick.
    connections_ += ProductPanelUi::OnChangeProductE.Subscribe(this, &NextGoalUi::Refresh);
    connections_ += PrestigePanelUi::OnUpgradePrestigeE.Subscribe(this, &NextGoalUi::Refresh);
    Refresh();
}

void NextGoalUi::OnDisable() { connections_.Clear(); }

void NextGoalUi::Refresh() {
    if (!_gameData || !_productData || !_prestigeData) return;
    // The honeys first: a prestige level starts the honeys over, so it is the goal once they
    // are climbed. Both prices are measured in the money made with the honey in production.
    if (const HoneyProduct* p = _productData->FindProduct(_productData->ProductIdInSlott + 1)) {
        if (goal_ != Goal::Product || goalId_ != p->id) ShowStep(Goal::Product, p->id, "Products/" + p->productName, p->sprite);
        price_ = p->upgradePrice;
    } else if (const PrestigeLevel* l = _prestigeData->FindLevel(_prestigeData->prestigeIdInSlott + 1)) {
        if (goal_ != Goal::Prestige || goalId_ != l->id) ShowStep(Goal::Prestige, l->id, BreedTerm(*l, scene().platform().localization), l->sprite);
        price_ = l->preisToUpgrade;
    } else {
        if (goal_ != Goal::None) ShowStep(Goal::None, 0, {}, {});
        return;
    }

    const double made = _gameData->ProducedMoneyPerProduct;
    const bool reached = made >= price_;
    if (made != shownMade_) {
        shownMade_ = made;
        if (engine::Slider* s = bar.Get()) {
            s->minValue = 0;
            s->maxValue = 1;
            // A price of 0 (or a NaN anywhere) counts as reached rather than as an empty bar.
            const double part = price_ > 0 ? made / price_ : 1;
            s->SetValue(static_cast<float>(std::clamp(part >= 0 ? part : 0.0, 0.0, 1.0)));
        }
        if (engine::Text* t = lbl_Made.Get()) t->SetFitted(NumberFormatter::IdleNumbers(made));
    }
    if (engine::GameObject* tag = reachedTag.Get(); tag && tag->activeSelf() != reached) tag->SetActive(reached);
    if (engine::Text* c = lbl_Caption.Get(); c && c->gameObject().activeSelf() == reached) c->gameObject().SetActive(!reached);
}

void NextGoalUi::ShowStep(Goal goal, int id, const std::string& term, const std::string& sprite) {
    goal_ = goal;
    goalId_ = id;
    shownMade_ = -1;
    // Nothing above the top of both ladders: the card steps aside.
    for (const auto& child : gameObject().children()) child->SetActive(goal != Goal::None);
    if (goal == Goal::None) return;
    const engine::Localization* loc = scene().platform().localization;
    if (engine::Text* t = lbl_Caption.Get()) t->SetTerm(loc, goal == Goal::Product ? "Next Honey" : "Next Prestige");
    if (engine::Text* t = lbl_Reached.Get()) t->SetTerm(loc, goal == Goal::Product ? "Switch" : "Breed");
    if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, term);
    if (engine::Image* i = image.Get()) i->sprite = sprite;
    if (engine::Text* t = lbl_Price.Get()) {
        const double price = goal == Goal::Product ? _productData->FindProduct(id)->upgradePrice : _prestigeData->FindLevel(id)->preisToUpgrade;
        t->SetFitted(NumberFormatter::IdleNumbers(price));
    }
}

void NextGoalUi::OnClick() {
    GuiController* gui = _guiController ? _guiController : GuiController::Find(scene());
    if (!gui) return;
    switch (goal_) {
        case Goal::Product: gui->ShowUpgradeProductPage(); break;
        case Goal::Prestige: gui->ShowPrestigePage(); break;
        case Goal::None: engine::Log::Info("next goal: both ladders are climbed; nothing to open"); break;
    }
}
