// The save file's text: one member list per record drives both the writer and the reader, so
// the order and the names can never drift apart.
//
// Writing: compact, members in list order, doubles in round-trip form (JsonWriter). Reading:
// a member name matches exactly, else without regard to case; unknown members are ignored;
// missing members keep the default; doubles take whole numbers and "NaN"/"Infinity"/"-Infinity".
// Anything that does not fit (a wrong type, a null or missing record or list, an empty or null
// document) makes the whole text unreadable, so the caller can fall back to a backup instead of
// applying half a state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/SavingData.h"

namespace persistence {

constexpr size_t kMaxSaveBytes = 16u << 20;
constexpr int kMaxSaveDepth = 64;

std::string SerializeSavingData(const SavingData& data);

struct ParseResult {
    std::optional<SavingData> data;  // set when the text was read
    std::string error;               // why it could not be read
};
ParseResult ParseSavingData(std::string_view text);

}  // namespace persistence
