// Plot: a run's money, income and bees over time on a log scale, as a PNG. Purchases are ticks
// along the bottom (coloured by kind), product changes and prestige upgrades full-height lines,
// time away a pale band. Decades and hours are faint grid lines; there is no text.
#pragma once

#include <string>

#include "sim/Report.h"

namespace sim {

bool WritePlot(const Report& report, const std::string& path, std::string& error);

}  // namespace sim
