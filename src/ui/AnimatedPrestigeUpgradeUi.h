// AnimatedPrestigeUpgradeUi: the picture, name and bonus of the prestige-upgrade animation: the
// bee of the level now in effect. Filled on the animation's first frame.
#pragma once

#include "engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PrestigeData;

class AnimatedPrestigeUpgradeUi : public engine::Component {
public:
    AnimatedPrestigeUpgradeUi() = default;
    explicit AnimatedPrestigeUpgradeUi(PrestigeData& prestigeData) : _prestigeData(&prestigeData) {}

    PrestigeData* _prestigeData = nullptr;
    engine::Ref<engine::Image> beeImage;
    engine::Ref<engine::Text> lbl_beeName;
    engine::Ref<engine::Text> lbl_bonus;

    void Start() override;
};
