// PrestigeManager: tells the player when the money made with the current product reaches the
// price of the next prestige level. It looks every 35 seconds and tells again at every look
// while the level stays reachable and its toast is not on screen.
#pragma once

#include "notifications/LadderWatcher.h"

class PrestigeManager : public LadderWatcher<PrestigeWatch> {
public:
    using LadderWatcher::LadderWatcher;

    PrestigeData& _prestigeData = ladderData;  // the design's name for the watched record
};
