// The diamond bonus of an alert: its amount, paid when collected.
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "ui/RewardDiamondBonusPopUp.h"

namespace game {

using namespace ui;

// Puts the reward component on the popup's root and binds the amount row to it, inside the area
// the frame leaves under its title strip.
void RewardDiamondBonusPopUpBody(ScreenBody& b) {
    auto& c = b.root.AddComponent<RewardDiamondBonusPopUp>(b.context.gameData);
    c.feedback = engine::FeedbackEffect{.name = "collectDiamonds", .sound = "chime"};
    auto bind = b.Binder(c);
    // Strips are handed out from the top down, so the order of the calls below is the order on
    // screen.
    Stack down(b.area.Inset(60, 10, 60, 0), 20);
    Label(b.panel, "InfoTxt", down.Next(80), "A little sparkle for your farm", {.size = 40, .color = colors::inkSoft});
    AmountRow(bind, c.Money, b.panel, "Money", "ui_diamond", down.Next(130));
    CollectAndCloseButton(b, c, down.Skip(40).Next(140).Inset(30, 0, 30, 0));
}

}  // namespace game
