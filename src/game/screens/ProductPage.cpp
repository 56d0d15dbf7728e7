// The honey product page: the money made with the honey in production, then one row per
// product of the ladder, rebuilt by its component each time the page opens.
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/LadderRow.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "game/screens/UpgradeAnimations.h"
#include "ui/ProductPage.h"
#include "ui/ProductPanelUi.h"
#include "ui/StepConfirmPopUp.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// One product: its jar, name, honey price and price, and on the right what the player can do.
// Titles are sized for the longest product name, which Init puts in later.
Template ProductRow(GameContext& context, float width, std::string longestName) {
    Template animation = ProductUpgradeAnimation(context);
    return [&context, width, animation, longestName](GameObject& list) -> GameObject& {
        LadderRowFrame f = BuildLadderRow(list, width);
        auto& ui = f.row.AddComponent<ProductPanelUi>(context.runRecords);
        ui.productUpgradeAnimation = animation;
        // Rows come and go with every opening: their fields are not kept for the wiring check.
        Binder bind(ui);
        bind.Bind(ui.image, f.plate, "image", Inside(f.plate).Inset(24), {});

        Stack lines(f.text.Inset(0, 30, 0, 0), 8);
        bind.Bind(ui.lbl_Title, f.row, "lbl_Title", lines.Next(64), longestName, {.size = 46, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        const TextLook value{.size = 38, .align = TextAlign::Left, .bold = true, .fit = true, .term = false};
        bind.Bind(ui.lbl_RewardPreis, f.row, "lbl_RewardPreis", PriceLine(f.row, "lbl_RewardPreis", lines.Skip(6).Next(52), "Per honey"), kWidestAmount, value);
        bind.Bind(ui.lbl_PreisToUpgrade, f.row, "lbl_PreisToUpgrade", PriceLine(f.row, "lbl_PreisToUpgrade", lines.Next(52), "Needs"), kWidestAmount, value);

        const Area buttonAt = ButtonArea(f.action);
        ProductPanelUi* row = &ui;
        bind.Bind(ui.button, f.row, "button", buttonAt, {.plate = colors::green, .label = "Switch", .fontSize = 46},
                  [row] {
                      // A change starts the run over: the player is asked first.
                      StepConfirmPopUp::AskFirst(row->scene(), StepConfirmPopUp::Step::Product, row->product().id,
                                                 [r = engine::Ref<ProductPanelUi>(row)] {
                                                     if (ProductPanelUi* p = r.Get()) p->Button_Click();
                                                 });
                  });
        // After the button, so that it lies over it and takes its taps.
        GameObject& overlay = bind.Bind(ui.BgOverlay, f.row, "BgOverlay", buttonAt);
        Fill(overlay, colors::barBrown, 44);
        Row lock(Inside(overlay).Inset(26, 0, 20, 0), 12);
        Icon(overlay, "LockIcon", "dev_lock", lock.Next(60).Centre({60, 72}));
        Label(overlay, "LockTxt", lock.Rest(), "Locked", {.size = 40, .color = colors::cream, .bold = true, .fit = true});

        GameObject& tick = bind.Bind(ui.okImage, f.row, "okImage", TickArea(f.action));
        Picture(tick, {.sprite = "ladder_tick"});
        GameObject& current = bind.Bind(ui.lbl_Current, f.row, "lbl_Current", CurrentArea(f.action));
        Fill(current, colors::honey, 48, false);
        Label(current, "CurrentTxt", Inside(current).Inset(20, 0, 20, 0), "In production", {.size = 38, .color = colors::white, .bold = true, .fit = true});
        GameObject& last = bind.Bind(ui.lbl_Last, f.row, "lbl_Last", TagArea(f.action));
        Write(last, "Finest honey", {.size = 30, .color = colors::amber, .bold = true, .fit = true});
        for (GameObject* o : {&ui.button->gameObject(), &overlay, &tick, &current, &last}) o->SetActive(false);
        return f.row;
    };
}

}  // namespace

void ProductPageBody(ScreenBody& b) {
    auto& page = b.root.AddComponent<ProductPage>(b.context.gameData, b.context.productData);
    auto bind = b.Binder(page);
    LadderPageParts parts = BuildLadderPage(b);
    bind.Bind(page.lbl_Earned, parts.strip, "lbl_Earned", parts.amount, kWidestAmount,
              {.size = 52, .align = TextAlign::Right, .bold = true, .fit = true, .term = false});
    page.content = parts.list.handle();
    std::vector<std::string> names;
    for (const HoneyProduct& p : b.context.productData.honeyProductList) names.push_back(Translate(b.scene, "Products/" + p.productName));
    page.productRow = ProductRow(b.context, parts.rowWidth, Longest(names));
}

}  // namespace game
