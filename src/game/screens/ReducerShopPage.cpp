// The price-reducer page: its boosters fill the list.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/ReducerShopPage.h"

namespace game {

void ReducerShopPageBody(ScreenBody& b) {
    b.root.AddComponent<ReducerShopPage>();
    PageList(b);
}

}  // namespace game
