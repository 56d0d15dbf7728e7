// PrestigeUpgradePopUp: the next-prestige popup, opened from the next-level alert: the current
// bee beside the next one with their bonuses, and a button to the prestige page. On the last
// level it says that no nobler bee follows. The popup itself is the ladder comparison of
// ui/LadderComparePopUp.h.
#pragma once

#include <string>

#include "production/PrestigeData.h"
#include "ui/LadderComparePopUp.h"

class GuiController;

class PrestigeUpgradePopUp : public LadderComparePopUp<PrestigeKind> {
public:
    PrestigeUpgradePopUp() : LadderComparePopUp(nullptr, "PrestigeUpgradePopUp") { nextId_ = 1; }
    PrestigeUpgradePopUp(PrestigeData& prestigeData, GuiController& gui)
        : LadderComparePopUp(&prestigeData, "PrestigeUpgradePopUp"), _guiController(&gui) {
        nextId_ = 1;
    }

    // The design's names for the popup's record and sides.
    PrestigeData*& _prestigeData = ladderData;
    GuiController* _guiController = nullptr;
    engine::Ref<engine::Text>& lbl_Name1 = currentName;
    engine::Ref<engine::Text>& lbl_Name2 = nextName;
    engine::ObjectHandle& nextGO = nextSide;
    engine::ObjectHandle& lastGO = lastSide;

    // The popup's button: the prestige page, where the level is picked.
    void Upgrade_Click();

    int currentId() const { return currentId_; }
    int nextId() const { return nextId_; }

    void OnEnable() override;

protected:
    std::string Worth(const PrestigeLevel& level) const override;
    // Only the six bees of the translation table have names; any other label keeps its text.
    void Name(const engine::Ref<engine::Text>& label, const PrestigeLevel& level) const override;

private:
    bool filled_ = false;
};
