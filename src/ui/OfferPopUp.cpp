/*
 * Builds the scroll list of a purchase popup from templates. The calls go in order: OpenList
 * empties the list and resets the running height and count, AddOffer adds to both, and CloseList
 * writes the height to the list.
 */
#include "ui/OfferPopUp.h"

#include "core/HelperClass.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui.h"

std::string OfferPopUp::Tr(const std::string& term) const {
    const engine::Localization* loc = scene().platform().localization;
    return loc ? loc->Translate(term) : term;
}

engine::GameObject* OfferPopUp::OpenList(bool haveRecord, const char* popUp, const char* record) {
    engine::GameObject* list = content.Get();
    // AddOffer instantiates the offer template unchecked, so a caller must stop when this returns
    // nullptr.
    if (!list || !haveRecord || !offerRowTemplate) {
        engine::Log::Warnf("{}: no list, offer template or {}; the popup stays empty", popUp, record);
        return nullptr;
    }
    HelperClass::CleanChildren(*list);
    // Every visit starts at the top of the list.
    if (engine::GameObject* view = list->parent()) {
        if (auto* sv = view->GetComponent<engine::ScrollView>()) sv->scrollPosition = 0;
    }
    height_ = kListMargin;
    offers_ = 0;
    return list;
}

engine::GameObject& OfferPopUp::AddOffer(engine::GameObject& list, const std::string& name) {
    engine::GameObject& row = scene().Instantiate(offerRowTemplate, list);
    row.SetName(name);
    height_ += kRowHeight;
    ++offers_;
    return row;
}

void OfferPopUp::CloseList(engine::GameObject& list, const std::string& endTerm) {
    if (endRowTemplate) {
        engine::GameObject& end = scene().Instantiate(endRowTemplate, list);
        end.SetName("EndRow");
        if (auto* t = end.GetComponentInChildren<engine::Text>(true)) t->text = Tr(endTerm);
        height_ += kEndRowHeight;
    }
    // Two offers and the end row give 30 + 2 * 300 + 160 + 30 = 820; without an end template it is
    // 660.
    if (auto* rt = list.rect()) rt->sizeDelta.y = height_ + kListMargin;
}
