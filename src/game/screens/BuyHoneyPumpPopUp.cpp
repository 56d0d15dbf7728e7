// The pump purchase popup: its component lists the better pumps for a slot when it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/BuyHoneyPumpPopUp.h"

namespace game {

void BuyHoneyPumpPopUpBody(ScreenBody& b) {
    b.root.AddComponent<BuyHoneyPumpPopUp>();
    PopUpList(b);
}

}  // namespace game
