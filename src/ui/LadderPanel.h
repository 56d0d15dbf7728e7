// LadderPanel: one row of a ladder's page: a step behind the player (a tick), the current one
// (a label), within reach (the button) or out of reach (a cover: over the button, or instead
// of it, as the kind says). Picking it climbs through the ladder's operation, plays the upgrade
// animation and closes the page. ProductPanelUi and PrestigePanelUi are this row over their
// ladder, with their own texts. `K` is a ladder kind of ui/LadderKinds.h.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "production/ProductionPurchases.h"
#include "ui/LadderKinds.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class GameData;

template <class K>
class LadderPanel : public engine::Component {
public:
    using Data = typename K::Data;
    using Step = typename K::Step;

    LadderPanel() = default;
    explicit LadderPanel(const rules::RunRecords& records)
        : _gameData(records.gameData), ladderData(K::DataOf(records)), _records(&records) {}

    GameData* _gameData = nullptr;
    Data* ladderData = nullptr;
    // What a climb resets; owned by the assembled game.
    const rules::RunRecords* _records = nullptr;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_RewardPreis;
    engine::Ref<engine::Text> lbl_PreisToUpgrade;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::ObjectHandle BgOverlay;
    engine::ObjectHandle okImage;
    engine::ObjectHandle lbl_Current;
    // Shown on the last step of the ladder: nothing follows it.
    engine::ObjectHandle lbl_Last;
    // Made under "POPUPS" after a climb; none plays nothing.
    engine::Template upgradeAnimation;

    void UpdateButton();
    void Button_Click();

    const Step& step() const { return step_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The step is the row's from here on; marks the top of the ladder and shows the state.
    void TakeStep(const Step& step);
    // Button, cover, tick and label all hidden, as before a refresh.
    void HideAll();

    Step step_;

private:
    engine::ConnectionList connections_;  // held while enabled
};

extern template class LadderPanel<ProductKind>;
extern template class LadderPanel<PrestigeKind>;
