// BeeStockBuyPopUp: the bee stock purchase popup for one stock slot: what the slot holds, an
// offer row for every bigger stock, and a last row saying that nothing bigger follows.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

class BeestockData;
namespace engine {
class Text;
}

class BeeStockBuyPopUp : public engine::Component {
public:
    static constexpr float kRowHeight = 300;     // each offer row, its gap included
    static constexpr float kListMargin = 30;     // above the first row and below the last
    static constexpr float kEndRowHeight = 160;  // the row that closes the list

    BeeStockBuyPopUp() = default;
    explicit BeeStockBuyPopUp(BeestockData& stocks) : _beeStockData(&stocks) {}

    BeestockData* _beeStockData = nullptr;
    engine::Template offerRowTemplate;    // a row carrying a BeeStockPanelUi
    engine::Template endRowTemplate;      // a row with a Text
    engine::ObjectHandle content;         // the scroll list's content
    engine::Ref<engine::Text> lbl_Slott;  // which slot is being filled and what it holds now

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init(int SlottNr);

    // The level the offers must beat: the slot's, or 0 when the slot holds a level the
    // catalogue does not have.
    int Level() const { return _level; }

private:
    int _level = 0;
};
