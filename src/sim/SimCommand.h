// The `beefarm sim` command: one simulated run, its table on standard output, the report and
// the plot where asked, and a progress bar on standard error when that is a terminal.
#pragma once

#include <iosfwd>
#include <string>

#include "sim/Simulator.h"

namespace sim {

struct SimCommand {
    SimOptions options;
    std::string reportFile;  // JSON; none when empty
    std::string plotFile;    // PNG; none when empty
    std::string scriptFile;  // what the player did, as a driver script; none when empty
};

// 0 on success, 1 when the run could not be made or its files not written.
int RunSimCommand(const SimCommand& command, std::ostream& out, std::ostream& err);

}  // namespace sim
