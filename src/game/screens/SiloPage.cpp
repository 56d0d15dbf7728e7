// The silo page: the farm's silo and their count, the hours of offline earnings they keep, and
// the next silo for sale.
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/SilosPage.h"
#include "ui/UiPage.h"

namespace game {

using namespace ui;
using engine::TextAlign;

void SiloPageBody(ScreenBody& b) {
    auto& silo = b.root.AddComponent<SilosPage>(b.context.gameData, b.context.content.silos);
    silo.feadback = engine::FeedbackEffect{.name = "siloBuy", .sound = "buy", .punch = 0.03f};
    auto bind = b.Binder(silo);
    const TextLook big{.size = 96, .bold = true, .term = false};
    const TextLook caption{.size = 40, .color = colors::inkSoft};
    Stack down(b.area.Inset(40, 20, 40, 0));
    // The silo as it stands on the farm, in its own proportions.
    Icon(b.panel, "SiloIcon", "deco_silo", down.Next(260).Centre({139, 260}));
    bind.Bind(silo.lbl_SilosAktuel, b.panel, "lbl_SilosAktuel", down.Skip(10).Next(110), "1", big);
    bind.Bind(silo.lbl_silosName, b.panel, "SilosLbl", down.Next(40), "silos on the farm", caption);

    // The hours kept, in a row of its own that pops in after the page.
    const Area rowAt = down.Skip(40).Next(200).Inset(20, 0, 20, 0);
    engine::GameObject& earnRow = Box(b.panel, "EarningsRow", rowAt);
    Fill(earnRow, colors::creamDeep, 40);
    Row across(rowAt.Inset(30, 20, 30, 20), 20);
    Icon(earnRow, "Icon", "ui_clock", across.Next(120).Centre({120, 120}).In(rowAt));
    bind.Bind(silo.lbl_earnings, b.panel, "lbl_earnings", across.Next(160), "2", big);
    Label(b.panel, "EarningsLbl", across.Rest(), "hours of honey kept while you are away",
          {.size = 36, .color = colors::inkSoft, .align = TextAlign::Left, .wrap = true});

    bind.Bind(silo.lbl_silosMax, b.panel, "lbl_silosMax", down.Skip(30).Next(100), "Each silo keeps two more hours of offline earnings.",
              {.size = 36, .color = colors::inkSoft, .wrap = true});

    // The next silo for sale: which one, and the diamond button that builds it.
    const TextLook offer{.size = 38, .bold = true, .wrap = true, .fit = true, .term = false};
    bind.Bind(silo.lbl_nextSilo, b.panel, "lbl_nextSilo", down.Skip(30).Next(100), "", offer);
    SilosPage* page = &silo;
    engine::Button& buy = bind.Bind(silo.BuyButton, b.panel, "BuyButton", down.Skip(20).Next(150).Centre({360, 150}),
                                    {.plate = colors::white, .sprite = "dev_button_diamond", .maxRadius = 0, .dimWhenLocked = true},
                                    [page] { page->BuyButton_Clicked(); });
    engine::GameObject& o = buy.gameObject();
    Stack lines(Inside(o).Inset(0, 14, 0, 0));
    Label(o, "BuyLabel", lines.Next(44).Inset(16, 0, 16, 0), "Build a silo", {.size = 34, .color = colors::white, .bold = true, .fit = true});
    Row price(lines.Skip(4).Next(64).Centre({220, 64}), 4);
    Icon(o, "Diamond", "dev_diamond", price.Next(50).Inset(0, 8, 0, 6));
    bind.Bind(silo.lbl_Preis, o, "lbl_Preis", price.Rest(), "-", {.size = 40, .color = colors::white, .bold = true, .term = false});
    b.page->items = {earnRow.handle()};
}

}  // namespace game
