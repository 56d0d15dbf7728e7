// AdVideoClip: the farm's own clip in the simulated video, in three parts with a caption each:
// bees fly from the flowers to the hive, the honey jar fills, a coin pops up. It runs on the ad
// service's play time, so a headless run shows the same frame at the same moment every time.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AdVideoClip : public engine::Component {
public:
    static constexpr int kParts = 3;

    // A bee flying from `from` to `to` (then starting again), bobbing on its way.
    struct FlyingBee {
        engine::ObjectHandle bee;
        engine::Vec2 from{}, to{};
        float start = 0;  // where along its way it is at the start, 0..1
    };
    std::vector<FlyingBee> bees;
    float beeSeconds = 3;  // one crossing
    engine::Ref<engine::Image> honey;  // the jar's level, filled through the second part
    engine::ObjectHandle coin;         // grows in at the start of the last part
    engine::Ref<engine::Text> caption;
    std::string captions[kParts];  // terms

    void Update(float dt) override;

    // The part playing `seconds` into a clip of `length` seconds: 0 .. kParts - 1.
    static int PartAt(float seconds, float length);

private:
    int shownPart_ = -1;
};
