// OfferPopUp: a slot's purchase popup (pumps, bee stocks): a line on what the slot holds, an
// offer row for every better item, and a last row saying that nothing better follows, in a
// scroll list that opens at its top. BuyHoneyPumpPopUp and BeeStockBuyPopUp fill it with their
// own catalogue and texts.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
class Text;
}

class OfferPopUp : public engine::Component {
public:
    static constexpr float kRowHeight = 300;     // each offer row, its gap included
    static constexpr float kListMargin = 30;     // above the first row and below the last
    static constexpr float kEndRowHeight = 160;  // the row that closes the list

    engine::Template offerRowTemplate;    // a row carrying the kind's offer panel
    engine::Template endRowTemplate;      // a row with a Text
    engine::ObjectHandle content;         // the scroll list's content
    engine::Ref<engine::Text> lbl_Slott;  // which slot is being filled and what it holds now

protected:
    // The list emptied and scrolled to its top; nullptr, and a log line naming the popup and
    // what it lacks, without the list, the offer template or the record.
    engine::GameObject* OpenList(bool haveRecord, const char* popUp, const char* record);
    // One more offer row under the list, named `name`.
    engine::GameObject& AddOffer(engine::GameObject& list, const std::string& name);
    // The end row saying `endTerm` in the player's language, and the list's height.
    void CloseList(engine::GameObject& list, const std::string& endTerm);
    int offers() const { return offers_; }
    std::string Tr(const std::string& term) const;

private:
    float height_ = 0;
    int offers_ = 0;
};
