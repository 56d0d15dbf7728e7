/*
 * Animates a number in a text label: each added amount moves the target and replaces the running
 * count with a new one, which steps the shown value once a frame until it equals the target and
 * then clears the routine id.
 */
#include "ui/CountToTarget.h"

#include <cmath>
#include <cstdio>

#include "engine/Scene.h"
#include "engine/Ui.h"

std::string CountToTarget::General(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string s = buf;
    for (char& c : s) {
        if (c == 'e') c = 'E';
        if (c == ',') c = '.';  // whatever the C locale says, amounts use a point
    }
    return s;
}

void CountToTarget::AddValue(float value) {
    targetValue += value;
    if (_c2T) StopRoutine(_c2T);
    _c2T = StartRoutine(CountTo(targetValue));
}

engine::Routine CountToTarget::CountTo(float target) {
    // Fixed for this run, so every count takes countDuration from wherever it starts.
    const float rate = std::fabs(target - curentValue) / countDuration;
    while (curentValue != target) {
        const float step = rate * scene().time().deltaTime;
        const float remaining = std::fabs(target - curentValue);
        // Written as a negation so that NaN lands here too: with a countDuration of 0 and a frame
        // time of 0, step is infinity times 0, and the count jumps to the target.
        if (!(remaining > step)) {
            curentValue = target;
        } else {
            curentValue += target > curentValue ? step : -step;
        }
        if (engine::Text* t = numbers.Get()) t->text = General(curentValue);
        co_await engine::NextFrame();
    }
    _c2T = {};
}
