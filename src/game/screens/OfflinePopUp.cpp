// The offline report: what the bees made while the game was away, collected once more, or
// five times over with a video.
#include "game/screens/AdBoosterPage.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardedAdsButton.h"

namespace game {

using namespace ui;

void OfflinePopUpBody(ScreenBody& b) {
    auto& c = b.root.AddComponent<OfflinePopUp>(b.context.gameData);
    c.feedbacks = engine::FeedbackEffect{.name = "offlineReport", .sound = "reward"};
    auto bind = b.Binder(c);
    Stack down(b.area.Inset(60, 10, 60, 0), 20);
    Label(b.panel, "InfoTxt", down.Next(90), "While you were away your bees made", {.size = 38, .color = colors::inkSoft, .wrap = true});
    AmountRow(bind, c.Money, b.panel, "Money", "ui_coin", down.Next(130));
    AmountRow(bind, c.Employee, b.panel, "Employee", "ui_bee", down.Next(130));
    // Why it is this much: the time away, the silos' part of it, and one more silo's worth.
    const TextLook note{.size = 34, .color = colors::inkSoft, .wrap = true, .term = false};
    bind.Bind(c.awayTxt, b.panel, "awayTxt", down.Skip(10).Next(96), "", note);
    bind.Bind(c.siloTxt, b.panel, "siloTxt", down.Next(96), "", note);
    // The way to the silo page, while a silo is for sale; the money is collected on the way.
    c.shop = &b.context.content.silos;
    OfflinePopUp* report = &c;
    bind.Bind(c.siloButton, b.panel, "siloButton", down.Skip(6).Next(90).Centre({420, 90}),
              {.plate = colors::honey, .label = "To the silos", .fontSize = 36}, [report] { report->CollectAndShowSilos(); })
        .gameObject()
        .SetActive(false);
    // Time warps come with their own report in this popup.
    Node(b.canvas, "OfflineWarpWatch").AddComponent<OfflinePopUp::WarpWatch>(c);
    OfflinePopUp* popUp = &c;
    WideButton(b.panel, "CollectButton", down.Skip(20).Next(140).Inset(30, 0, 30, 0), colors::green, "Collect", [popUp] { popUp->Collect(); });
    // Below the plain collect: watch a video for five times the amount.
    if (RewardedAdsButton* five = AddFiveTimesButton(b.scene, b.context, c, b.panel)) {
        Place(five->gameObject(), down.Skip(20).Next(140).Inset(30, 0, 30, 0));
    }
}

}  // namespace game
