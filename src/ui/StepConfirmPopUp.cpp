/*
 * Asks before a ladder step is taken and holds the step as a callback until the player answers.
 * AskFirst finds the popup in the scene and hands over to Ask, which stores the callback, writes
 * the texts and activates the object; while open, each UI update writes the texts again. A filled
 * yes_ means a question is pending, and Yes, No and OnDisable all empty it, so a callback runs at
 * most once.
 */
#include "ui/StepConfirmPopUp.h"

#include "core/GameData.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/GameManager.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/BreedName.h"
#include "ui/NumberFormatter.h"
#include "ui/ProductPanelUi.h"
#include "ui/ScreenTransition.h"

namespace {

// The term's text with its "{0}" replaced by `value`.
std::string Filled(const engine::Scene& scene, const char* term, const std::string& value) {
    const engine::Localization* loc = scene.platform().localization;
    std::string text = loc ? loc->Translate(term) : std::string(term);
    // Only the first slot is replaced, and the inserted value is not searched again.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void Put(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->SetFitted(std::move(text));
}

}  // namespace

void StepConfirmPopUp::Ask(Step step, int id, std::function<void()> yes) {
    if (!_gameData || !_productData || !_prestigeData) {
        engine::Log::Warn("StepConfirmPopUp: no game records; the step is taken without asking");
        if (yes) yes();
        return;
    }
    // The callback must be stored before Say, which writes nothing while yes_ is empty.
    yes_ = std::move(yes);
    step_ = step;
    stepId_ = id;
    Say();
    gameObject().SetActive(true);
}

void StepConfirmPopUp::Say() {
    // Updates still arrive while the popup is closing; once answered, its texts stay as they were.
    // This check also guards the record pointers below, because Ask fills yes_ only after finding
    // all three.
    if (!yes_) return;
    const engine::Localization* loc = scene().platform().localization;
    auto tr = [loc](const std::string& term) { return loc ? loc->Translate(term) : term; };
    if (step_ == Step::Product) {
        const HoneyProduct* p = _productData->FindProduct(stepId_);
        Put(lbl_Question, Filled(scene(), "Switch to {0}?", p ? tr("Products/" + p->productName) : std::to_string(stepId_)));
        Put(lbl_Resets, tr("A new run starts: gold, the upgrades bought with gold, pumps, bee stocks and bees go back to the start."));
        // If 1,000,000 gold was made with the current honey, 30,000 is kept. An id without a
        // record is shown as its bare number.
        const double kept = _gameData->ProducedMoneyPerProduct * kKeptShare;
        Put(lbl_Keeps, Filled(scene(), "You keep {0} gold (3 % of the gold made with this honey), your diamonds and what they bought, silos, price reducers and the prestige bonus.",
                              NumberFormatter::IdleNumbers(kept)));
        Put(lbl_Yes, tr("Switch"));
    } else {
        const PrestigeLevel* l = _prestigeData->FindLevel(stepId_);
        const std::string name = l ? tr(BreedTerm(*l, loc)) : std::to_string(stepId_);
        Put(lbl_Question, Filled(scene(), "Breed the {0}?", name));
        Put(lbl_Resets, tr("Your farm starts over from the first honey with no gold: the upgrades bought with gold, pumps, bee stocks and bees go back to the start."));
        Put(lbl_Keeps, Filled(scene(), "You keep your diamonds and what they bought, silos and price reducers, and from now on every run earns with the bonus x{0}.",
                              PlainNumber(l ? l->prestigeFaktor : _gameData->PrestigFactor)));
        Put(lbl_Yes, tr("Breed"));
    }
}

void StepConfirmPopUp::OnEnable() {
    // The gold a honey change keeps grows while the question waits.
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &StepConfirmPopUp::Say);
}

void StepConfirmPopUp::Yes() {
    // Taken out first: the step closes pages, and a second tap during the exit takes nothing.
    std::function<void()> yes = std::move(yes_);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly for
    // asking() and Say to rely on.
    yes_ = nullptr;
    if (ScreenTransition* t = transition.Get()) {
        t->Close();
    } else {
        gameObject().SetActive(false);
    }
    // Runs from the local copy, because closing the popup can reach OnDisable, which empties yes_.
    if (yes) yes();
}

void StepConfirmPopUp::No() {
    // Dropped before the exit starts, so a tap on Yes during it finds nothing to run.
    yes_ = nullptr;
    if (ScreenTransition* t = transition.Get()) {
        t->Close();
    } else {
        gameObject().SetActive(false);
    }
}

void StepConfirmPopUp::OnDisable() {
    connections_.Clear();
    // A popup closed in some other way counts as a no.
    yes_ = nullptr;
}

void StepConfirmPopUp::AskFirst(engine::Scene& scene, Step step, int id, std::function<void()> yes) {
    // Closed, it is inactive: looked up under the canvas rather than among the active.
    engine::GameObject* canvas = scene.Find("Canvas");
    engine::GameObject* root = canvas ? canvas->FindChild(kName) : nullptr;
    if (StepConfirmPopUp* popUp = root ? root->GetComponent<StepConfirmPopUp>() : nullptr) {
        popUp->Ask(step, id, std::move(yes));
        return;
    }
    // An empty callback is skipped, as calling one would throw.
    if (yes) yes();
}
