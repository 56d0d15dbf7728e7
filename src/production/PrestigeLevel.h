// PrestigeLevel: one rung of the prestige ladder (ids 0, 1, 2 ...), a bee breed with its money factor.
#pragma once

#include <string>

struct PrestigeLevel {
    int id = 0;
    std::string levelName;
    double prestigeFaktor = 1;
    double preisToUpgrade = 0;
    std::string sprite;
};
