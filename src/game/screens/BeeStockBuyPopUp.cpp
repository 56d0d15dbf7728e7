// The bee stock purchase popup: which slot is being filled, then an offer row for every bigger
// stock (picture, name, bees it holds, how many more than now, the buy button and the overlay
// that covers it while the money falls short) and a last row saying that nothing bigger follows.
#include <string>

#include "engine/Ui.h"
#include "game/screens/OfferCard.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/BeestockData.h"
#include "ui/BeeStockBuyPopUp.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/NumberFormatter.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kCardHeight = BeeStockBuyPopUp::kRowHeight - 20;  // the rest is the gap to the next row

struct OfferLook {
    OfferCardLook card{.plate = 170, .plateRadius = 85, .imageInset = 12, .buyWidth = 260, .buyTop = 104, .gainSize = 30,
                       .priceLeft = 12, .priceRight = 8, .coinWidth = 40, .coinTop = 12, .coinBottom = 10, .priceSize = 38};
    std::string amount;  // the longest bee count
};

GameObject& OfferRow(GameObject& list, GameData& gameData, BeestockData& stocks, const OfferLook& look) {
    GameObject& row = ListRow(list, "BeeStockPanelUi", BeeStockBuyPopUp::kRowHeight);
    auto& ui = row.AddComponent<BeeStockPanelUi>(gameData, stocks);
    ui.feedbacks = engine::FeedbackEffect{.name = "stockBuy", .sound = "buy", .punch = 0.03f};
    BeeStockPanelUi* offer = &ui;
    OfferCard(
        row, ui, look.card,
        [&look](Binder<OfferPanel>& bind, GameObject& r, const Area& at) {
            Row amount(at, 8);
            Icon(r, "BeeIcon", "ui_bee", amount.Next(50).Inset(0, 4, 0, 4));
            bind.Bind(bind.owner().lbl_Anzahl, r, "lbl_Anzahl", amount.Rest(), look.amount,
                      {.size = 44, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        },
        [offer] { offer->Button_Click(); });
    return row;
}

}  // namespace

void BeeStockBuyPopUpBody(ScreenBody& b) {
    BeestockData& stocks = b.context.beestockData;
    auto& popUp = b.root.AddComponent<BeeStockBuyPopUp>(stocks);
    auto bind = b.Binder(popUp);
    Stack down(b.area, 10);
    bind.Bind(popUp.lbl_Slott, b.panel, "lbl_Slott", down.Next(56).Inset(50, 0, 50, 0), "Slot 1",
              {.size = 36, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .fit = true});
    ScreenBody below = b;
    below.area = down.Rest();
    GameObject& list = OfferList(below, BeeStockBuyPopUp::kListMargin);
    popUp.content = list.handle();
    // Drags between the rows scroll too.
    if (GameObject* view = list.parent()) Fill(*view, colors::clear);

    OfferLook look;
    look.card.width = Inside(list).w;
    look.card.height = kCardHeight;
    for (const BeeStock& s : stocks.beeStocks) {
        KeepLonger(look.card.title, Translate(b.scene, s.stockName));
        KeepLonger(look.amount, BeeStockPanelUi::BeeCount(s.anzahl));
        KeepLonger(look.card.gain, BeeStockPanelUi::GainText(b.scene, s.anzahl));
        KeepLonger(look.card.price, NumberFormatter::IdleNumbers(s.price));
    }
    std::string end;
    for (const char* term : {"That is every stock: nothing bigger follows.", "This slot holds the biggest stock. Nothing bigger follows.",
                             "There is no such slot on the farm."}) {
        KeepLonger(end, Translate(b.scene, term));
    }
    GameData* gameData = &b.context.gameData;
    BeestockData* data = &stocks;
    const float width = look.card.width;
    popUp.offerRowTemplate = [gameData, data, look](GameObject& parent) -> GameObject& { return OfferRow(parent, *gameData, *data, look); };
    popUp.endRowTemplate = [width, end](GameObject& parent) -> GameObject& { return OfferEndRow(parent, width, BeeStockBuyPopUp::kEndRowHeight, end); };
}

}  // namespace game
