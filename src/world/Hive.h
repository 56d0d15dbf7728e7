// BeeHives::Hive: a hive as a record (level, name, bees, capacity, price, picture). Data only:
// nothing in the game acts on it.
#pragma once

#include <string>

namespace BeeHives {

struct Hive {
    int level = 0;
    std::string hiveName;
    double countBee = 0;
    double maxBee = 0;
    double price = 0;
    std::string sprite;
};

}  // namespace BeeHives
