// BeeStock: one entry of the bee-stock catalogue; its level is its index, 0 is the empty slot.
#pragma once

#include <string>

struct BeeStock {
    int level = 0;
    std::string stockName;
    double anzahl = 0;  // bees the stock adds to the cap
    double price = 0;
    std::string sprite;
};
