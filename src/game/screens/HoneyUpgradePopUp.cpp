// The next-product popup: its component fills the comparison when it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/HoneyUpgradePopUp.h"

namespace game {

void HoneyUpgradePopUpBody(ScreenBody& b) {
    b.root.AddComponent<HoneyUpgradePopUp>();
    PopUpList(b);
}

}  // namespace game
