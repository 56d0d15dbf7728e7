// The body of a ladder's page and the template of its rows, written once for the products and
// the prestige levels: a row's picture, title, reward, price, button, tick, current label,
// cover and tag. What differs between the two is the row's look (below) and where the cover
// goes: over the button alone, made right after it so that it takes its taps, or over the texts
// and the action column, made after the current label. `K` is a ladder kind of ui/LadderKinds.h.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "game/GameContext.h"
#include "game/screens/Binder.h"
#include "game/screens/LadderRow.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/LadderKinds.h"
#include "ui/StepConfirmPopUp.h"

namespace game {

template <class K>
struct LadderRowLook {
    using Panel = typename K::Panel;

    float imageInset;       // the picture inside its plate
    float textTop;          // above the title
    const char* untitled;   // what the title says until Init names the step; none: the longest name
    const char* rewardCaption;  // a caption and a coin before the reward; none: the reward alone
    const char* rewardSizedFor;
    engine::Color rewardColor;
    const char* buttonLabel;
    StepConfirmPopUp::Step step;  // what the player is asked before the climb
    const char* currentText;
    const char* lastText;
    // The kind's own lines under the price, taken from `lines`; none for no more lines.
    std::function<void(ui::Binder<Panel>&, const LadderRowFrame&, ui::Stack& lines)> moreLines;
    // The cover of a step out of reach, bound to the row's BgOverlay.
    std::function<engine::GameObject&(ui::Binder<Panel>&, const LadderRowFrame&)> cover;
};

// One step of the ladder, `width` wide, made under the list; titles are sized for
// `longestName`, which Init puts in later.
template <class K>
engine::Template LadderRowTemplate(GameContext& context, float width, std::string longestName, const LadderRowLook<K>& look,
                                   engine::Template animation) {
    using Panel = typename K::Panel;
    return [&context, width, longestName, look, animation](engine::GameObject& list) -> engine::GameObject& {
        using namespace engine;
        using namespace ui;
        LadderRowFrame f = BuildLadderRow(list, width);
        auto& row = f.row.template AddComponent<Panel>(context.runRecords);
        row.upgradeAnimation = animation;
        // Rows come and go with every opening: their fields are not kept for the wiring check.
        Binder<Panel> bind(row);
        bind.Bind(row.image, f.plate, "image", Inside(f.plate).Inset(look.imageInset), {});

        Stack lines(f.text.Inset(0, look.textTop, 0, 0), 8);
        Text& title = bind.Bind(row.lbl_Title, f.row, "lbl_Title", lines.Next(64), longestName,
                                {.size = 46, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
        if (look.untitled) title.text = Translate(list.scene(), look.untitled);
        const TextLook value{.size = 38, .align = TextAlign::Left, .bold = true, .fit = true, .term = false};
        TextLook reward = value;
        reward.color = look.rewardColor;
        const Area rewardAt = lines.Skip(6).Next(52);
        bind.Bind(row.lbl_RewardPreis, f.row, "lbl_RewardPreis",
                  look.rewardCaption ? PriceLine(f.row, "lbl_RewardPreis", rewardAt, look.rewardCaption) : rewardAt, look.rewardSizedFor, reward);
        bind.Bind(row.lbl_PreisToUpgrade, f.row, "lbl_PreisToUpgrade", PriceLine(f.row, "lbl_PreisToUpgrade", lines.Next(52), "Needs"),
                  kWidestAmount, value);
        if (look.moreLines) look.moreLines(bind, f, lines);

        Panel* panel = &row;
        bind.Bind(row.button, f.row, "button", ButtonArea(f.action), {.plate = colors::green, .label = look.buttonLabel, .fontSize = 46},
                  [panel, step = look.step] {
                      // A climb starts the run over: the player is asked first.
                      StepConfirmPopUp::AskFirst(panel->scene(), step, panel->step().id, [r = engine::Ref<Panel>(panel)] {
                          if (Panel* p = r.Get()) p->Button_Click();
                      });
                  });
        GameObject* overlay = nullptr;
        if constexpr (K::kCoverOverButton) overlay = &look.cover(bind, f);
        GameObject& tick = bind.Bind(row.okImage, f.row, "okImage", TickArea(f.action));
        Picture(tick, {.sprite = "ladder_tick"});
        GameObject& current = bind.Bind(row.lbl_Current, f.row, "lbl_Current", CurrentArea(f.action));
        Fill(current, colors::honey, 48, false);
        Label(current, "CurrentTxt", Inside(current).Inset(20, 0, 20, 0), look.currentText,
              {.size = 38, .color = colors::white, .bold = true, .fit = true});
        if constexpr (!K::kCoverOverButton) overlay = &look.cover(bind, f);
        // Over the cover too: the top of the ladder says so even while out of reach.
        GameObject& last = bind.Bind(row.lbl_Last, f.row, "lbl_Last", TagArea(f.action));
        Write(last, look.lastText, {.size = 30, .color = colors::amber, .bold = true, .fit = true});
        for (GameObject* o : {&row.button->gameObject(), overlay, &tick, &current, &last}) o->SetActive(false);
        return f.row;
    };
}

// The page: the strip with the money made with the honey in production and the list of rows.
template <class K>
void LadderPageBody(ScreenBody& b, typename K::Data& data, const std::string& longestName, const LadderRowLook<K>& look,
                    engine::Template animation) {
    auto& page = b.root.AddComponent<typename K::Page>(b.context.gameData, data);
    auto bind = b.Binder(page);
    LadderPageParts parts = BuildLadderPage(b);
    bind.Bind(page.lbl_Earned, parts.strip, "lbl_Earned", parts.amount, kWidestAmount,
              {.size = 52, .align = engine::TextAlign::Right, .bold = true, .fit = true, .term = false});
    page.content = parts.list.handle();
    page.rowTemplate = LadderRowTemplate<K>(b.context, parts.rowWidth, longestName, look, std::move(animation));
}

}  // namespace game
