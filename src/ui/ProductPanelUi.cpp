#include "ui/ProductPanelUi.h"

#include <fmt/format.h>

#include "engine/Localization.h"
#include "engine/Ui.h"
#include "production/ProductData.h"
#include "ui/NumberFormatter.h"

namespace {

void Show(engine::ObjectHandle h, bool show) {
    if (engine::GameObject* o = h.Get()) o->SetActive(show);
}

template <class T>
void Show(const engine::Ref<T>& r, bool show) {
    if (T* c = r.Get()) c->gameObject().SetActive(show);
}

}  // namespace

std::string PlainNumber(double value) { return fmt::format("{}", value); }

void ProductPanelUi::Init(const HoneyProduct& prod) {
    Show(button, false);
    Show(okImage, false);
    Show(BgOverlay, false);
    Show(lbl_Current, false);
    const std::string term = "Products/" + prod.productName;
    const engine::Localization* loc = scene().platform().localization;
    if (engine::Text* t = lbl_Title.Get()) t->SetTerm(loc, term);
    if (engine::Text* t = lbl_RewardPreis.Get()) t->text = PlainNumber(prod.preis);
    if (engine::Text* t = lbl_PreisToUpgrade.Get()) t->text = NumberFormatter::IdleNumbers(prod.upgradePrice);
    if (engine::Image* i = image.Get()) i->sprite = prod.sprite;
    TakeStep(prod);
}
