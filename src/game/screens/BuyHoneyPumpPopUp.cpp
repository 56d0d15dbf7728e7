// The pump purchase popup: which slot is being filled, then an offer row for every better pump
// (picture, name, capacity, what it adds, the buy button and the overlay that covers it while
// the money falls short) and a last row saying that nothing better follows.
#include <string>

#include "engine/Ui.h"
#include "game/screens/OfferCard.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/HoneypumpData.h"
#include "ui/BuyHoneyPumpPopUp.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/NumberFormatter.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kCardHeight = BuyHoneyPumpPopUp::kRowHeight - 20;  // the rest is the gap to the next row

struct OfferLook {
    OfferCardLook card{.plate = 180, .plateRadius = 90, .imageInset = 22, .buyWidth = 290, .buyTop = 100, .gainSize = 34,
                       .priceLeft = 16, .priceRight = 10, .coinWidth = 46, .coinTop = 10, .coinBottom = 8, .priceSize = 36};
    std::string capacity;  // the longest capacity an offer shows
};

// An offer row; the component on its root, its fields named after them.
GameObject& OfferRow(GameObject& list, GameData& gameData, HoneypumpData& pumps, const OfferLook& look) {
    GameObject& row = ListRow(list, "HoneyPumpPanelUi", BuyHoneyPumpPopUp::kRowHeight);
    auto& ui = row.AddComponent<HoneyPumpPanelUi>(gameData, pumps);
    ui.feedbacks = engine::FeedbackEffect{.name = "pumpBuy", .sound = "buy", .punch = 0.03f};
    HoneyPumpPanelUi* offer = &ui;
    OfferCard(
        row, ui, look.card,
        [&look](Binder<OfferPanel>& bind, GameObject& r, const Area& at) {
            // The number ends where its unit begins, whatever its length.
            Row capacity(at, 8);
            Icon(r, "HoneyIcon", "ui_honey_drop", capacity.Next(44).Inset(0, 6, 0, 6));
            const Area unitAt = capacity.Last(100);
            bind.Bind(bind.owner().lbl_Anzahl, r, "lbl_Anzahl", capacity.Rest(), look.capacity,
                      {.size = 34, .align = TextAlign::Right, .bold = true, .fit = true, .term = false});
            Label(r, "UnitTxt", unitAt, "/min.", {.size = 32, .color = colors::inkSoft, .align = TextAlign::Left, .term = false});
        },
        [offer] { offer->Button_Click(); });
    return row;
}

}  // namespace

void BuyHoneyPumpPopUpBody(ScreenBody& b) {
    HoneypumpData& pumps = b.context.honeypumpData;
    auto& popUp = b.root.AddComponent<BuyHoneyPumpPopUp>(pumps);
    auto bind = b.Binder(popUp);
    Stack down(b.area, 10);
    bind.Bind(popUp.lbl_Slott, b.panel, "lbl_Slott", down.Next(56).Inset(50, 0, 50, 0), "Slot 1",
              {.size = 36, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .fit = true});
    ScreenBody below = b;
    below.area = down.Rest();
    GameObject& list = OfferList(below, BuyHoneyPumpPopUp::kListMargin);
    popUp.content = list.handle();

    // Labels made to fit the longest text they will show fit every one of them.
    OfferLook look;
    look.card.width = Inside(list).w;
    look.card.height = kCardHeight;
    std::string end;
    for (const char* term : {"That is every pump: nothing better follows.", "This slot holds the best pump. Nothing better follows."}) {
        KeepLonger(end, Translate(b.scene, term));
    }
    for (const HoneyPump& p : pumps.HoneyPumps) {
        KeepLonger(look.card.title, Translate(b.scene, p.pumpName));
        KeepLonger(look.capacity, NumberFormatter::IdleNumbers(p.anzahl));
        KeepLonger(look.card.gain, HoneyPumpPanelUi::GainText(p.anzahl, b.scene.platform().localization));
        KeepLonger(look.card.price, NumberFormatter::IdleNumbers(p.price));
    }
    GameData* gameData = &b.context.gameData;
    HoneypumpData* data = &pumps;
    const float width = look.card.width;
    popUp.offerRowTemplate = [gameData, data, look](GameObject& parent) -> GameObject& { return OfferRow(parent, *gameData, *data, look); };
    popUp.endRowTemplate = [width, end](GameObject& parent) -> GameObject& { return OfferEndRow(parent, width, BuyHoneyPumpPopUp::kEndRowHeight, end); };
}

}  // namespace game
