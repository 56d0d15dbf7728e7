// The running surface of a belt: a row of identical tiles (slats, cleats) laid along a straight
// line or an arc and moved along it every frame, wrapping round, so the surface seems to run at
// `speed` while the same few child sprites are reused for ever.
//
// Straight: the strip is `length` long, centred on its object, along `angle` (degrees clockwise
// on screen from +x). Arc: with arcRadius > 0 it follows the arc around its object from
// startAngle through sweep instead, as ArcBelt does. Each tile turns with the way the strip runs,
// so a tile drawn for a strip running to the right suits every direction.
#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class ScrollingStrip : public Component {
public:
    std::string sprite;
    Vec2 tileSize{12, 40};
    Color color = Color::White();
    int sortOrder = 0;
    float spacing = 40;  // wanted distance between tiles; adjusted so whole tiles fill the strip
    float speed = 50;    // world units per second along the strip; negative runs back

    float length = 400;  // straight strip
    float angle = 0;
    float arcRadius = 0;  // > 0: an arc
    float startAngle = 0;
    float sweep = 90;

    // Makes the tiles under the object (once) and places them; Start does it when nobody has.
    void Build();
    void Start() override;
    void Update(float dt) override;
    float IdleFor() const override { return tiles_.empty() || speed == 0 ? kIdleForever : scene().WorldMotionIdle(); }

    size_t tileCount() const { return tiles_.size(); }
    float pathLength() const;
    float offset() const { return offset_; }  // how far the first tile has run, in [0, step)

private:
    void Place();
    std::vector<ObjectHandle> tiles_;
    float step_ = 0;
    float offset_ = 0;
    bool built_ = false;
};

}  // namespace engine
