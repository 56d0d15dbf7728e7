/*
 * Builds the frame that ladder pages fill: a strip for an amount above a scrolling list, and rows
 * made of a card, a picture plate, a text column and an action column. It hands back nodes and
 * rectangles, and the caller creates the values and buttons in them. Each rectangle counts from
 * one node's corner, so the amount belongs under the strip and a row's areas under that row.
 */
#include "game/screens/LadderRow.h"

#include "engine/Ui.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/ProductPage.h"

namespace game {

using namespace engine;
using namespace ui;

namespace {

constexpr float kRowHeight = ProductPage::kRowStep - 20;  // the list's spacing makes up the step

}  // namespace

LadderPageParts BuildLadderPage(const ScreenBody& b) {
    Stack down(b.area.Inset(24, 0, 24, 30), 10);
    const Area stripAt = down.Next(110);
    GameObject& strip = Box(b.panel, "EarnedStrip", stripAt);
    Fill(strip, colors::creamDeep, 40, false);
    Row across(Inside(strip).Inset(24, 10, 30, 10), 16);
    Icon(strip, "Icon", "ui_coin", across.Next(80).Centre({80, 80}));
    const Area amount = across.Last(300);
    Label(strip, "EarnedLbl", across.Rest(), "Gold with this honey",
          {.size = 38, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .fit = true});

    const Area listAt = down.Rest();
    GameObject& list = PageList(b, listAt);
    // 40 above and below, less the spacing after the last row: 60 for the ladder's ends.
    if (auto* layout = list.GetComponent<VerticalLayoutGroup>()) {
        // The paddings and gaps add up to kListTop plus kRowStep for each row. With a step of 280
        // and 60 for the ends, the padding is (60 + 20) / 2 = 40, and two rows take 40 + 260 + 20
        // + 260 + 40 = 620.
        layout->spacing = ProductPage::kRowStep - kRowHeight;
        layout->paddingTop = (ProductPage::kListTop + layout->spacing) / 2;
        layout->paddingBottom = layout->paddingTop;
    }
    return {strip, amount, list, listAt.w};
}

LadderRowFrame BuildLadderRow(GameObject& list, float width) {
    GameObject& row = ListRow(list, "Row", kRowHeight);
    const Area rowAt{0, 0, width, kRowHeight};
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, rowAt.Inset(4, 10, 4, 0));
    Fill(shade, colors::shadow, 36, false);
    const Area card = rowAt.Inset(0, 0, 0, 8);
    GameObject& cardNode = Node(row, "Card");
    StretchOver(cardNode, card);
    // It catches the pointer, so that a drag started on a row scrolls the list.
    Fill(cardNode, colors::card, 36);

    // The text column gets what the fixed parts leave: a row 1000 wide gives it 1000 - 48 - 176 -
    // 270 - 48 = 458.
    Row across(card.Inset(24, 0, 24, 0), 24);
    const Area plateAt = across.Next(176).Centre({176, 176});
    const Area action = across.Last(270);
    const Area text = across.Rest();
    GameObject& plate = Box(row, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, 88, false);
    return {row, plate, card, text, action};
}

Area PriceLine(GameObject& parent, const std::string& name, const Area& at, const std::string& caption) {
    Row across(at, 10);
    Label(parent, name + "Caption", across.Next(140), caption,
          {.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true});
    Icon(parent, name + "Coin", "ui_coin", across.Next(at.h).Inset(4));
    return across.Rest();
}

std::string Longest(const std::vector<std::string>& texts) {
    std::string best;
    for (const std::string& t : texts) KeepLonger(best, t);
    return best;
}

Area TagArea(const Area& action) { return {action.x, action.y + 22, action.w, 48}; }
// In an action column 252 high the band runs from 80 to 232 and the button from 94 to 218, clear
// of the tag, which ends at 70. The tick and the current label are centred on this box, so moving
// it moves them too.
Area ButtonArea(const Area& action) { return Area{action.x, action.y + 80, action.w, action.h - 100}.Centre({action.w, 124}); }
Area TickArea(const Area& action) { return ButtonArea(action).Centre({124, 124}); }
Area CurrentArea(const Area& action) { return ButtonArea(action).Centre({action.w, 96}); }

}  // namespace game
