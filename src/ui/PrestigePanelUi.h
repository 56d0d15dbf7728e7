// PrestigePanelUi: a prestige row; raises its event after the player moved up a level.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class PrestigePanelUi : public engine::Component {
public:
    using UpgradePrestige = void();
    static inline engine::Event<> OnUpgradePrestigeE{"PrestigePanelUi.OnUpgradePrestigeE"};
};
