// ProductManager: tells the player when the money made with the current product reaches the
// price of the next one. It looks every 35 seconds (the first time after 15) and tells again at
// every look while the step stays affordable and its toast is not on screen.
#pragma once

#include "notifications/LadderWatcher.h"

class ProductManager : public LadderWatcher<ProductWatch> {
public:
    using LadderWatcher::LadderWatcher;

    ProductData& _productData = ladderData;  // the design's name for the watched record
};
