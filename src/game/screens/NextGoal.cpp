// The next-goal card on the farm: bottom left, beside the production button and above the
// bottom menu, where the farm shows only a bush at rest. It lies under the pages and popups,
// and the toasts stack above the production button's top, clear of it.
#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/NextGoalUi.h"

namespace game {

using namespace engine;
using namespace ui;

namespace {

// The production button is 340 wide in the middle and grows 8 % when tapped: the card keeps
// clear of it even then. Its foot stays above the pages' lower edge, so an open page hides it.
constexpr float kLeft = 24;
constexpr float kWidth = kCanvasWidth / 2 - 340 * 1.08f / 2 - kLeft - 12;
constexpr float kHeight = 236;
constexpr float kBottom = kCanvasHeight - 250 - 8;

}  // namespace

void BuildNextGoal(const CanvasKit& kit) {
    GameContext& c = kit.context;
    GameObject& root = Box(kit.canvas, "NextGoalUi", {kLeft, kBottom - kHeight, kWidth, kHeight});
    auto& ui = root.AddComponent<NextGoalUi>(c.gameData, c.productData, c.prestigeData);
    ui._guiController = &kit.gui;
    Binder bind(ui, kit.wiring);

    // A card as the pages' rows are, with their shadow: it reads as something to tap.
    GameObject& shade = Node(root, "Shadow");
    shade.rect()->Stretch(4, 10, 4, -8);
    Fill(shade, colors::shadow, 36, false);
    GameObject& card = Node(root, "NextGoalButton");
    card.rect()->Stretch();
    Fill(card, colors::card, 36);
    NextGoalUi* goal = &ui;
    MakeButton(card, {}, [goal] { goal->OnClick(); });
    const Area inside = Inside(root).Inset(20, 12, 20, 10);
    Stack down(inside, 6);

    // The caption, and in its place the step's own button word once the price is reached.
    const Area top = down.Next(46);
    bind.Bind(ui.lbl_Caption, card, "lbl_Caption", top, "Next Honey",
              {.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .fit = true});
    GameObject& tag = bind.Bind(ui.reachedTag, card, "reachedTag", top);
    Fill(tag, colors::green, top.h / 2, false);
    bind.Bind(ui.lbl_Reached, tag, "lbl_Reached", Inside(tag).Inset(16, 0, 16, 0), "Switch",
              {.size = 32, .color = colors::white, .bold = true, .fit = true});
    tag.SetActive(false);

    Row title(down.Next(70), 12);
    bind.Bind(ui.image, card, "image", title.Next(70), {});
    bind.Bind(ui.lbl_Title, card, "lbl_Title", title.Rest(), "Clover Honey",
              {.size = 34, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    bind.Bind(ui.bar, card, "bar", down.Skip(4).Next(28), colors::honey);
    Row amounts(down.Next(40));
    const TextLook end{.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .fit = true, .term = false};
    // Under the bar's ends, as the upgrades page's gauges have them: the gold made in ink, the
    // price it runs to softer.
    const float half = (inside.w - 12) / 2;
    TextLook made = end;
    made.color = colors::ink;
    bind.Bind(ui.lbl_Made, card, "lbl_Made", amounts.Next(half), "0", made);
    TextLook right = end;
    right.align = TextAlign::Right;
    bind.Bind(ui.lbl_Price, card, "lbl_Price", amounts.Last(half), "0", right);
}

}  // namespace game
