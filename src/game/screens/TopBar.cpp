/*
 * Builds the bar at the top of the canvas with the player's money, bees, honey rate, diamonds and
 * piggy bank. The bar is first cut into areas, then the chips are painted, then icons and texts
 * are laid over them. Texts and pictures that change are bound to fields of the TopPannelUi
 * component, which is given the game, product and prestige data; fixed icons and captions are
 * plain children. The piggy bank chip is also a button that opens a page through the
 * GuiController.
 */
#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/GuiController.h"
#include "ui/TopPannelUi.h"

namespace game {

using namespace engine;
using namespace ui;

void BuildTopBar(const CanvasKit& kit) {
    GameContext& c = kit.context;
    GameObject& bar = Box(kit.canvas, "TopPannelUi", {20, 24, kCanvasWidth - 40, 250});
    Fill(bar, colors::barBrown, 44);
    auto& top = bar.AddComponent<TopPannelUi>(c.gameData, c.productData, c.prestigeData);
    top._piggyBank = &c.content.piggyBank;
    top.fullColor = colors::honey;
    Binder bind(top, kit.wiring);

    // Two rows of chips: money, diamonds and the piggy bank; bees and honey.
    Stack rows(Inside(bar).Inset(16), 10);
    // The bar is 250 tall and the inset of 16 leaves 218, which the two rows use up exactly: 126 +
    // 10 + 82. A taller row has to take its height from the other one or from the bar.
    Row upper(rows.Next(126), 12);
    const Area money = upper.Next(560), diamond = upper.Next(218), piggy = upper.Next(206);
    Row lower(rows.Next(82), 12);
    const Area bees = lower.Next(560), honey = lower.Rest();
    for (auto [name, at] : {std::pair{"MoneyChip", money}, {"BeesChip", bees}, {"DiamondChip", diamond}, {"PiggyChip", piggy}, {"HoneyChip", honey}}) {
        Fill(Box(bar, name, at), colors::chip, 30);
    }
    // The piggy bank's diamonds are collected on the free boosts page.
    GuiController* gui = &kit.gui;
    // The chip's own fill already catches taps, so the look stays empty and adds no second plate.
    // The lambda holds the controller's pointer instead of kit, because it runs after this
    // function has returned. The lookup is dereferenced at once, so the name must match the one in
    // the loop above.
    MakeButton(*bar.FindChild("PiggyChip"), {}, [gui] { gui->ShowAdBoosterPage(); });

    const TextLook value{.size = 36, .color = colors::white, .bold = true, .fit = true};
    const TextLook caption{.size = 28, .color = colors::creamDeep, .fit = true};  // "Spardose" is long

    Row moneyRow(money.Inset(14, 6, 6, 6), 14);
    Icon(bar, "MoneyIcon", "ui_coin", moneyRow.Next(96).Inset(0, 8, 0, 10));
    Stack moneyLines(moneyRow.Rest());
    bind.Bind(top.MoneyTxt, bar, "MoneyTxt", moneyLines.Next(70), "0.00", {.size = 58, .color = colors::white, .align = TextAlign::Left, .bold = true, .fit = true});
    bind.Bind(top.MoneyPerSecondTxt, bar, "MoneyPerSecondTxt", moneyLines.Next(40), "0.00/s.",
              {.size = 34, .color = colors::creamDeep, .align = TextAlign::Left, .fit = true});

    Row beesRow(bees.Inset(18, 6, 16, 6), 16);
    const Area beeAt = beesRow.Next(70);
    const Area beesLbl = beesRow.Last(160);
    bind.Bind(top.BeeImage, bar, "BeeImage", beeAt, {.sprite = "ui_bee"});
    bind.Bind(top.EmployeesTxt, bar, "EmployeesTxt", beesRow.Next(300), "0", {.size = 46, .color = colors::white, .align = TextAlign::Left, .bold = true, .fit = true});
    Label(bar, "BeesLbl", beesLbl, "bees", {.size = 32, .color = colors::creamDeep, .align = TextAlign::Right});

    // The chip's 126 less 12 above and 4 below leaves 110: 64 for icon and caption, 46 for the
    // amount.
    Stack diamondLines(diamond.Inset(12, 12, 12, 4));
    Row diamondTop(diamondLines.Next(64), 6);
    Icon(bar, "DiamondIcon", "ui_diamond", diamondTop.Next(64));
    bind.Bind(top.DiamantenTxt, bar, "DiamantenTxt", diamondLines.Next(46), "0.00", value);
    Label(bar, "DiamondLbl", diamondTop.Next(150), "diamonds", caption);

    Stack piggyLines(piggy.Inset(8, 12, 8, 4));
    Row piggyTop(piggyLines.Next(64).Inset(4, 0, 0, 0), 4);
    Icon(bar, "PiggyIcon", "ui_piggy_bank", piggyTop.Next(64));
    bind.Bind(top.DiamonPiggyBank, bar, "DiamonPiggyBank", piggyLines.Next(46), "0.00", value);
    bind.Bind(top.PiggyLbl, bar, "PiggyLbl", piggyTop.Next(120), "bank", caption);

    Row honeyRow(honey.Inset(12, 6, 8, 6), 10);
    const Area productAt = honeyRow.Next(70);
    // Taken from the right end before Rest hands the remaining width to the rate.
    const Area perMinute = honeyRow.Last(116);
    bind.Bind(top.HoneyproductImage, bar, "HoneyproductImage", productAt, {.sprite = "ui_products"});
    // The rate has the room up to its "/min"; the font shrinks before the two could meet.
    bind.Bind(top.MineralsPerMinuteTxt, bar, "MineralsPerMinuteTxt", honeyRow.Rest(), "0.00",
              {.size = 40, .color = colors::white, .align = TextAlign::Left, .bold = true, .fit = true});
    Label(bar, "HoneyLbl", perMinute, "/min", {.size = 30, .color = colors::creamDeep, .align = TextAlign::Left});
}

}  // namespace game
