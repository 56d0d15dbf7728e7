// The money reward: a gift and its amount, paid when collected.
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "ui/RewardPopUp.h"

namespace game {

using namespace ui;

void RewardPopUpBody(ScreenBody& b) {
    auto& c = b.root.AddComponent<RewardPopUp>(b.context.gameData);
    c.feedback = engine::FeedbackEffect{.name = "collectGold", .sound = "coin"};
    auto bind = b.Binder(c);
    Stack down(b.area.Inset(60, 0, 60, 0), 20);
    Icon(b.panel, "GiftIcon", "ui_gift", down.Next(140).Centre({140, 140}));
    AmountRow(bind, c.Money, b.panel, "Money", "ui_coin", down.Next(130));
    CollectAndCloseButton(b, c, down.Skip(60).Next(140).Inset(30, 0, 30, 0));
}

}  // namespace game
