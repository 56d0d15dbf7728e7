// ProductPage: the product page; one ProductPanelUi row per honey product, rebuilt on every
// Init, under a line with the money made with the product in production, which gates them.
// The page itself is the ladder page of ui/LadderPage.h.
#pragma once

#include "production/ProductData.h"
#include "ui/LadderPage.h"
#include "ui/ProductPanelUi.h"

class ProductPage : public LadderPage<ProductKind> {
public:
    using LadderPage::LadderPage;

    // The design's names for the page's record and row template.
    ProductData*& productData = ladderData;
    engine::Template& productRow = rowTemplate;
};
