#include "sim/SimCommand.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "engine/Log.h"
#include "sim/Plot.h"
#include "sim/ScriptWriter.h"

namespace sim {

int RunSimCommand(const SimCommand& command, std::ostream& out, std::ostream& err) {
    SimOptions options = command.options;
    // The game's log would drown the table; it still goes to the run's own log file.
    engine::Log::SetConsole(false);
    const bool bar = ::isatty(STDERR_FILENO) == 1;
    int shown = -1;
    if (bar) {
        options.progress = [&err, &shown](double done) {
            const int percent = static_cast<int>(done * 100);
            if (percent == shown) return;
            shown = percent;
            const int filled = percent * 40 / 100;
            err << fmt::format("\r[{:<40}] {:3}%", std::string(static_cast<size_t>(filled), '#'), percent) << std::flush;
        };
    }
    std::ofstream scriptOut;
    std::optional<ScriptWriter> script;
    if (!command.scriptFile.empty()) {
        scriptOut.open(command.scriptFile, std::ios::binary);
        if (!scriptOut) {
            err << "beefarm sim: cannot write the script " << command.scriptFile << "\n";
            return 1;
        }
        options.script = &script.emplace(scriptOut);
    }
    Report report;
    std::string error;
    const bool ran = RunSimulation(options, report, error);
    if (bar) err << "\r" << std::string(48, ' ') << "\r" << std::flush;
    if (!ran) {
        err << "beefarm sim: " << error << "\n";
        return 1;
    }
    if (script) {
        if (!scriptOut.flush()) {
            err << "beefarm sim: cannot write the script " << command.scriptFile << "\n";
            return 1;
        }
        // The run itself is fine; only its script would not replay it exactly.
        if (script->unrepeatable() > 0) {
            err << fmt::format("beefarm sim: {} action(s) of the player have no driver command; the script says where\n",
                               script->unrepeatable());
        }
    }
    PrintTable(report, out);
    if (!command.reportFile.empty()) {
        std::ofstream file(command.reportFile, std::ios::binary);
        file << ReportJson(report);
        if (!file.flush()) {
            err << "beefarm sim: cannot write the report " << command.reportFile << "\n";
            return 1;
        }
    }
    if (!command.plotFile.empty() && !WritePlot(report, command.plotFile, error)) {
        err << "beefarm sim: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace sim
