// PopUpPanel: the springy entrance of a popup's panel (grows, overshoots, settles in half a
// second) and its exit (shrinks to nothing in a fifth of a second), on the panel's scale.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/Damping.h"

namespace engine {
class Camera;
}

namespace UiSystem {

class PopUpPanel : public engine::Component {
public:
    engine::ObjectHandle _transform;  // the panel whose scale is animated
    float _appearTime = 2;            // from Show until the automatic exit begins
    float _appearPower = 2;           // initial velocity of the spring
    float _delay = 0;                 // between Show and the entrance
    Damping _dumping{0.5f, 3, 0, 2};
    engine::RoutineId _appearTask;
    engine::RoutineId _disappearTask;
    engine::RoutineId _disappearDelayTask;
    engine::Ref<engine::Camera> _camera;

    void Awake() override;

    // Restarts the entrance and the exit timer. The text is not shown.
    void Show(const std::string& text);
    // Places the panel where the main camera shows `position`, then Show(text).
    void Show(engine::Vec2 position, const std::string& text);
    // Shrinks the panel away; the entrance and the pending exit keep running.
    void Hide();

    // Scale against the fraction of the entrance: a straight ramp to 1 in the first tenth,
    // then 1 + the spring.
    float GetAppearValue(float percent) const;

private:
    void ResetLocalScale();
    void SetScale(float s);
    engine::Routine AppearWithDelay();
    engine::Routine DisappearAfter();
    engine::Routine Disappear();
};

}  // namespace UiSystem
