// The prestige page: the money made with the honey in production, then one row per bee breed
// of the ladder, rebuilt by its component each time the page opens.
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/LadderRow.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "game/screens/UpgradeAnimations.h"
#include "ui/PrestigePage.h"
#include "ui/PrestigePanelUi.h"
#include "ui/StepConfirmPopUp.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// One level: its bee, name, bonus and price, and on the right what the player can do; a level
// out of reach has its texts and button under a cover that repeats them. Titles are sized for
// the longest bee name, which Init puts in later.
// The breeds' line under the price, and where the texts start to leave room for it.
constexpr float kTextTop = 16;
constexpr float kBreedLine = 30;

Template PrestigeRow(GameContext& context, float width, std::string longestName, std::string longestBreed) {
    Template animation = PrestigeUpgradeAnimation(context);
    return [&context, width, animation, longestName, longestBreed](GameObject& list) -> GameObject& {
        LadderRowFrame f = BuildLadderRow(list, width);
        auto& ui = f.row.AddComponent<PrestigePanelUi>(context.runRecords);
        ui.prestigeUpgradeAnimation = animation;
        // Rows come and go with every opening: their fields are not kept for the wiring check.
        Binder bind(ui);
        bind.Bind(ui.image, f.plate, "image", Inside(f.plate).Inset(12), {});

        // Higher than the product rows' texts: a level past the named bees has its breed below.
        Stack lines(f.text.Inset(0, kTextTop, 0, 0), 8);
        Text& title = bind.Bind(ui.lbl_Title, f.row, "lbl_Title", lines.Next(64), longestName,
                                {.size = 46, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        // What a level without a name of its own is called.
        title.text = Translate(list.scene(), "New breed");
        bind.Bind(ui.lbl_RewardPreis, f.row, "lbl_RewardPreis", lines.Skip(6).Next(52), "",
                  {.size = 38, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        const TextLook value{.size = 38, .align = TextAlign::Left, .bold = true, .fit = true, .term = false};
        bind.Bind(ui.lbl_PreisToUpgrade, f.row, "lbl_PreisToUpgrade", PriceLine(f.row, "lbl_PreisToUpgrade", lines.Next(52), "Needs"), kWidestAmount, value);
        const TextLook breed{.size = 28, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true, .term = false};
        bind.Bind(ui.lbl_BreedName, f.row, "lbl_BreedName", lines.Next(kBreedLine), longestBreed, breed).text = "";

        PrestigePanelUi* row = &ui;
        bind.Bind(ui.button, f.row, "button", ButtonArea(f.action), {.plate = colors::green, .label = "Breed", .fontSize = 46},
                  [row] {
                      // A new breed starts the game over from the first honey: asked first.
                      StepConfirmPopUp::AskFirst(row->scene(), StepConfirmPopUp::Step::Prestige, row->level().id,
                                                 [r = engine::Ref<PrestigePanelUi>(row)] {
                                                     if (PrestigePanelUi* p = r.Get()) p->Button_Click();
                                                 });
                  });
        GameObject& tick = bind.Bind(ui.okImage, f.row, "okImage", TickArea(f.action));
        Picture(tick, {.sprite = "ladder_tick"});
        GameObject& current = bind.Bind(ui.lbl_Current, f.row, "lbl_Current", CurrentArea(f.action));
        Fill(current, colors::honey, 48, false);
        Label(current, "CurrentTxt", Inside(current).Inset(20, 0, 20, 0), "Your bees", {.size = 38, .color = colors::white, .bold = true, .fit = true});

        // Over the texts and the action column, catching their taps; the bee stays in sight.
        const Area coverAt{f.text.x - 16, f.card.y, f.card.right() - f.text.x + 16, f.card.h};
        GameObject& overlay = bind.Bind(ui.BgOverlay, f.row, "BgOverlay", coverAt);
        Fill(overlay, colors::barBrown, 36);
        const Area inCover = Inside(overlay);
        Row across(inCover.Inset(16, 0, 24, 0), 20);
        Icon(overlay, "LockIcon", "dev_lock", across.Last(f.action.w).Inset(0, 70, 0, 10).Centre({100, 120}));
        Stack cover(across.Rest().Inset(0, kTextTop, 0, 0), 8);
        bind.Bind(ui.lbl_overlayBeeName, overlay, "lbl_overlayBeeName", cover.Next(64), longestName,
                  {.size = 46, .color = colors::cream, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        bind.Bind(ui.lbl_overlayBonus, overlay, "lbl_overlayBonus", cover.Skip(6).Next(52), "",
                  {.size = 38, .color = colors::green, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        Row price(cover.Next(52), 10);
        Label(overlay, "NeedsTxt", price.Next(150), "Needs", {.size = 30, .color = colors::creamDeep, .align = TextAlign::Left, .fit = true});
        Icon(overlay, "Coin", "ui_coin", price.Next(52).Inset(4));
        bind.Bind(ui.lbl_overlayPreis, overlay, "lbl_overlayPreis", price.Rest(), kWidestAmount,
                  {.size = 38, .color = colors::white, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        bind.Bind(ui.lbl_overlayBreedName, overlay, "lbl_overlayBreedName", cover.Next(kBreedLine), longestBreed,
                  {.size = 28, .color = colors::creamDeep, .align = TextAlign::Left, .fit = true, .term = false})
            .text = "";
        // Over the cover too: the top of the ladder says so even while out of reach.
        GameObject& last = bind.Bind(ui.lbl_Last, f.row, "lbl_Last", TagArea(f.action));
        Write(last, "Noblest bee", {.size = 30, .color = colors::amber, .bold = true, .fit = true});
        for (GameObject* o : {&ui.button->gameObject(), &overlay, &tick, &current, &last}) o->SetActive(false);
        return f.row;
    };
}

}  // namespace

void PrestigePageBody(ScreenBody& b) {
    auto& page = b.root.AddComponent<PrestigePage>(b.context.gameData, b.context.prestigeData);
    auto bind = b.Binder(page);
    LadderPageParts parts = BuildLadderPage(b);
    bind.Bind(page.lbl_Earned, parts.strip, "lbl_Earned", parts.amount, kWidestAmount,
              {.size = 52, .align = TextAlign::Right, .bold = true, .fit = true, .term = false});
    page.content = parts.list.handle();
    std::vector<std::string> names;
    for (int id = 0; id <= 5; ++id) names.push_back(Translate(b.scene, "prestigeBee" + std::to_string(id)));
    // The breeds past the named bees that the texts name, for the line under the price.
    std::vector<std::string> breeds;
    for (const PrestigeLevel& l : b.context.content.prestigeLevels) {
        const std::string term = "prestigeBee" + std::to_string(l.id);
        if (std::string name = Translate(b.scene, term); l.id > 5 && name != term) breeds.push_back(std::move(name));
    }
    page.prestigeRow = PrestigeRow(b.context, parts.rowWidth, Longest(names), breeds.empty() ? std::string() : Longest(breeds));
}

}  // namespace game
