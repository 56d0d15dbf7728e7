// A fresh folder per test under the system temp folder, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace enginetest {

struct TempFolder {
    std::filesystem::path path;

    // Parameterised tests have '/' in their names, which would split the name into nested folders.
    // The random suffix keeps runs of the same test apart. Outside a running test info is null and
    // the name is plain "test".
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path = std::filesystem::temp_directory_path() /
               ("beefarm-" + name + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code a failed removal doesn't throw, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path operator/(const std::string& rel) const { return path / rel; }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        // Binary mode keeps line ends as given. The temporary stream closes with the statement, so
        // the file can be read straight after.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace enginetest
