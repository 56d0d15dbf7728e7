/*
 * Each Update turns speed and frame time into a distance, spends it along the waypoints from next_
 * onwards, and writes the position once at the end. Start, SetPath and Restart all go through
 * ResetTraveler, which clears moving_, so each sets moving_ again after it. Once finished_ is set,
 * only ResetTraveler clears it.
 */
#include "engine/WaypointTraveller.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void WaypointTraveller::Start() {
    if (waypoints.empty()) Log::Warnf("WaypointTraveller on {} has no waypoints", gameObject().name());
    // A path set or reset before Start has already placed the object, so its position and moving
    // state are kept.
    if (placed_) return;
    const bool wasMoving = moving_;
    ResetTraveler();
    moving_ = wasMoving;
}

void WaypointTraveller::Place(Vec2 at) {
    if (Finite(at)) SetWorldPosition(gameObject(), at);
}

void WaypointTraveller::ResetTraveler() {
    placed_ = true;
    finished_ = false;
    moving_ = false;
    // The object stands on waypoint 0, so it heads for 1; a single-point path finishes on the
    // first Update that has distance to spend.
    next_ = waypoints.empty() ? 0 : 1;
    if (!waypoints.empty()) Place(waypoints.front());
}

void WaypointTraveller::Restart() {
    ResetTraveler();
    moving_ = true;
}

void WaypointTraveller::SetPath(std::vector<Vec2> path, bool startMoving) {
    const size_t before = path.size();
    std::erase_if(path, [](Vec2 p) { return !Finite(p); });
    if (path.size() != before) {
        Log::Warnf("WaypointTraveller on {}: dropped {} waypoints that are not numbers", gameObject().name(),
                   before - path.size());
    }
    waypoints = std::move(path);
    ResetTraveler();
    moving_ = startMoving;
}

void WaypointTraveller::SetMoving(bool moving) {
    if (moving && finished_) return;
    moving_ = moving;
}

void WaypointTraveller::Update(float dt) {
    // Unseen under a cover, the world's motion stands still rather than moving where nobody looks.
    if (scene().worldCovered()) return;
    dt = scene().WorldMotionStep(dt);
    if (!moving_ || finished_ || waypoints.empty()) return;
    // The negated compare also catches NaN.
    if (!(speed > 0) || !std::isfinite(speed)) {
        if (!warnedSpeed_) {
            warnedSpeed_ = true;
            Log::Warnf("WaypointTraveller on {} has speed {}; it stands still", gameObject().name(), speed);
        }
        return;
    }
    float remaining = speed * dt;
    if (!(remaining > 0)) return;

    const Vec2 from = WorldPosition(gameObject());
    Vec2 pos = from;
    // A fast traveller or a long frame may pass several waypoints in one go.
    while (next_ < waypoints.size()) {
        const Vec2 target = waypoints[next_];
        if (!Finite(target)) {
            Log::Warnf("WaypointTraveller on {} skips waypoint {}: not a number", gameObject().name(), next_);
            ++next_;
            continue;
        }
        const Vec2 d = target - pos;
        const float dist = d.Length();
        // With 50 units left and waypoints 30 and then 40 further on, it reaches the first, keeps
        // 20 and covers 20/40 of the next leg. A repeated waypoint at distance 0 passes here, so
        // the division below never gets a zero dist.
        if (dist <= remaining) {
            pos = target;
            remaining -= dist;
            ++next_;
            continue;
        }
        pos = pos + d * (remaining / dist);
        break;
    }
    SetWorldPosition(gameObject(), pos);
    if (faceDirection && pos.x != from.x) {
        if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) sr->flipX = pos.x < from.x;
    }
    if (next_ < waypoints.size()) return;

    // Set before the events, so a handler that calls Restart is not overruled.
    finished_ = true;
    moving_ = false;
    onStopped.Raise();
    // A handler may have destroyed us or set us off again; the global notice still goes out once.
    OnAnyStopped.Raise(*this);
}

}  // namespace engine
