// The prestige page: its component lists the prestige ladder each time it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/PrestigePage.h"

namespace game {

void PrestigePageBody(ScreenBody& b) {
    b.root.AddComponent<PrestigePage>();
    PageList(b);
}

}  // namespace game
