#include "sim/Videos.h"

#include "engine/AdService.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "sim/Player.h"
#include "ui/RewardedAdsButton.h"

namespace sim {

namespace {

// Seconds a player waits on the page for a video that is not ready before leaving it.
constexpr double kPatience = 5;
// How often a visit opens the page again after a reward closed it: once for each video.
constexpr int kMostReopenings = 4;

engine::Button* VideoButton(engine::Scene& scene, RewardButtonType type) {
    for (RewardedAdsButton* r : scene.Components<RewardedAdsButton>()) {
        if (r->rewardButtonType != type || r->gameObject().name() != "VideoButton") continue;
        engine::Button* b = r->gameObject().GetComponent<engine::Button>();
        if (b && b->interactable) return b;
    }
    return nullptr;
}

}  // namespace

// The offline report over the farm: its five-times video first (a player would not leave five
// times the money behind), else its collect. True while a popup is in the way.
bool VideoWatcher::Report(Player& player, double now) {
    engine::Scene& scene = player.game().scene();
    engine::Button* five = nullptr;
    for (engine::GameObject* o : game::FindByPath(scene, "X5Button")) {
        if (!five && o->activeInHierarchy()) five = o->GetComponent<engine::Button>();
    }
    if (!five) {
        reportVideoTried_ = false;
        reportWaitUntil_ = -1;
        return player.DismissPopUps();
    }
    if (!reportVideoTried_) {
        if (reportWaitUntil_ < 0) reportWaitUntil_ = now + kPatience;
        if (five->interactable && player.Click(*five)) {
            reportVideoTried_ = true;
            return true;
        }
        if (now < reportWaitUntil_) return true;  // the video is still loading
        reportVideoTried_ = true;
    }
    return player.DismissPopUps();
}

void VideoWatcher::Visit() {
    // Taken from the back: the money video first, while the money in hand is at its most.
    wanted_ = {RewardButtonType::PiggyBank, RewardButtonType::Diamonds5, RewardButtonType::X02};
    pageOpen_ = false;
    opening_ = false;
    reopened_ = 0;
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
    if (Report(player, now)) return true;
    if (!active_) return false;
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
    // A reward popup closes every page as it opens: the page is opened again for the next video.
    if (!player.Showing("AdBoosterPage/CloseButton") && reopened_ < kMostReopenings) {
        ++reopened_;
        pageOpen_ = opening_ = false;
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
    const bool worth = type != RewardButtonType::PiggyBank || player.game().context().gameData.DiamondPiggyBank > 0;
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
