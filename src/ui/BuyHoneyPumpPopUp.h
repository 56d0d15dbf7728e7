// BuyHoneyPumpPopUp: the honey pump purchase popup for one pump slot: an offer row for every
// better pump, and a last row saying that nothing better follows.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "production/HoneyPumpSlott.h"

class HoneypumpData;
namespace engine {
class Text;
}

class BuyHoneyPumpPopUp : public engine::Component {
public:
    static constexpr float kRowHeight = 300;    // each offer row, its gap included
    static constexpr float kListMargin = 30;    // above the first row and below the last
    static constexpr float kEndRowHeight = 160;  // the row that closes the list

    BuyHoneyPumpPopUp() = default;
    explicit BuyHoneyPumpPopUp(HoneypumpData& pumps) : _honeyData(&pumps) {}

    HoneypumpData* _honeyData = nullptr;
    engine::Template offerRowTemplate;  // a row carrying a HoneyPumpPanelUi on its root
    engine::Template endRowTemplate;    // a row with a Text on its root
    engine::ObjectHandle content;       // the scroll list's content
    engine::Ref<engine::Text> lbl_Slott;  // which slot is being filled and what it holds now
    HoneyPumpSlott _slott;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init(HoneyPumpSlott slott);
};
