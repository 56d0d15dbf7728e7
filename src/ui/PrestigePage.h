// PrestigePage: the prestige page; one PrestigePanelUi row per level, rebuilt on every Init,
// under a line with the money made with the product in production, which gates them.
// The page itself is the ladder page of ui/LadderPage.h.
#pragma once

#include "production/PrestigeData.h"
#include "ui/LadderPage.h"
#include "ui/PrestigePanelUi.h"

class PrestigePage : public LadderPage<PrestigeKind> {
public:
    using LadderPage::LadderPage;

    // The design's names for the page's record and row template.
    PrestigeData*& prestigeData = ladderData;
    engine::Template& prestigeRow = rowTemplate;
};
