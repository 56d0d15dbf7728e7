/*
 * Keeps a map of typed entries in memory and mirrors it to one JSON file. The constructor fills
 * the map through Load, which drops entries it cannot use. The Save methods go through Put, and
 * Put and DeleteKey call Flush only when the map really changed. Flush rewrites the whole file
 * from the map, so an entry that Load ignored is gone from the file after the next write.
 */
#include "engine/KeyValueStore.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

// File layout: {"AdsTimer0": {"dateTime": 638448932960000000}, "AdsTimer0Counter": {"int": 3}}
// The kind is spelled out so that a date can never be read back as a count or the reverse.

namespace engine {
namespace {

// These tags are part of the file format: after a rename, Load would ignore the entries already
// stored under the old tag.
constexpr const char* kDateTimeTag = "dateTime";
constexpr const char* kIntTag = "int";

// Unsigned is tested first because nlohmann's is_number_integer is true for unsigned numbers too.
// 9223372036854775808 is one past the int64_t range and gives nullopt, as do fractions and
// non-numbers.
std::optional<int64_t> AsInt64(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return v.get<int64_t>();
    } else if (v.is_number_integer()) {
        return v.get<int64_t>();
    }
    return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

KeyValueStore::KeyValueStore(const DataFolder& folder) : KeyValueStore(folder.Path(kFileName)) {}

void KeyValueStore::Load() {
    // With the error code, exists reports failure as false instead of throwing, and the store then
    // starts empty.
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    auto text = ReadFile(file_, kMaxFileBytes);
    // Too deep to walk safely counts as damaged, as the save loader has it.
    const bool readable = text && NestingDepth(*text) <= kMaxJsonDepth;
    // Parsing without exceptions yields a discarded value on bad syntax. Unreadable or too deep
    // text is given the same value, so one test covers every kind of damage.
    nlohmann::json doc = readable ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("key-value store {} is damaged; starting with defaults", file_.string());
        MoveFileAside(file_);
        return;
    }
    for (auto& [key, value] : doc.items()) {
        std::optional<int64_t> date, number;
        // Exactly one member is required, so an entry holding both tags is ignored and never
        // guessed at.
        if (value.is_object() && value.size() == 1) {
            if (auto it = value.find(kDateTimeTag); it != value.end()) date = AsInt64(*it);
            if (auto it = value.find(kIntTag); it != value.end()) number = AsInt64(*it);
        }
        if (date) {
            // The range test below protects the cast in LoadInt: an "int" of 3000000000 is
            // dropped, not wrapped.
            entries_[key] = {Kind::DateTime, *date};
        } else if (number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max()) {
            entries_[key] = {Kind::Int, *number};
        } else {
            Log::Warnf("key-value store: ignoring key \"{}\" with unusable value {}", key, value.dump());
        }
    }
}

void KeyValueStore::Put(std::string_view key, Entry entry) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // Equality includes the kind, so replacing the count 3 with the date 3 is still written.
        if (it->second == entry) return;
        it->second = entry;
    } else {
        entries_.emplace(std::string(key), entry);
    }
    Flush();
}

void KeyValueStore::SaveDateTime(std::string_view key, int64_t ticks) { Put(key, {Kind::DateTime, ticks}); }

void KeyValueStore::SaveInt(std::string_view key, int value) { Put(key, {Kind::Int, value}); }

int64_t KeyValueStore::LoadDateTime(std::string_view key, int64_t defaultTicks) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.kind == Kind::DateTime ? it->second.value : defaultTicks;
}

int KeyValueStore::LoadInt(std::string_view key, int defaultValue) const {
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.kind == Kind::Int ? static_cast<int>(it->second.value) : defaultValue;
}

// True for either kind, so a key can exist while the Load method of the other kind returns its
// default.
bool KeyValueStore::KeyExists(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    Flush();
}

bool KeyValueStore::Flush() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, entry] : entries_) {
        // The inner braces form a name and value pair, which nlohmann turns into an object such as
        // {"int": 3}.
        doc[key] = {{entry.kind == Kind::DateTime ? kDateTimeTag : kIntTag, entry.value}};
    }
    std::string error;
    // The replace handler substitutes invalid UTF-8 in a key; the default handler would make dump
    // throw.
    if (!WriteFileAtomic(file_, doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace), &error)) {
        Log::Errorf("key-value store not saved: {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
