// RewardedAdsButton: a button that offers a reward for watching a video advertisement.
// A shell until the advertising glue is built: the offline popup already asks it to load.
#pragma once

#include "engine/GameObject.h"

class RewardedAdsButton : public engine::Component {
public:
    // Requests the five-times offer's ad; the amount is not used.
    virtual void LoadAdX5(double /*money*/) {}
};
