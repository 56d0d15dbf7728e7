/*
 * Adds up frame time and writes it to a label as a clock that wraps after a day.
 */
#include "ui/timer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "engine/Ui.h"

std::string timer::Format(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const int s = static_cast<int>(std::fmod(seconds, 60.f));
    // For example, 90061 s is 1501 whole minutes, so 1 here, and 25 hours, so 1 below: "1:01:01".
    const int m = static_cast<long long>(seconds / 60.f) % 60;
    const int h = static_cast<long long>(seconds / 3600.f) % 24;
    return fmt::format("{}:{:02}:{:02}", h, m, s);
}

void timer::Update(float dt) {
    gameTimer += dt;
    if (engine::Text* t = TimerText.Get()) t->text = Format(gameTimer);
}

// At 12.25 s the next change is 0.75 s away.
float timer::IdleFor() const {
    // The label shows whole seconds.
    return std::max(0.f, std::floor(gameTimer) + 1 - gameTimer);
}
