// What the screens say of each ladder beside the ladder itself: the components of its page and
// rows, the names they go by, and how a row out of reach looks (a covered button for the
// products, a cover alone for the prestige levels).
#pragma once

#include "production/Ladder.h"

class ProductPage;
class ProductPanelUi;
class PrestigePage;
class PrestigePanelUi;

struct ProductKind : ProductLadder {
    using Page = ProductPage;
    using Panel = ProductPanelUi;
    static constexpr const char* kPage = "ProductPage";
    static constexpr const char* kPageObject = "ProductPage";  // closed after a change
    static constexpr const char* kPanel = "ProductPanelUi";
    static constexpr const char* kRow = "Product";  // the rows' names: Product1, Product2, ...
    static constexpr const char* kStep = "product";
    static constexpr const char* kCurrentIs = "in production";
    static constexpr bool kCoverOverButton = true;
};

struct PrestigeKind : PrestigeLadder {
    using Page = PrestigePage;
    using Panel = PrestigePanelUi;
    static constexpr const char* kPage = "PrestigePage";
    static constexpr const char* kPageObject = "Prestige_Page";
    static constexpr const char* kPanel = "PrestigePanelUi";
    static constexpr const char* kRow = "Prestige";
    static constexpr const char* kStep = "level";
    static constexpr const char* kCurrentIs = "in effect";
    static constexpr bool kCoverOverButton = false;
};
