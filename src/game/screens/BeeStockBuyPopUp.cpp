// The bee stock purchase popup: which slot is being filled, then an offer row for every bigger
// stock (picture, name, bees it holds, how many more than now, the buy button and the overlay
// that covers it while the money falls short) and a last row saying that nothing bigger follows.
#include <algorithm>
#include <string>

#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/BeestockData.h"
#include "ui/BeeStockBuyPopUp.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/ButtonTints.h"
#include "ui/NumberFormatter.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kCardHeight = BeeStockBuyPopUp::kRowHeight - 20;  // the rest is the gap to the next row

size_t Glyphs(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

void KeepLonger(std::string& longest, std::string candidate) {
    if (Glyphs(candidate) > Glyphs(longest)) longest = std::move(candidate);
}

// Labels are sized once, for the longest text they will show.
struct OfferLook {
    float width = 0;
    std::string title;
    std::string amount;
    std::string gain;
    std::string price;
};

GameObject& OfferRow(GameObject& list, GameData& gameData, BeestockData& stocks, const OfferLook& look) {
    GameObject& row = ListRow(list, "BeeStockPanelUi", BeeStockBuyPopUp::kRowHeight);
    auto& ui = row.AddComponent<BeeStockPanelUi>(gameData, stocks);
    ui.feedbacks = engine::FeedbackEffect{.name = "stockBuy", .sound = "buy", .punch = 0.03f};
    Binder bind(ui);  // rows come and go with every Init: nothing for the wiring check to hold on to

    const Area card{0, 0, look.width, kCardHeight};
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, card.Inset(4, 10, 4, -8));
    Fill(shade, colors::shadow, 36, false);
    GameObject& cardNode = Node(row, "Card");
    StretchOver(cardNode, card);
    // Catching, so a drag that starts on an offer scrolls the list.
    Fill(cardNode, colors::card, 36);

    // The picture on the left; the name across the rest, over the bees and the buy button.
    Row across(card.Inset(24, 0, 24, 0), 24);
    const Area plateAt = across.Next(170).Centre({170, 170});
    const Area text = across.Rest();
    const Area buyAt = Row(text).Last(260).Inset(0, 104, 0, 24);
    Stack lines(text.Inset(0, 24, 0, 0), 6);
    const Area titleAt = lines.Next(64);
    Stack info(lines.Rest().Inset(0, 6, buyAt.w + 20, 0), 4);

    GameObject& plate = Box(row, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, 85, false);
    bind.Bind(ui.image, plate, "image", Inside(plate).Inset(12), {});

    bind.Bind(ui.lbl_Title, row, "lbl_Title", titleAt, look.title, {.size = 48, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    Row amount(info.Next(56), 8);
    Icon(row, "BeeIcon", "ui_bee", amount.Next(50).Inset(0, 4, 0, 4));
    bind.Bind(ui.lbl_Anzahl, row, "lbl_Anzahl", amount.Rest(), look.amount,
              {.size = 44, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    bind.Bind(ui.lbl_Gain, row, "lbl_Gain", info.Next(44), look.gain,
              {.size = 30, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    BeeStockPanelUi* offer = &ui;
    Button& button = bind.Bind(ui.button, row, "button", buyAt, {.plate = colors::white, .sprite = "dev_button_gold", .maxRadius = 0},
                               [offer] { offer->Button_Click(); });
    GameObject& b = button.gameObject();
    Stack down(Inside(b).Inset(0, 12, 0, 0));
    Label(b, "BuyLabel", down.Next(40), "gen_buy", {.size = 32, .color = colors::white, .bold = true, .fit = true});
    // A narrow coin, so the longest price keeps clear of it.
    Row price(down.Skip(4).Next(64).Inset(12, 0, 8, 0), 4);
    Icon(b, "Coin", "dev_coin", price.Next(40).Inset(0, 12, 0, 10));
    bind.Bind(ui.lbl_Preis, b, "lbl_Preis", price.Rest(), look.price, {.size = 38, .color = colors::white, .bold = true, .fit = true, .term = false});

    // Over the button and catching its taps while the money falls short; the price still shows
    // through, dimmed.
    GameObject& overlay = bind.Bind(ui.BgOverlay, row, "BgOverlay", buyAt);
    Fill(overlay, ButtonTints::kDimmed, 30);
    overlay.SetActive(false);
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
    look.width = Inside(list).w;
    for (const BeeStock& s : stocks.beeStocks) {
        KeepLonger(look.title, Translate(b.scene, s.stockName));
        KeepLonger(look.amount, BeeStockPanelUi::BeeCount(s.anzahl));
        KeepLonger(look.gain, BeeStockPanelUi::GainText(b.scene, s.anzahl));
        KeepLonger(look.price, NumberFormatter::IdleNumbers(s.price));
    }
    std::string end;
    for (const char* term : {"That is every stock: nothing bigger follows.", "This slot holds the biggest stock. Nothing bigger follows.",
                             "There is no such slot on the farm."}) {
        KeepLonger(end, Translate(b.scene, term));
    }
    GameData* gameData = &b.context.gameData;
    BeestockData* data = &stocks;
    const float width = look.width;
    popUp.offerRowTemplate = [gameData, data, look](GameObject& parent) -> GameObject& { return OfferRow(parent, *gameData, *data, look); };
    popUp.endRowTemplate = [width, end](GameObject& parent) -> GameObject& { return OfferEndRow(parent, width, BeeStockBuyPopUp::kEndRowHeight, end); };
}

}  // namespace game
