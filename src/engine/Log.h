// The platform log: one line per call, to standard error and to a file in the data folder.
// Tests can capture the lines to check what the game reported.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine::Log {

void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);

template <class... A>
void Infof(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warnf(fmt::format_string<A...> f, A&&... a) { Warn(fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

// Also writes to this file (appending). Returns false and logs when it cannot be opened.
bool OpenFile(const std::filesystem::path& file);
// Standard error output on or off (the driver keeps stderr for its own errors when asked).
void SetConsole(bool enabled);

// Keeps every line from now on in memory, until StopCapture.
void StartCapture();
void StopCapture();
const std::vector<std::string>& Captured();
bool CapturedContains(std::string_view text);

}  // namespace engine::Log
