// The prestige page: the money made with the honey in production, then one row per bee breed
// of the ladder, rebuilt by its component each time the page opens.
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/LadderPageBody.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "game/screens/UpgradeAnimations.h"
#include "ui/PrestigePage.h"
#include "ui/PrestigePanelUi.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// Higher than the product rows' texts: a level past the named bees has its breed below.
constexpr float kTextTop = 16;
// The breeds' line under the price.
constexpr float kBreedLine = 30;

// Over the texts and the action column, catching their taps; the bee stays in sight. It
// repeats the row's texts, which it hides.
GameObject& Cover(Binder<PrestigePanelUi>& bind, const LadderRowFrame& f, const std::string& longestName, const std::string& longestBreed) {
    PrestigePanelUi& ui = bind.owner();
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
    return overlay;
}

}  // namespace

// One level: its bee, name, bonus and price, and on the right what the player can do; a level
// out of reach has its texts and button under a cover that repeats them. Titles are sized for
// the longest bee name, which Init puts in later.
void PrestigePageBody(ScreenBody& b) {
    std::vector<std::string> names;
    for (int id = 0; id <= 5; ++id) names.push_back(Translate(b.scene, "prestigeBee" + std::to_string(id)));
    // The breeds past the named bees that the texts name, for the line under the price.
    std::vector<std::string> breeds;
    for (const PrestigeLevel& l : b.context.content.prestigeLevels) {
        const std::string term = "prestigeBee" + std::to_string(l.id);
        if (std::string name = Translate(b.scene, term); l.id > 5 && name != term) breeds.push_back(std::move(name));
    }
    const std::string longestName = Longest(names);
    const std::string longestBreed = breeds.empty() ? std::string() : Longest(breeds);
    const LadderRowLook<PrestigeKind> look{
        .imageInset = 12,
        .textTop = kTextTop,
        // What a level without a name of its own is called.
        .untitled = "New breed",
        .rewardCaption = nullptr,
        .rewardSizedFor = "",
        .rewardColor = colors::greenDeep,
        .buttonLabel = "Breed",
        // A new breed starts the game over from the first honey.
        .step = StepConfirmPopUp::Step::Prestige,
        .currentText = "Your bees",
        .lastText = "Noblest bee",
        .moreLines =
            [longestBreed](Binder<PrestigePanelUi>& bind, const LadderRowFrame& f, Stack& lines) {
                const TextLook breed{.size = 28, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true, .term = false};
                bind.Bind(bind.owner().lbl_BreedName, f.row, "lbl_BreedName", lines.Next(kBreedLine), longestBreed, breed).text = "";
            },
        .cover = [longestName, longestBreed](Binder<PrestigePanelUi>& bind, const LadderRowFrame& f) -> GameObject& {
            return Cover(bind, f, longestName, longestBreed);
        },
    };
    LadderPageBody<PrestigeKind>(b, b.context.prestigeData, longestName, look, PrestigeUpgradeAnimation(b.context));
}

}  // namespace game
