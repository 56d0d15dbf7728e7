// The `beefarm sim` command: one simulated run, its table on standard output, the report and
// the plot where asked, and a progress bar on standard error when that is a terminal; and the
// `beefarm pacing` command, with the same bar.
#pragma once

#include <filesystem>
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

// `beefarm pacing`: plays the pacing goals' runs on the content and prints the goals; 0 when
// every goal is met, 1 when one is missed, 2 when the content does not load.
int RunPacingCommand(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

}  // namespace sim
