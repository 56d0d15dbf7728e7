// timer: a clock label showing the play time since the component was made, as h:mm:ss.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace engine {
class Text;
}

class timer : public engine::Component {
public:
    engine::Ref<engine::Text> TimerText;  // set by the scene
    float gameTimer = 0;

    void Update(float dt) override;
    float IdleFor() const override;

    // "{0:0}:{1:00}:{2:00}" of the seconds given; the clock has no days, it wraps at 24 hours.
    static std::string Format(float seconds);
};
