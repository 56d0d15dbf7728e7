/*
 * Keeps a map of keys to an int or a string in step with a JSON object on disk. Construction reads
 * the file into values_, the getters look only at that map, and each change made through Put,
 * DeleteKey or DeleteAll goes on to Save, which builds the whole document anew from the map. Load
 * therefore decides what survives: an entry it skips is missing from the next document written.
 */
#include "engine/Preferences.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The unsigned test comes first because the JSON library counts unsigned numbers as integers too,
// and a huge one read as int64_t would wrap. 3000000000 is unsigned and above 2147483647, so it
// gives nullopt, as do fractions, booleans and null.
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    return std::nullopt;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences::Preferences(const DataFolder& folder) : Preferences(folder.Path(kFileName)) {}

void Preferences::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = ReadFile(file_, kMaxFileBytes);
    // Too deep to walk safely counts as damaged, as the save loader has it.
    const bool readable = text && NestingDepth(*text) <= kMaxJsonDepth;
    // With exceptions off, a syntax error yields a discarded value. Unreadable and too deeply
    // nested text are given the same value, so one check below handles all three.
    nlohmann::json doc = readable ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("preferences {} are damaged; starting with defaults", file_.string());
        MoveFileAside(file_);
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (auto number = AsInt(value)) {
            values_[key] = *number;
        } else {
            // One bad entry should not cost the others; it is dropped at the next write.
            Log::Warnf("preferences: ignoring key \"{}\" with unusable value {}", key, value.dump());
        }
    }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds a text, where std::get would throw.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Variants compare kind as well as content, so the number 5 replacing the text "5" still
        // counts as a change.
        if (it->second == value) return;  // nothing new to write
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Save();
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key leaves the file untouched.
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

bool Preferences::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        // Each value keeps its kind in JSON, which is how Load tells numbers from texts.
        std::visit([&doc, &key](const auto& v) { doc[key] = v; }, entry.second);
    }
    std::string error;
    // The replace handler swaps invalid UTF-8 for the replacement character; the library's default
    // would throw here.
    if (!WriteFileAtomic(file_, doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace), &error)) {
        Log::Errorf("preferences not saved: {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
