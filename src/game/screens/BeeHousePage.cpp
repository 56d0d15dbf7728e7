// The bee-house page: a panel for each of the four bee stock slots (the stock's picture and
// name, the bees it holds with the upgrades' bonus) with the button to the bigger stocks, and
// the panel that shows a tapped pedestal's slot alone.
#include <algorithm>
#include <string>

#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/BeestockData.h"
#include "ui/BeeHousePage.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/BeeStockSlotUi.h"
#include "ui/UiPage.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// "{0}" in a translated text replaced by a value; a text without it gets the value appended.
std::string WithValue(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text + " " + value : text.replace(at, 3, value);
}

// The longer of two texts, so a label made for it fits both.
std::string Longest(std::string a, std::string b) { return Glyphs(b) > Glyphs(a) ? b : a; }

struct SlotLook {
    std::string name;    // the longest translated stock name
    std::string amount;  // the longest amount
    std::string bonus;   // the longest bonus line
    std::string button;  // the longer of "Build" and "Upgrade"
};

// The panel of one slot, named `name`; `slot` 0 is the pedestal's panel, whose slot comes with
// every opening.
BeeStockSlotUi& SlotPanel(ScreenBody& b, BeeHousePage& page, const std::string& name, int slot, const Area& at, const SlotLook& look) {
    // Pivoted on its middle, so it pops in from there.
    GameObject& box = Node(b.panel, name);
    StretchOver(box, at);
    const Area card{0, 0, at.w, at.h};
    GameObject& shade = Node(box, "Shadow");
    StretchOver(shade, card.Inset(4, 10, 4, -8));
    Fill(shade, colors::shadow, 36, false);
    Fill(Box(box, "Card", card), colors::card, 36, false);
    auto& ui = box.AddComponent<BeeStockSlotUi>(b.context.beestockData, b.gui);
    ui.SlottNr = slot;
    auto bind = b.Binder(ui);

    // The picture on the left, the texts beside it, the button at the right end.
    Row across(card.Inset(24, 0, 30, 0), 24);
    const Area plateAt = across.Next(196).Centre({196, 196});
    const Area buttonAt = across.Last(250).Centre({250, 120});
    Stack lines(across.Rest().Inset(0, 20, 0, 0), 2);

    GameObject& plate = Box(box, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, 98, false);
    bind.Bind(ui.image, plate, "image", Inside(plate).Inset(16), {.sprite = ui.fallback});

    const TextLook caption{.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .term = false};
    if (slot > 0) {
        Label(box, "SlotTxt", lines.Next(40), WithValue(Translate(b.scene, "Slot {0}"), std::to_string(slot)), caption);
    } else {
        b.Binder(page).Bind(page.lbl_Slot, box, "SlotTxt", lines.Next(40), WithValue(Translate(b.scene, "Slot {0}"), "4"), caption);
    }
    bind.Bind(ui.lbl_Name, box, "lbl_Name", lines.Next(56), look.name, {.size = 44, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    Row amount(lines.Skip(6).Next(64), 10);
    Icon(box, "BeeIcon", "ui_bee", amount.Next(56).Inset(0, 4, 0, 4));
    bind.Bind(ui.lbl_Amount, box, "lbl_Amount", amount.Rest(), look.amount,
              {.size = 54, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    bind.Bind(ui.lbl_Bonus, box, "lbl_Bonus", lines.Next(40), look.bonus,
              {.size = 30, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    BeeStockSlotUi* panel = &ui;
    Button& button = bind.Bind(ui.btnUpdate, box, "btnUpdate", buttonAt, {.plate = colors::green}, [panel] { panel->BtnUpdate_OnClick(); });
    bind.Bind(ui.lbl_Button, button.gameObject(), "lbl_Button", Inside(button.gameObject()).Inset(16, 0, 16, 0), look.button,
              {.size = 44, .color = colors::white, .bold = true, .fit = true, .term = false});

    GameObject& max = bind.Bind(ui.maxPanel, box, "maxPanel", buttonAt);
    Fill(max, colors::amber, 60, false);
    Label(max, "MaxTxt", Inside(max), "gen_max", {.size = 54, .color = colors::white, .bold = true});
    max.SetActive(false);
    return ui;
}

}  // namespace

void BeeHousePageBody(ScreenBody& b) {
    auto& page = b.root.AddComponent<BeeHousePage>();
    // The controller opens it with its own operation and closes it with the other pages.
    b.gui.beeHousePage = b.root.handle();

    const BeestockData& stocks = b.context.beestockData;
    SlotLook look{.name = Translate(b.scene, "Empty slot"),
                  .amount = BeeStockPanelUi::BeeCount(888888),
                  .bonus = WithValue(Translate(b.scene, "bees, {0} from upgrades"), "+" + BeeStockPanelUi::BeeCount(888888)),
                  .button = Longest(Translate(b.scene, "Build"), Translate(b.scene, "Upgrade"))};
    for (const BeeStock& s : stocks.beeStocks) look.name = Longest(look.name, Translate(b.scene, s.stockName));

    constexpr float kGap = 20;
    const Area all = b.area.Inset(24, 0, 24, 30);
    const float height = std::min(250.f, (all.h - 3 * kGap) / 4);
    Stack down(all, kGap);
    // The panels pop in one after another once the page has faded in; the page picks them.
    page._uiPage = b.page;
    for (int slot = 1; slot <= 4; ++slot) {
        const Area at = down.Next(height);
        page.stockUis[static_cast<size_t>(slot - 1)] = &SlotPanel(b, page, "Slot" + std::to_string(slot), slot, at, look);
    }
    // A pedestal's slot alone, where the first of the four stands.
    BeeStockSlotUi& single = SlotPanel(b, page, "StockUi", 0, Stack(all, kGap).Next(height), look);
    single.gameObject().SetActive(false);
    page.stockUi = &single;
}

}  // namespace game
