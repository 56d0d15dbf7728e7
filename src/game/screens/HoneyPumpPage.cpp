// The honey pump page: a row for every pump slot, made from the row template each time the page
// opens: the pump's picture, its name and capacity, and the button to the better pumps.
#include <string>

#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "production/HoneypumpData.h"
#include "ui/HoneyPumoPage.h"
#include "ui/HoneyPumpSlottUi.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kCardHeight = HoneyPumoPage::kRowHeight - 20;  // the rest is the gap to the next row

// The longest of the translated texts, so that a label made to fit it fits every one of them.
std::string Longest(Scene& scene, std::initializer_list<std::string> terms, const HoneypumpData* pumps = nullptr) {
    std::string best;
    auto consider = [&](const std::string& term) {
        std::string t = Translate(scene, term);
        if (Glyphs(t) > Glyphs(best)) best = std::move(t);
    };
    for (const std::string& t : terms) consider(t);
    if (pumps) {
        for (const HoneyPump& p : pumps->HoneyPumps) consider(p.pumpName);
    }
    return best;
}

struct RowLook {
    float width = 0;
    std::string title;   // longest name a row shows
    std::string button;  // longest text its button shows
    std::string emptySprite;
};

GameObject& SlotRow(GameObject& list, HoneypumpData& pumps, const RowLook& look) {
    GameObject& row = ListRow(list, "HoneyPumpSlottUi", HoneyPumoPage::kRowHeight);
    auto& ui = row.AddComponent<HoneyPumpSlottUi>(pumps);
    ui.emptySprite = look.emptySprite;
    Binder bind(ui);  // rows come and go with every Init: nothing for the wiring check to hold on to

    const Area rowAt{0, 0, look.width, kCardHeight};
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, rowAt.Inset(4, 10, 4, -8));
    Fill(shade, colors::shadow, 36, false);
    GameObject& card = Node(row, "Card");
    StretchOver(card, rowAt);
    Fill(card, colors::card, 36);  // catches, so a drag over a row scrolls the list

    Row across(rowAt.Inset(24, 0, 24, 0), 24);
    const Area plateAt = across.Next(180).Centre({180, 180});
    const Area buttonAt = across.Last(300).Centre({300, 150});
    Stack lines(across.Rest().Inset(0, 44, 0, 0), 4);

    GameObject& plate = Box(row, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, 90, false);
    bind.Bind(ui.image, plate, "image", Inside(plate).Inset(22), {.sprite = look.emptySprite});

    bind.Bind(ui.lbl_Slott, row, "lbl_Slott", lines.Next(44), "Slot 1",
              {.size = 32, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true});
    bind.Bind(ui.lbl_Title, row, "lbl_Title", lines.Next(66), look.title,
              {.size = 44, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    Row capacity(lines.Next(56), 12);
    Icon(row, "HoneyIcon", "ui_honey_drop", capacity.Next(44).Inset(0, 6, 0, 6));
    bind.Bind(ui.lbl_Anzahl, row, "lbl_Anzahl", capacity.Rest(), "0/min.",
              {.size = 40, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    HoneyPumpSlottUi* slot = &ui;
    Button& button = bind.Bind(ui.button, row, "button", buttonAt, {.plate = colors::white, .sprite = "dev_button_gold", .maxRadius = 0},
                               [slot] { slot->BtnShow_OnClick(); });
    // Above the lip the gold button has along its bottom.
    bind.Bind(ui.lbl_Button, button.gameObject(), "lbl_Button", Inside(button.gameObject()).Inset(14, 0, 14, 18), look.button,
              {.size = 32, .color = colors::white, .bold = true, .fit = true, .term = false});

    GameObject& best = bind.Bind(ui.maxPanel, row, "maxPanel", buttonAt.Inset(0, 10, 0, 10));
    Fill(best, colors::green, 40, false);
    Label(best, "MaxTxt", Inside(best).Inset(12, 0, 12, 0), "Best pump", {.size = 34, .color = colors::white, .bold = true, .fit = true});
    best.SetActive(false);
    return row;
}

}  // namespace

void HoneyPumpPageBody(ScreenBody& b) {
    HoneypumpData& pumps = b.context.honeypumpData;
    auto& page = b.root.AddComponent<HoneyPumoPage>(pumps);
    GameObject& list = PageList(b);
    // Rows carry their own gap, and the list starts a little below the hint.
    if (auto* layout = list.GetComponent<VerticalLayoutGroup>()) {
        layout->spacing = 0;
        layout->paddingTop = HoneyPumoPage::kListTop;
        layout->paddingBottom = 0;
    }
    page.content = list.handle();

    const HoneyPump* empty = pumps.FindPump(0);
    RowLook look;
    look.width = Inside(list).w;
    look.title = Longest(b.scene, {"Empty slot"}, &pumps);
    look.button = Longest(b.scene, {"Upgrade", "Buy a pump"});
    look.emptySprite = empty && !empty->sprite.empty() ? empty->sprite : b.context.content.layout.pumpSlotSprite;
    HoneypumpData* data = &pumps;
    page.slotRowTemplate = [data, look](GameObject& parent) -> GameObject& { return SlotRow(parent, *data, look); };
}

}  // namespace game
