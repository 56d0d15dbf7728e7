/*
 * Runs the two command-line entry points, one for a single simulation and one for the pacing
 * check, and turns their outcomes into exit codes. Both silence the log on the console, show
 * progress while the work runs, and clear the bar before printing, so that messages don't land on
 * its line. Results go to the out stream, and errors and progress to err.
 */
#include "sim/SimCommand.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "engine/Log.h"
#include "sim/Pacing.h"
#include "sim/Plot.h"
#include "sim/ScriptWriter.h"

namespace sim {

namespace {

// A bar on standard error that fills as a run goes, when that is a terminal; nothing otherwise.
class ProgressBar {
public:
    // The terminal test looks at the process's standard error and not at the stream passed in, so
    // the two should be the same.
    explicit ProgressBar(std::ostream& err) : err_(err), shown_(::isatty(STDERR_FILENO) == 1) {}
    ~ProgressBar() { Clear(); }
    // The result is empty when no bar is shown, and calling an empty function throws, so the
    // receiver must test it first. Otherwise it captures this, and the bar must outlive it.
    std::function<void(double)> Callback() {
        if (!shown_) return {};
        return [this](double done) {
            // Expects done from 0 to 1. Redrawing only when the whole percent changes keeps
            // frequent calls cheap; 0.55 fills 22 of the 40 cells.
            const int percent = static_cast<int>(done * 100);
            if (percent == percent_) return;
            percent_ = percent;
            const int filled = percent * 40 / 100;
            err_ << fmt::format("\r[{:<40}] {:3}%", std::string(static_cast<size_t>(filled), '#'), percent) << std::flush;
        };
    }
    void Clear() {
        // The bar is 47 characters wide, so 48 blanks cover it. Resetting percent_ makes a second
        // call, such as the destructor's, write nothing.
        if (shown_ && percent_ >= 0) err_ << "\r" << std::string(48, ' ') << "\r" << std::flush;
        percent_ = -1;
    }

private:
    std::ostream& err_;
    bool shown_;
    int percent_ = -1;
};

}  // namespace

int RunSimCommand(const SimCommand& command, std::ostream& out, std::ostream& err) {
    SimOptions options = command.options;
    // The game's log would drown the table; it still goes to the run's own log file.
    engine::Log::SetConsole(false);
    ProgressBar bar(err);
    options.progress = bar.Callback();
    // Declared before the writer, which holds a reference to it and so must be destroyed first.
    std::ofstream scriptOut;
    std::optional<ScriptWriter> script;
    if (!command.scriptFile.empty()) {
        // Opened before the simulation, so a bad path fails at once and not after a long run.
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
    bar.Clear();
    if (!ran) {
        err << "beefarm sim: " << error << "\n";
        return 1;
    }
    if (script) {
        // Stream errors stick, so this one check also catches writes that failed during the run.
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
        // Catches a failed open as well as a failed write. The table is already printed by then,
        // so its results aren't lost.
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

int RunPacingCommand(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
    engine::Log::SetConsole(false);
    ProgressBar bar(err);
    std::vector<GoalResult> results;
    std::string error;
    Report active, casual;
    const bool ran = CheckPacing(contentDir, results, error, {}, bar.Callback(), &active, &casual);
    bar.Clear();
    if (!ran) {
        err << "beefarm pacing: " << error << "\n";
        return 2;
    }
    out << fmt::format("Pacing of {} (active {}, casual {}; ran in {:.0f} s)\n", contentDir.string(), Clock(active.hours * 3600),
                       Clock(casual.hours * 3600), active.wallSeconds + casual.wallSeconds);
    PrintGoals(results, out);
    // Exit code 1 means a goal was missed, while 2 above means the check itself couldn't run. An
    // empty result list counts as met.
    return std::all_of(results.begin(), results.end(), [](const GoalResult& r) { return r.met; }) ? 0 : 1;
}

}  // namespace sim
