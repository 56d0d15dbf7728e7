// CountToTarget: a label that counts up or down to a target over a fixed time.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

class CountToTarget : public engine::Component {
public:
    float countDuration = 1;
    engine::Ref<engine::Text> numbers;
    float curentValue = 0;
    float targetValue = 0;
    engine::RoutineId _c2T;

    // Moves the target and restarts the count from the value shown now.
    void AddValue(float value);

    // The general format of a float: up to seven significant digits ("50.5", "1.234568E+07").
    static std::string General(float value);

private:
    engine::Routine CountTo(float target);
};
