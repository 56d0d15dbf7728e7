// The next-prestige popup: its component fills the comparison when it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/PrestigeUpgradePopUp.h"

namespace game {

void PrestigeUpgradePopUpBody(ScreenBody& b) {
    b.root.AddComponent<PrestigeUpgradePopUp>();
    PopUpList(b);
}

}  // namespace game
