#include "game/screens/OfferCard.h"

#include "game/screens/UiBuild.h"
#include "ui/ButtonTints.h"

namespace game {

using namespace engine;
using namespace ui;

void OfferCard(GameObject& row, OfferPanel& ui, const OfferCardLook& look, const OfferAmountLine& amount, std::function<void()> buy) {
    Binder<OfferPanel> bind(ui);  // rows come and go with every Init: nothing for the wiring check to hold on to

    const Area card{0, 0, look.width, look.height};
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, card.Inset(4, 10, 4, -8));
    Fill(shade, colors::shadow, 36, false);
    GameObject& cardNode = Node(row, "Card");
    StretchOver(cardNode, card);
    Fill(cardNode, colors::card, 36);  // catches, so a drag over a row scrolls the list

    // The picture on the left; the name across the rest, over the amount and the buy button.
    Row across(card.Inset(24, 0, 24, 0), 24);
    const Area plateAt = across.Next(look.plate).Centre({look.plate, look.plate});
    const Area text = across.Rest();
    const Area buyAt = Row(text).Last(look.buyWidth).Inset(0, look.buyTop, 0, 24);
    Stack lines(text.Inset(0, 24, 0, 0), 6);
    const Area titleAt = lines.Next(64);
    Stack info(lines.Rest().Inset(0, 6, buyAt.w + 20, 0), 4);

    GameObject& plate = Box(row, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, look.plateRadius, false);
    bind.Bind(ui.image, plate, "image", Inside(plate).Inset(look.imageInset), {});

    bind.Bind(ui.lbl_Title, row, "lbl_Title", titleAt, look.title,
              {.size = 48, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    amount(bind, row, info.Next(56));
    bind.Bind(ui.lbl_Gain, row, "lbl_Gain", info.Next(44), look.gain,
              {.size = look.gainSize, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    Button& button = bind.Bind(ui.button, row, "button", buyAt, {.plate = colors::white, .sprite = "dev_button_gold", .maxRadius = 0},
                               std::move(buy));
    GameObject& b = button.gameObject();
    Stack down(Inside(b).Inset(0, 12, 0, 0));
    Label(b, "BuyLabel", down.Next(40), "gen_buy", {.size = 32, .color = colors::white, .bold = true, .fit = true});
    // A narrow coin, so the longest price keeps clear of it.
    Row price(down.Skip(4).Next(64).Inset(look.priceLeft, 0, look.priceRight, 0), 4);
    Icon(b, "Coin", "dev_coin", price.Next(look.coinWidth).Inset(0, look.coinTop, 0, look.coinBottom));
    bind.Bind(ui.lbl_Preis, b, "lbl_Preis", price.Rest(), look.price,
              {.size = look.priceSize, .color = colors::white, .bold = true, .fit = true, .term = false});

    // Over the button and catching its taps while the money falls short; the price still shows
    // through, dimmed.
    GameObject& overlay = bind.Bind(ui.BgOverlay, row, "BgOverlay", buyAt);
    Fill(overlay, ButtonTints::kDimmed, 30);
    overlay.SetActive(false);
}

}  // namespace game
