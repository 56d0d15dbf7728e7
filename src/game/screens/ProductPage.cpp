// The honey product page: its component lists the product ladder each time it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/ProductPage.h"

namespace game {

void ProductPageBody(ScreenBody& b) {
    b.root.AddComponent<ProductPage>();
    PageList(b);
}

}  // namespace game
