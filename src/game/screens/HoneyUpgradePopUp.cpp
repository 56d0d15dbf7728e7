// The next-product popup: the honey in production beside the next one, each with its picture,
// its name and what a unit of it sells for, how much more the next one brings, and the way to
// the product page where the switch is made.
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/LadderComparePopUp.h"
#include "game/screens/LadderRow.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/ProductData.h"
#include "ui/GuiController.h"
#include "ui/HoneyUpgradePopUp.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// Points at the popup's own fields, so that one function can fill either side. The names also
// prefix the plate, coin and caption nodes, which keeps the two sides' nodes apart.
struct Side {
    Ref<Image>* image;
    Ref<Text>* name;
    Ref<Text>* price;
    const char* imageName;
    const char* nameField;
    const char* priceField;
};

// One product: caption, picture on a plate, name, and its price per unit of honey.
void ProductSide(Binder<HoneyUpgradePopUp>& bind, GameObject& parent, const Area& at, const char* caption, const Side& s,
                 const std::string& longestName, const std::string& longestPrice) {
    // The bands of 44, 200, 60, 70 and 40 with four gaps of 8 come to 446, within the 460 the
    // caller allots to a side.
    Stack down(at, 8);
    Label(parent, std::string(caption) + "Txt", down.Next(44), caption, {.size = 32, .color = colors::inkSoft, .bold = true});
    const Area plateAt = down.Next(200).Centre({200, 200});
    GameObject& plate = Box(parent, std::string(s.imageName) + "Plate", plateAt);
    Fill(plate, colors::creamDeep, 100, false);
    bind.Bind(*s.image, plate, s.imageName, Inside(plate).Inset(26), {});
    bind.Bind(*s.name, parent, s.nameField, down.Next(60), longestName, {.size = 42, .bold = true, .fit = true, .term = false});
    // The coin is 56 square (70 less 7 above and below); after it and the gap of 10, the price has
    // 300 - 56 - 10 = 234 units to fit in.
    Row price(down.Next(70).Centre({300, 70}), 10);
    Icon(parent, std::string(s.priceField) + "Coin", "ui_coin", price.Next(56).Inset(0, 7, 0, 7));
    bind.Bind(*s.price, parent, s.priceField, price.Rest(), longestPrice,
              {.size = 52, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    Label(parent, std::string(s.priceField) + "Caption", down.Next(40), "gold per honey", {.size = 30, .color = colors::inkSoft, .fit = true});
}

}  // namespace

void HoneyUpgradePopUpBody(ScreenBody& b) {
    auto& popUp = b.root.AddComponent<HoneyUpgradePopUp>(b.context.productData);
    auto bind = b.Binder(popUp);

    // Gathered over every product, not just the two compared, because the labels are sized here
    // once and must hold whichever name and price they show later.
    std::vector<std::string> names, prices;
    for (const HoneyProduct& p : b.context.productData.honeyProductList) {
        names.push_back(Translate(b.scene, p.productName));
        prices.push_back(HoneyPrice(p.preis));
    }
    const std::string longestName = Longest(names);
    const std::string longestPrice = Longest(prices);

    Stack down(b.area.Inset(40, 10, 40, 40), 20);
    const Area sides = down.Next(460);
    const Area left = Column(sides, 2, 0, 80);
    const Area right = Column(sides, 2, 1, 80);
    ProductSide(bind, b.panel, left, "Now",
                {&popUp.image1, &popUp.lbl_Product, &popUp.productText, "image1", "lbl_Product", "productText"}, longestName, longestPrice);
    // The columns are 80 apart and the arrow is 72 wide, which leaves 4 units on either side.
    // Measured from the top of the sides it spans 132 to 204, within the plates' 52 to 252.
    const NextSideLook look{.nextName = "nextPanel",
                            .lastName = "lastPanel",
                            .arrowSprite = "ui_arrow_next",
                            // Between the plates, pointing at the next honey.
                            .arrowAt = {left.right() + 4, sides.y + 132, 72, 72},
                            .lastRadius = 36,
                            .lastInset = 24,
                            .lastText = "You already make the finest honey.",
                            .lastTextSize = 38};
    // The node `next` is itself placed at `right`, so its children start from 0, 0, which is what
    // `right.In(right)` gives. Capturing locals by reference works because the callback runs
    // before this call returns.
    NextAndLastSides(bind, b.panel, right, look, [&](GameObject& next) {
        ProductSide(bind, next, right.In(right), "Next",
                    {&popUp.image2, &popUp.lbl_NextProduct, &popUp.nextProductText, "image2", "lbl_NextProduct", "nextProductText"},
                    longestName, longestPrice);
    });

    // The 100 is a sample that sizes the label with a number in it. A translation without {0} is
    // kept whole, since replacing at npos would throw.
    std::string gain = Translate(b.scene, "Sells for {0} % more");
    if (const size_t at = gain.find("{0}"); at != std::string::npos) gain.replace(at, 3, "100");
    bind.Bind(popUp.lbl_Gain, b.panel, "lbl_Gain", down.Next(60), gain, {.size = 40, .color = colors::greenDeep, .bold = true, .fit = true, .term = false});
    // The click comes after this function has returned, so the lambda keeps a pointer to the
    // controller, which must outlive the button.
    GuiController* gui = &b.gui;
    WideButton(b.panel, "ProductsButton", down.Next(130), colors::green, "See honey products", [gui] { gui->ShowUpgradeProductPage(); });
}

}  // namespace game
