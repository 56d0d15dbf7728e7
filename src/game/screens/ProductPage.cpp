// The honey product page: the money made with the honey in production, then one row per
// product of the ladder, rebuilt by its component each time the page opens.
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/LadderPageBody.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "game/screens/UpgradeAnimations.h"
#include "ui/ProductPage.h"
#include "ui/ProductPanelUi.h"

namespace game {

using namespace engine;
using namespace ui;

// One product: its jar, name, honey price and price, and on the right what the player can do;
// a product out of reach has its button under a cover.
void ProductPageBody(ScreenBody& b) {
    std::vector<std::string> names;
    for (const HoneyProduct& p : b.context.productData.honeyProductList) names.push_back(Translate(b.scene, "Products/" + p.productName));
    const LadderRowLook<ProductKind> look{
        .imageInset = 24,
        .textTop = 30,
        .untitled = nullptr,
        .rewardCaption = "Per honey",
        .rewardSizedFor = kWidestAmount,
        .rewardColor = colors::ink,
        .buttonLabel = "Switch",
        .step = StepConfirmPopUp::Step::Product,
        .currentText = "In production",
        .lastText = "Finest honey",
        .moreLines = {},
        .cover = [](Binder<ProductPanelUi>& bind, const LadderRowFrame& f) -> GameObject& {
            GameObject& overlay = bind.Bind(bind.owner().BgOverlay, f.row, "BgOverlay", ButtonArea(f.action));
            Fill(overlay, colors::barBrown, 44);
            Row lock(Inside(overlay).Inset(26, 0, 20, 0), 12);
            Icon(overlay, "LockIcon", "dev_lock", lock.Next(60).Centre({60, 72}));
            Label(overlay, "LockTxt", lock.Rest(), "Locked", {.size = 40, .color = colors::cream, .bold = true, .fit = true});
            return overlay;
        },
    };
    LadderPageBody<ProductKind>(b, b.context.productData, Longest(names), look, ProductUpgradeAnimation(b.context));
}

}  // namespace game
