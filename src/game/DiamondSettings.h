// The content's diamond economy besides the boosters: the honey silos for sale ("silos" in
// farm.json: the most a farm may have and the price of each one above the first) and the piggy
// bank ("piggyBank": its capacity, the share an opening pays and the openings a day).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/PiggyBank.h"
#include "core/SiloShop.h"

namespace game {

// The most silos content may sell: a save keeps at most this many.
inline constexpr int kMaxSilos = 100;

// Read the optional sections of the content root. False with a message naming the bad entry; a
// missing "silos" sells none (the farm keeps one), a missing "piggyBank" holds any number and
// pays all of it once a day (each with a log line).
bool ReadSiloShop(const nlohmann::json& root, SiloShop& out, std::string& error);
bool ReadPiggyBank(const nlohmann::json& root, PiggyBank& out, std::string& error);

}  // namespace game
