// The advertising settings of the content ("ads" in farm.json): the service's game identifiers,
// the unit identifiers per platform, the banner and the limited video panels of the ad page.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AdService.h"
#include "ui/RewardButtonType.h"

namespace game {

// One identifier for iOS and one for every other platform.
struct AdUnitPair {
    std::string android;
    std::string iOS;
    const std::string& For(bool runningOnIOS) const { return runningOnIOS ? iOS : android; }
};

// A video panel of the ad page with its daily limit.
struct AdPanelSetting {
    int Position = 0;  // part of the panel's stored keys: unique
    RewardButtonType reward = RewardButtonType::X02;
    int CountMax = 3;
    std::string title, subtitle;  // localization terms
    std::string sprite;
};

struct AdsSettings {
    bool enabled = false;  // false when the content has no "ads" section: the game runs without ads
    std::string androidGameId, iOSGameId;
    bool testMode = true;
    AdUnitPair rewarded, interstitial, banner;
    engine::BannerPosition bannerPosition = engine::BannerPosition::BottomCenter;
    bool showBanner = false;  // the strip covers the bottom menu, so it is off unless asked for
    engine::AdService::Timing timing;
    std::vector<AdPanelSetting> panels;
};

// Reads the optional "ads" section of the content root. False with a message naming the bad
// entry; a missing section leaves `out` disabled (with a log line).
bool ReadAdsSettings(const nlohmann::json& root, AdsSettings& out, std::string& error);

}  // namespace game
