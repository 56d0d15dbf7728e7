#include "sim/Videos.h"

#include "engine/AdService.h"
#include "engine/Ui.h"
#include "sim/Player.h"
#include "ui/RewardedAdsButton.h"

namespace sim {

namespace {

// Seconds a player waits on the page for a video that is not ready before leaving it.
constexpr double kPatience = 5;

engine::Button* VideoButton(engine::Scene& scene, RewardButtonType type) {
    for (RewardedAdsButton* r : scene.Components<RewardedAdsButton>()) {
        if (r->rewardButtonType != type || r->gameObject().name() != "VideoButton") continue;
        engine::Button* b = r->gameObject().GetComponent<engine::Button>();
        if (b && b->interactable) return b;
    }
    return nullptr;
}

}  // namespace

void VideoWatcher::Visit() {
    wanted_ = {RewardButtonType::Diamonds5, RewardButtonType::PiggyBank};
    pageOpen_ = false;
    opening_ = false;
    active_ = true;
}

bool VideoWatcher::Step(Player& player, double now) {
    engine::Scene& scene = player.game().scene();
    engine::AdService* ads = engine::AdService::Of(scene);
    if (ads && ads->IsShowing()) {
        // Watched to the end, then closed.
        if (ads->secondsLeft() <= 0 && player.EndVideo()) ++watched_;
        return true;
    }
    if (!active_) return false;
    player.DismissPopUps();
    if (!pageOpen_) {
        // The boosters page from the bottom menu, then its free-videos page, each tapped once
        // the page before has come in.
        if (player.Press("AdBoosterButton")) {
            pageOpen_ = true;
            giveUpAt_ = now + kPatience;
        } else if (!opening_) {
            player.CloseScreens();
            opening_ = player.Press("BottomMenu/BoosterButton");
            giveUpAt_ = now + kPatience;
        } else if (now >= giveUpAt_) {
            active_ = false;
            return false;
        }
        return true;
    }
    if (wanted_.empty()) {
        // Closed once nothing covers its close button.
        if (!player.Press("AdBoosterPage/CloseButton") && now < giveUpAt_) return true;
        player.CloseScreens();
        active_ = false;
        return false;
    }
    const RewardButtonType type = wanted_.back();
    const bool worth = type != RewardButtonType::PiggyBank ||
                       player.game().context().gameData.DiamondPiggyBank >= kPiggyWorthOpening;
    engine::Button* b = worth ? VideoButton(scene, type) : nullptr;
    if (b && player.Click(*b)) {
        wanted_.pop_back();
        giveUpAt_ = now + kPatience;
    } else if (!worth || now >= giveUpAt_) {
        wanted_.pop_back();  // used up for today, or no video to be had
        giveUpAt_ = now + kPatience;
    }
    return true;
}

}  // namespace sim
