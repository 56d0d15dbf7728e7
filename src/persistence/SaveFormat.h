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

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonDepth.h"
#include "persistence/SavingData.h"

namespace persistence {

constexpr size_t kMaxSaveBytes = 16u << 20;
constexpr int kMaxSaveDepth = engine::kMaxJsonDepth;

std::string SerializeSavingData(const SavingData& data);

// The most silos any content may sell.
inline constexpr int kMostSilos = 100;

// What the content and the game allow, for the range checks of a loaded save.
struct SaveLimits {
    int maxSilos = kMostSilos;  // a game gives its content's most
    int maxPumpSlots = 64;
    std::vector<int> pumpIds;      // 0 is an empty slot besides these
    int stockLevels = 0;           // levels 0 … stockLevels-1
    std::vector<int> productIds;   // the first stands in for an unknown one
    std::vector<int> prestigeIds;  // likewise
    std::map<std::string, int> ownedMax;    // by generator asset name
    std::map<std::string, double> baseCost;  // the price an unusable stored price falls back to
    GameData::RuntimeData newGame = GameData{}.GetRestorableData();  // what a broken factor falls back to
};

// How each saved field may be checked once read (the save's member lists carry it). Amount:
// finite and not negative (NaN and below zero become 0, infinity the largest double). Rate: left
// alone, the rate calculation works it out again. Factor: finite and above zero, else its
// new-game value (SaveLimits::newGame). Price: finite and not negative, else the base cost. Count: not negative.
enum class Range { Any, Amount, Rate, Factor, Price, Count, Silos, PumpId, StockLevel, ProductId, PrestigeId, Owned };

// Brings every value into what the game allows (amounts finite and not negative, counts within
// 0…OwnedMax, ids that exist); returns one line per corrected field. A corrected file is not a
// damaged one.
std::vector<std::string> BringIntoRange(SavingData& data, const SaveLimits& limits);

struct ParseResult {
    std::optional<SavingData> data;    // set when the text was read
    std::string error;                 // why it could not be read
    std::vector<std::string> missing;  // records and lists that were not there ("gameRData", "honeypumpRData.SlottList")
    bool Missing(std::string_view name) const;
};
ParseResult ParseSavingData(std::string_view text);

}  // namespace persistence
