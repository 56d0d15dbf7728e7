// PrestigePanelUi: one row of the prestige page: a bee breed behind the player (a tick), the
// current one (a label), within reach (a button) or out of reach (a cover instead of the
// button). Picking it calls rules::UpgradePrestige: the game restarts at the new level.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "production/PrestigeLevel.h"
#include "production/ProductionPurchases.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class GameData;
class PrestigeData;

class PrestigePanelUi : public engine::Component {
public:
    using UpgradePrestige = void();
    static inline engine::Event<>& OnUpgradePrestigeE = rules::OnUpgradePrestigeE;

    PrestigePanelUi() = default;
    explicit PrestigePanelUi(const rules::RunRecords& records)
        : _gameData(records.gameData), _prestigeData(records.prestigeData), _records(&records) {}

    GameData* _gameData = nullptr;
    PrestigeData* _prestigeData = nullptr;
    // What an upgrade resets; owned by the assembled game.
    const rules::RunRecords* _records = nullptr;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_RewardPreis;
    engine::Ref<engine::Text> lbl_PreisToUpgrade;
    engine::Ref<engine::Text> lbl_overlayBeeName;
    // The bonus and the price again, on the cover, which hides the row's own.
    engine::Ref<engine::Text> lbl_overlayBonus;
    engine::Ref<engine::Text> lbl_overlayPreis;
    // The titles name only the six bees of the translation table: a level beyond them keeps the
    // row's own title and says its breed on a line of its own, on the row and on the cover.
    engine::Ref<engine::Text> lbl_BreedName;
    engine::Ref<engine::Text> lbl_overlayBreedName;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::ObjectHandle BgOverlay;
    engine::ObjectHandle okImage;
    engine::ObjectHandle lbl_Current;
    // Shown on the last level of the ladder: no nobler bee follows it.
    engine::ObjectHandle lbl_Last;
    // Made under "POPUPS" after an upgrade; none plays nothing.
    engine::Template prestigeUpgradeAnimation;

    void Init(const PrestigeLevel& level);
    void UpdateButton();
    void Button_Click();

    const PrestigeLevel& level() const { return prestigeLevel; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
    PrestigeLevel prestigeLevel;
};
