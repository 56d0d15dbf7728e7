// The platform log on spdlog. This is the only file that sees spdlog; everything else goes
// through Log.h so the backend can be swapped on a phone port.
#include "engine/Log.h"

#include <memory>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console;
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
    std::shared_ptr<spdlog::logger> logger;
    bool capturing = false;
    std::vector<std::string> captured;

    State() {
        console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console->set_pattern("%l: %v");
        logger = std::make_shared<spdlog::logger>("beefarm", console);
        logger->set_level(spdlog::level::info);
        // Every line goes to disk at once: the log is most useful right before a crash.
        logger->flush_on(spdlog::level::info);
    }
};

// Never destroyed, so that a destructor running at exit may still log.
State& S() {
    static State* state = new State;
    return *state;
}

const char* LevelName(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::warn: return "warn";
        case spdlog::level::err: return "error";
        default: return "info";
    }
}

void Write(spdlog::level::level_enum level, std::string_view line) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.capturing) s.captured.push_back(fmt::format("{}: {}", LevelName(level), line));
    s.logger->log(level, "{}", line);
}

}  // namespace

void Info(std::string_view line) { Write(spdlog::level::info, line); }
void Warn(std::string_view line) { Write(spdlog::level::warn, line); }
void Error(std::string_view line) { Write(spdlog::level::err, line); }

bool OpenFile(const std::filesystem::path& file) {
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> sink;
    try {
        sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), /*truncate=*/false);
    } catch (const spdlog::spdlog_ex& e) {
        Errorf("cannot open log file {}: {}", file.string(), e.what());
        return false;
    }
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto& sinks = s.logger->sinks();
    if (s.file) std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(s.file));
    s.file = sink;
    sinks.push_back(sink);
    return true;
}

void SetConsole(bool enabled) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void StartCapture() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.captured.clear();
}

void StopCapture() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
}

const std::vector<std::string>& Captured() { return S().captured; }

bool CapturedContains(std::string_view text) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (const auto& line : s.captured) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine::Log
