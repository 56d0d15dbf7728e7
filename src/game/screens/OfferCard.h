// The card of one offer in a slot's purchase popup (a better pump, a bigger stock): shadow and
// card, the picture on its plate, the name, a line for what the offer holds, the gain, the buy
// button with its price and the overlay that covers it while the money falls short. The pump and
// the stock rows differ only in their sizes and in the line under the name.
#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "game/screens/Binder.h"
#include "game/screens/Layout.h"
#include "ui/OfferPanel.h"

namespace game {

struct OfferCardLook {
    float width = 0, height = 0;
    float plate = 0, plateRadius = 0, imageInset = 0;
    float buyWidth = 0, buyTop = 0;
    float gainSize = 0;
    float priceLeft = 0, priceRight = 0, coinWidth = 0, coinTop = 0, coinBottom = 0, priceSize = 0;
    // The longest texts the labels will show.
    std::string title{}, gain{}, price{};
};

// What the offer holds, on the line under its name (`at`), bound to the panel's `lbl_Anzahl`.
using OfferAmountLine = std::function<void(ui::Binder<OfferPanel>& bind, engine::GameObject& row, const ui::Area& at)>;

void OfferCard(engine::GameObject& row, OfferPanel& ui, const OfferCardLook& look, const OfferAmountLine& amount,
               std::function<void()> buy);

}  // namespace game
