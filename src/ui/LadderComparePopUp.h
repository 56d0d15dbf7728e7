// LadderComparePopUp: the step of a ladder the farm stands on beside the next one, each with its
// picture, its name and what it brings; on the top of the ladder the next side gives way to a
// line that says nothing follows. HoneyUpgradePopUp and PrestigeUpgradePopUp are this popup over
// their ladder, with their own names for its fields. `K` is a ladder kind of ui/LadderKinds.h.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "ui/LadderKinds.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

template <class K>
class LadderComparePopUp : public engine::Component {
public:
    using Data = typename K::Data;
    using Step = typename K::Step;

    Data* ladderData = nullptr;
    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Image> image2;
    // What each step brings: a honey's price, a level's bonus.
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> nextProductText;
    engine::Ref<engine::Text> currentName;
    engine::Ref<engine::Text> nextName;
    // The next step's side, and what stands there instead on the top of the ladder.
    engine::ObjectHandle nextSide;
    engine::ObjectHandle lastSide;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init();

protected:
    // `kind` names the popup in log lines.
    LadderComparePopUp(Data* data, const char* kind) : ladderData(data), kind_(kind) {}

    // What `step` brings, as its side says it.
    virtual std::string Worth(const Step& step) const = 0;
    // Writes the step's name on `label`.
    virtual void Name(const engine::Ref<engine::Text>& label, const Step& step) const = 0;
    // Once both sides are filled; `next` is none on the top of the ladder.
    virtual void Compared(const Step* current, const Step* next) {
        (void)current;
        (void)next;
    }

    int currentId_ = 0;
    int nextId_ = 0;

private:
    const char* kind_;
};

extern template class LadderComparePopUp<ProductKind>;
extern template class LadderComparePopUp<PrestigeKind>;
