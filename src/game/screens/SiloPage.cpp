// The silo page: the silo count, and the hours of offline earnings they keep.
#include "game/screens/Bodies.h"
#include "game/screens/UiBuild.h"
#include "ui/SilosPage.h"
#include "ui/UiPage.h"

namespace game {

using namespace ui;
using engine::TextAlign;

void SiloPageBody(ScreenBody& b) {
    auto& silo = b.root.AddComponent<SilosPage>(b.context.gameData);
    auto bind = b.Binder(silo);
    const TextLook big{.size = 96, .bold = true, .term = false};
    const TextLook caption{.size = 40, .color = colors::inkSoft};
    Stack down(b.area.Inset(40, 20, 40, 0));
    Icon(b.panel, "SiloIcon", "ui_silo", down.Next(260).Centre({260, 260}));
    bind.Bind(silo.lbl_SilosAktuel, b.panel, "lbl_SilosAktuel", down.Skip(20).Next(120), "1", big);
    bind.Bind(silo.lbl_silosName, b.panel, "SilosLbl", down.Next(40), "silos on the farm", caption);

    // The hours kept, in a row of its own that pops in after the page.
    const Area rowAt = down.Skip(50).Next(200).Inset(20, 0, 20, 0);
    engine::GameObject& earnRow = Box(b.panel, "EarningsRow", rowAt);
    Fill(earnRow, colors::creamDeep, 40);
    Row across(rowAt.Inset(30, 20, 30, 20), 20);
    Icon(earnRow, "Icon", "ui_clock", across.Next(120).Centre({120, 120}).In(rowAt));
    bind.Bind(silo.lbl_earnings, b.panel, "lbl_earnings", across.Next(160), "2", big);
    Label(b.panel, "EarningsLbl", across.Rest(), "hours of honey kept while you are away",
          {.size = 36, .color = colors::inkSoft, .align = TextAlign::Left, .wrap = true});

    bind.Bind(silo.lbl_silosMax, b.panel, "lbl_silosMax", down.Skip(40).Next(120), "Each silo keeps two more hours of offline earnings.",
              {.size = 36, .color = colors::inkSoft, .wrap = true});
    b.page->items = {earnRow.handle()};
}

}  // namespace game
