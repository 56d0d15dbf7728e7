// VideoWatcher: the rewarded videos a simulated player watches. Back from being away, the
// offline report's five-times video (and after it the reward's collect); then a visit to the
// free-boosts page for the money video, the diamond pack while their daily counts last, and the
// piggy bank whenever it may be opened and holds something. The videos run on the game's own
// ad service; the player closes each once its countdown is over, and collects the reward.
#pragma once

#include <vector>

#include "ui/RewardButtonType.h"

namespace sim {

class Player;

class VideoWatcher {
public:
    // Sets up a visit; the next Steps carry it out.
    void Visit();
    // One frame: a video watched to its end, a popup the game opened (the offline report, a
    // reward) dealt with, or a step of the visit. False once there is nothing more to watch (the
    // player is back on the farm then).
    bool Step(Player& player, double now);
    int watched() const { return watched_; }

private:
    std::vector<RewardButtonType> wanted_;
    bool active_ = false;
    bool pageOpen_ = false;
    bool opening_ = false;  // the boosters page was asked for
    int reopened_ = 0;
    double giveUpAt_ = 0;
    int watched_ = 0;
    // The open report's five-times video: asked for (or given up on), and until when the player
    // waits for it to load.
    bool reportVideoTried_ = false;
    double reportWaitUntil_ = -1;

    bool Report(Player& player, double now);
};

}  // namespace sim
