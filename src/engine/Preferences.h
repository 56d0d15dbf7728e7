// The preference store: whole numbers and texts by key that survive restarts, kept as
// prefs.json in the data folder. Every Set writes the file at once (atomically): the store is
// a handful of keys written on taps, focus changes and quit, and a crash must not lose them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DataFolder;

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // Loads the file; a missing one is an empty store, a damaged one is moved aside to
    // "<file>.damaged" (with a log line) and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    explicit Preferences(const DataFolder& folder);

    // A key holds either a number or a text; asking for the other kind gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now. False (and a log line) when it could not be written; the values
    // stay in memory and the next write tries again.
    bool Save();
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, std::string>;
    void Load();
    void Put(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
