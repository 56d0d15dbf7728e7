// Moves its object along a path of world waypoints at a steady speed and stops at the end.
//
// Reaching the last waypoint stops the traveller and raises its own onStopped, then the global
// OnAnyStopped shared by every traveller (the farm's cars all wait whenever any of them
// arrives). ResetTraveler puts it back on the first waypoint, standing; setting it moving, or
// Restart, sends it off again.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

class WaypointTraveller : public Component {
public:
    static inline Event<WaypointTraveller&> OnAnyStopped{"WaypointTraveller.OnAnyStopped"};
    Event<> onStopped{"WaypointTraveller.onStopped"};

    std::vector<Vec2> waypoints;  // world positions
    float speed = 200;            // world units per second
    // Mirror a SpriteRenderer on the object to face the way it drives (sprites face right).
    bool faceDirection = false;

    void Start() override;
    void Update(float dt) override;
    // Standing, it has nothing to do; on its way it is decorative motion.
    float IdleFor() const override { return moving_ && !finished_ ? scene().WorldMotionIdle() : kIdleForever; }

    // Replaces the path (points that are not numbers are dropped) and puts the traveller on
    // its first waypoint; it sets off at once when asked.
    void SetPath(std::vector<Vec2> path, bool startMoving = true);
    // Back on the first waypoint, standing still.
    void ResetTraveler();
    // ResetTraveler, then moving.
    void Restart();
    // Moving on a path already finished does nothing until a reset: the end is reported once.
    void SetMoving(bool moving);

    bool moving() const { return moving_; }
    bool finished() const { return finished_; }
    size_t nextWaypoint() const { return next_; }  // index of the waypoint it heads for

private:
    void Place(Vec2 at);
    bool moving_ = true;
    bool finished_ = false;
    bool placed_ = false;  // put on the first waypoint yet (Start, SetPath or a reset)
    size_t next_ = 0;
    bool warnedSpeed_ = false;
};

}  // namespace engine
