// The diamond boosters of the content ("boosters" in farm.json): every time warp the boosters
// page sells with its hours and price, and every convoy of speed cars with its size and price.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct TimeWarpOffer {
    int hours = 0;
    double price = 0;  // diamonds
};

struct SpeedCarOffer {
    int cars = 0;
    double price = 0;  // diamonds
};

struct BoosterSettings {
    std::vector<TimeWarpOffer> timeWarps;  // in page order
    std::vector<SpeedCarOffer> speedCars;
};

// The longest warp the content may sell: a warp replays all its seconds inside one frame.
inline constexpr int kMaxWarpHours = 168;
inline constexpr int kMaxConvoyCars = 100;

// Reads the optional "boosters" section of the content root. False with a message naming the
// bad entry; a missing section sells no time warps and no convoys (with a log line).
bool ReadBoosterSettings(const nlohmann::json& root, BoosterSettings& out, std::string& error);

}  // namespace game
