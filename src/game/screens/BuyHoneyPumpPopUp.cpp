// The pump purchase popup: which slot is being filled, then an offer row for every better pump
// (picture, name, capacity, what it adds, the buy button and the overlay that covers it while
// the money falls short) and a last row saying that nothing better follows.
#include <algorithm>
#include <string>

#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/HoneypumpData.h"
#include "ui/BuyHoneyPumpPopUp.h"
#include "ui/ButtonTints.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/NumberFormatter.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kCardHeight = BuyHoneyPumpPopUp::kRowHeight - 20;  // the rest is the gap to the next row

size_t Glyphs(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

struct OfferLook {
    float width = 0;
    std::string title;     // the longest translated pump name
    std::string capacity;  // the longest capacity an offer shows
    std::string price;     // the longest price
    std::string gain;      // the longest gain line
};

// An offer row; the component on its root, its fields named after them.
GameObject& OfferRow(GameObject& list, GameData& gameData, HoneypumpData& pumps, const OfferLook& look) {
    GameObject& row = ListRow(list, "HoneyPumpPanelUi", BuyHoneyPumpPopUp::kRowHeight);
    auto& ui = row.AddComponent<HoneyPumpPanelUi>(gameData, pumps);
    ui.feedbacks = engine::FeedbackEffect{.name = "pumpBuy", .sound = "buy", .punch = 0.03f};
    Binder bind(ui);  // rows come and go with every Init: nothing for the wiring check to hold on to

    const Area card{0, 0, look.width, kCardHeight};
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, card.Inset(4, 10, 4, -8));
    Fill(shade, colors::shadow, 36, false);
    GameObject& cardNode = Node(row, "Card");
    StretchOver(cardNode, card);
    Fill(cardNode, colors::card, 36);  // catches, so a drag over a row scrolls the list

    // The picture on the left; the name across the rest, over the capacity and the buy button.
    Row across(card.Inset(24, 0, 24, 0), 24);
    const Area plateAt = across.Next(180).Centre({180, 180});
    const Area text = across.Rest();
    const Area buyAt = Row(text).Last(290).Inset(0, 100, 0, 24);
    Stack lines(text.Inset(0, 24, 0, 0), 6);
    const Area titleAt = lines.Next(64);
    Stack info(lines.Rest().Inset(0, 6, buyAt.w + 20, 0), 4);

    GameObject& plate = Box(row, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, 90, false);
    bind.Bind(ui.image, plate, "image", Inside(plate).Inset(22), {});

    bind.Bind(ui.lbl_Title, row, "lbl_Title", titleAt, look.title,
              {.size = 48, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    // The number ends where its unit begins, whatever its length.
    Row capacity(info.Next(56), 8);
    Icon(row, "HoneyIcon", "ui_honey_drop", capacity.Next(44).Inset(0, 6, 0, 6));
    const Area unitAt = capacity.Last(100);
    bind.Bind(ui.lbl_Anzahl, row, "lbl_Anzahl", capacity.Rest(), look.capacity,
              {.size = 34, .align = TextAlign::Right, .bold = true, .fit = true, .term = false});
    Label(row, "UnitTxt", unitAt, "/min.", {.size = 32, .color = colors::inkSoft, .align = TextAlign::Left, .term = false});
    bind.Bind(ui.lbl_Gain, row, "lbl_Gain", info.Next(44), look.gain,
              {.size = 34, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    HoneyPumpPanelUi* offer = &ui;
    Button& button = bind.Bind(ui.button, row, "button", buyAt, {.plate = colors::white, .sprite = "dev_button_gold", .maxRadius = 0},
                               [offer] { offer->Button_Click(); });
    GameObject& b = button.gameObject();
    Stack down(Inside(b).Inset(0, 12, 0, 0));
    Label(b, "BuyLabel", down.Next(40), "gen_buy", {.size = 32, .color = colors::white, .bold = true, .fit = true});
    Row price(down.Skip(4).Next(64).Inset(16, 0, 10, 0), 4);
    Icon(b, "Coin", "dev_coin", price.Next(46).Inset(0, 10, 0, 8));
    bind.Bind(ui.lbl_Preis, b, "lbl_Preis", price.Rest(), look.price,
              {.size = 36, .color = colors::white, .bold = true, .fit = true, .term = false});

    // Over the button and catching its taps while the money falls short; the price still shows
    // through, dimmed.
    GameObject& overlay = bind.Bind(ui.BgOverlay, row, "BgOverlay", buyAt);
    Fill(overlay, ButtonTints::kDimmed, 30);
    overlay.SetActive(false);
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
    look.width = Inside(list).w;
    std::string end;
    for (const char* term : {"That is every pump: nothing better follows.", "This slot holds the best pump. Nothing better follows."}) {
        std::string t = Translate(b.scene, term);
        if (Glyphs(t) > Glyphs(end)) end = std::move(t);
    }
    for (const HoneyPump& p : pumps.HoneyPumps) {
        std::string name = Translate(b.scene, p.pumpName);
        if (Glyphs(name) > Glyphs(look.title)) look.title = std::move(name);
        std::string capacity = NumberFormatter::IdleNumbers(p.anzahl);
        if (Glyphs(capacity) > Glyphs(look.capacity)) look.capacity = std::move(capacity);
        std::string gain = HoneyPumpPanelUi::GainText(p.anzahl, b.scene.platform().localization);
        if (Glyphs(gain) > Glyphs(look.gain)) look.gain = std::move(gain);
        std::string price = NumberFormatter::IdleNumbers(p.price);
        if (Glyphs(price) > Glyphs(look.price)) look.price = std::move(price);
    }
    GameData* gameData = &b.context.gameData;
    HoneypumpData* data = &pumps;
    const float width = look.width;
    popUp.offerRowTemplate = [gameData, data, look](GameObject& parent) -> GameObject& { return OfferRow(parent, *gameData, *data, look); };
    popUp.endRowTemplate = [width, end](GameObject& parent) -> GameObject& { return OfferEndRow(parent, width, BuyHoneyPumpPopUp::kEndRowHeight, end); };
}

}  // namespace game
