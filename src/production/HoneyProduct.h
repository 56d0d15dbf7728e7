// HoneyProduct: one rung of the product ladder (ids 1, 2, 3 ...), with its honey price.
#pragma once

#include <string>

struct HoneyProduct {
    int id = 0;
    std::string productName;  // also the term of its translated title
    double preis = 0;         // money per unit of honey
    double upgradePrice = 0;  // money made with the current product before switching to this one
    std::string sprite;
};
