// What the fuzz targets share: a folder of this process for the files a target has to load
// from disk, whole-file reads and writes, and a failure that says what broke.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace fuzz {

// Every input is written and read back, so the folder lives in memory where there is such a
// place; it belongs to this process (a fork of the fuzzer runs beside others) and goes at exit.
inline const std::filesystem::path& Scratch() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code ec;
            const std::filesystem::path shm = "/dev/shm";
            const auto base = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                                  ? shm
                                  : std::filesystem::temp_directory_path();
            path = base / ("beefarm-fuzz-" + std::to_string(::getpid()));
            std::filesystem::remove_all(path, ec);
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static Folder folder;
    return folder.path;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A broken promise of the code under test: said on stderr, then the fuzzer's crash handler.
[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// The log is formatted as in the game (a fault there is a fault of the input's path) but not
// printed: a line per input would drown the fuzzer's own output.
inline void QuietLog() { engine::Log::SetConsole(false); }

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
