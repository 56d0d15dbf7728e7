// The diamonds a video has paid, reported; they were credited when the video ended.
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "ui/RewardDiamondPopUp.h"

namespace game {

using namespace ui;

void RewardDiamondPopUpBody(ScreenBody& b) {
    auto& c = b.root.AddComponent<RewardDiamondPopUp>(b.context.gameData);
    auto bind = b.Binder(c);
    Stack down(b.area.Inset(60, 10, 60, 0), 20);
    Label(b.panel, "InfoTxt", down.Next(80), "Your diamonds have arrived", {.size = 40, .color = colors::inkSoft});
    AmountRow(bind, c.Money, b.panel, "Money", "ui_diamond", down.Next(130));
    ScreenTransition* t = &b.transition;
    WideButton(b.panel, "OkButton", down.Skip(40).Next(140).Inset(30, 0, 30, 0), colors::green, "Great", [t] { t->Close(); });
}

}  // namespace game
