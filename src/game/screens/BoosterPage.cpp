// The boosters page: the ways to the price reducers and the free boosts above its list.
#include "game/screens/ScreenRegistry.h"
#include "game/screens/BoosterPanels.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/UiPage.h"

namespace game {

using namespace ui;

void BoosterPageBody(ScreenBody& b) {
    GuiController* gui = &b.gui;
    Stack down(b.area, 30);
    down.Skip(10);
    engine::GameObject& toReducers = Box(b.panel, "ReducerShopButton", down.Next(150).Inset(60, 0, 60, 0));
    MakeButton(toReducers, {.plate = colors::amber, .label = "Price reducers", .fontSize = 46}, [gui] { gui->ShowReduceShopPage(); });
    engine::GameObject& toAds = Box(b.panel, "AdBoosterButton", down.Next(150).Inset(60, 0, 60, 0));
    MakeButton(toAds, {.plate = colors::green, .label = "Free boosts", .fontSize = 46}, [gui] { gui->ShowAdBoosterPage(); });
    // Where the diamonds of the top bar's piggy bank go.
    Label(b.panel, "PiggyHintTxt", down.Next(100).Inset(60, 0, 60, 0), "Your piggy bank collects a diamond with every upgrade. Open it with a free video.",
          {.size = 34, .color = colors::inkSoft, .wrap = true});
    b.page->items = {toReducers.handle(), toAds.handle()};
    BuildTimeWarpAndConvoyPanels(b, PageList(b, down.Rest().Inset(24, 0, 24, 30)));
}

}  // namespace game
