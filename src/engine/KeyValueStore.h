// The key-value save package: date-times (as 100-ns ticks, see Clock) and whole numbers by
// key, in keyvalues.json in the data folder. Every Save* writes the file at once, atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class DataFolder;

class KeyValueStore {
public:
    static constexpr const char* kFileName = "keyvalues.json";
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // Loads the file; a damaged one is moved aside to "<file>.damaged" with a log line.
    explicit KeyValueStore(std::filesystem::path file);
    explicit KeyValueStore(const DataFolder& folder);

    // Saving replaces whatever the key held before, of either kind. Loading a key of the
    // other kind gives the default.
    void SaveDateTime(std::string_view key, int64_t ticks);
    int64_t LoadDateTime(std::string_view key, int64_t defaultTicks = 0) const;
    void SaveInt(std::string_view key, int value);
    int LoadInt(std::string_view key, int defaultValue = 0) const;
    bool KeyExists(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // False (and a log line) when the file could not be written; values stay in memory.
    bool Flush();
    const std::filesystem::path& file() const { return file_; }

private:
    enum class Kind { Int, DateTime };
    struct Entry {
        Kind kind;
        int64_t value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    void Load();
    void Put(std::string_view key, Entry entry);

    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
