// VideoWatcher: a simulated player's visit to the free-boosts page, watching the rewarded
// videos that pay diamonds: the diamond pack while its daily count lasts, and the piggy bank
// once it holds enough to be worth the day's one opening. The videos run on the game's own ad
// service; the player closes each once its countdown is over, and collects the reward.
#pragma once

#include <vector>

#include "ui/RewardButtonType.h"

namespace sim {

class Player;

class VideoWatcher {
public:
    // Sets up a visit; the next Steps carry it out.
    void Visit();
    // One frame of the visit; false once there is nothing more to watch (the player is back on
    // the farm then).
    bool Step(Player& player, double now);
    int watched() const { return watched_; }

    // The piggy bank is opened from this many diamonds on.
    static constexpr double kPiggyWorthOpening = 20;

private:
    std::vector<RewardButtonType> wanted_;
    bool active_ = false;
    bool pageOpen_ = false;
    bool opening_ = false;  // the boosters page was asked for
    double giveUpAt_ = 0;
    int watched_ = 0;
};

}  // namespace sim
