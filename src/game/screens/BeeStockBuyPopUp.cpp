// The bee stock purchase popup: its component lists the bigger stocks for a slot when it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/BeeStockBuyPopUp.h"

namespace game {

void BeeStockBuyPopUpBody(ScreenBody& b) {
    b.root.AddComponent<BeeStockBuyPopUp>();
    PopUpList(b);
}

}  // namespace game
