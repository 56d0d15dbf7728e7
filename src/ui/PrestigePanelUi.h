// PrestigePanelUi: one row of the prestige page: a bee breed behind the player (a tick), the
// current one (a label), within reach (a button) or out of reach (a cover instead of the
// button, repeating the row's texts). Picking it calls rules::UpgradePrestige: the game
// restarts at the new level. The row itself is the ladder row of ui/LadderPanel.h.
#pragma once

#include "engine/Event.h"
#include "production/PrestigeLevel.h"
#include "production/ProductionPurchases.h"
#include "ui/LadderPanel.h"

class PrestigePanelUi : public LadderPanel<PrestigeKind> {
public:
    using UpgradePrestige = void();
    static inline engine::Event<>& OnUpgradePrestigeE = rules::OnUpgradePrestigeE;

    using LadderPanel::LadderPanel;

    // The design's names for the row's record and animation.
    PrestigeData*& _prestigeData = ladderData;
    engine::Template& prestigeUpgradeAnimation = upgradeAnimation;
    engine::Ref<engine::Text> lbl_overlayBeeName;
    // The bonus and the price again, on the cover, which hides the row's own.
    engine::Ref<engine::Text> lbl_overlayBonus;
    engine::Ref<engine::Text> lbl_overlayPreis;
    // The titles name only the six bees of the translation table: a level beyond them keeps the
    // row's own title and says its breed on a line of its own, on the row and on the cover.
    engine::Ref<engine::Text> lbl_BreedName;
    engine::Ref<engine::Text> lbl_overlayBreedName;

    void Init(const PrestigeLevel& level);

    const PrestigeLevel& level() const { return step(); }
};
