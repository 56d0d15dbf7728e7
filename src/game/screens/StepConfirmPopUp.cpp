// The question before a ladder step: what the step is, what starts over, what stays, and the
// two answers. The rows of both ladders open it through StepConfirmPopUp::AskFirst.
#include "game/screens/ScreenFrame.h"
#include "game/screens/ScreenRegistry.h"
#include "ui/StepConfirmPopUp.h"

namespace game {

using namespace ui;

void StepConfirmPopUpBody(ScreenBody& b) {
    auto& c = b.root.AddComponent<StepConfirmPopUp>(b.context.gameData, b.context.productData, b.context.prestigeData);
    c.transition = &b.transition;
    auto bind = b.Binder(c);
    Stack down(b.area.Inset(50, 10, 50, 40), 22);
    bind.Bind(c.lbl_Question, b.panel, "lbl_Question", down.Next(90), "Switch to {0}?", {.size = 48, .bold = true, .fit = true, .term = false});
    // What starts over on a warm plate, what stays on a green one: read at a glance.
    const TextLook paragraph{.size = 34, .align = engine::TextAlign::Left, .wrap = true, .term = false};
    const Area resets = down.Next(190);
    Fill(Box(b.panel, "ResetsPlate", resets), colors::creamDeep, 30, false);
    bind.Bind(c.lbl_Resets, b.panel, "lbl_Resets", resets.Inset(28, 16, 28, 16), "", paragraph);
    const Area keeps = down.Next(250);
    Fill(Box(b.panel, "KeepsPlate", keeps), engine::Color::Rgba8(222, 240, 200), 30, false);
    bind.Bind(c.lbl_Keeps, b.panel, "lbl_Keeps", keeps.Inset(28, 16, 28, 16), "", paragraph);

    Row answers(down.Skip(10).Next(130), 30);
    const Area no = answers.Next((b.area.w - 100 - 30) / 2);
    StepConfirmPopUp* popUp = &c;
    WideButton(b.panel, "NoButton", no, colors::amber, "Not now", [popUp] { popUp->No(); });
    engine::Button& yes = WideButton(b.panel, "YesButton", answers.Rest(), colors::green, "Switch", [popUp] { popUp->Yes(); });
    if (engine::GameObject* label = yes.gameObject().FindChild("Label")) c.lbl_Yes = label->GetComponent<engine::Text>();
}

}  // namespace game
