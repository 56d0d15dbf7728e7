// The price-reducer page: a card per reducer, and what owning all three adds.
#include "game/screens/BoosterPanels.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/ReducerShopPage.h"

namespace game {

using namespace ui;

void ReducerShopPageBody(ScreenBody& b) {
    b.root.AddComponent<ReducerShopPage>();
    Stack down(b.area, 20);
    // Three cards and their gaps, unscrolled.
    const Area listAt = down.Next(3 * 260 + 2 * 20 + 20);
    Label(b.panel, "AllThreeTxt", down.Next(100).Inset(60, 0, 60, 0), "Own all three and each of their prices falls to a quarter.",
          {.size = 34, .color = colors::inkSoft, .wrap = true});
    BuildReducerPanels(b, PageList(b, listAt.Inset(24, 0, 24, 0)));
}

}  // namespace game
