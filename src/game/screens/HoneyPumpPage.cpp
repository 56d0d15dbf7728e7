// The honey pump page: its component lists the pump slots each time it opens.
#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "ui/HoneyPumoPage.h"

namespace game {

void HoneyPumpPageBody(ScreenBody& b) {
    b.root.AddComponent<HoneyPumoPage>();
    PageList(b);
}

}  // namespace game
