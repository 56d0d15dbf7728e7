#include "ui/LadderComparePopUp.h"

#include "engine/Log.h"
#include "engine/Ui.h"
#include "production/Ladder.h"

template <class K>
void LadderComparePopUp<K>::Init() {
    if (!ladderData) {
        engine::Log::Warnf("{}: no {} record; nothing to compare", kind_, K::kStep);
        return;
    }
    currentId_ = K::Current(*ladderData);
    nextId_ = currentId_ + 1;
    const Step* current = K::Find(*ladderData, currentId_);
    const Step* next = K::Find(*ladderData, nextId_);
    if (current) {
        if (engine::Image* i = image1.Get()) i->sprite = current->sprite;
        if (engine::Text* t = productText.Get()) t->text = Worth(*current);
        Name(currentName, *current);
    } else {
        engine::Log::Warnf("{}: {} {} {} is not in the catalogue", kind_, K::kStep, currentId_, K::kCurrentIs);
    }
    if (next) {
        if (engine::Image* i = image2.Get()) i->sprite = next->sprite;
        if (engine::Text* t = nextProductText.Get()) t->text = Worth(*next);
        Name(nextName, *next);
    }
    // The alerts open this only while a next step exists; on the top of the ladder the popup
    // says so instead of showing an empty side.
    if (engine::GameObject* o = nextSide.Get()) o->SetActive(next != nullptr);
    if (engine::GameObject* o = lastSide.Get()) o->SetActive(next == nullptr);
    Compared(current, next);
}

template class LadderComparePopUp<ProductKind>;
template class LadderComparePopUp<PrestigeKind>;
