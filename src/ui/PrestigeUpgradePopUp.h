// PrestigeUpgradePopUp: the next-prestige popup, opened from the next-level alert: the current
// bee beside the next one with their bonuses, and a button to the prestige page. On the last
// level it says that no nobler bee follows.
#pragma once

#include "engine/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GuiController;
class PrestigeData;

class PrestigeUpgradePopUp : public engine::Component {
public:
    PrestigeUpgradePopUp() = default;
    PrestigeUpgradePopUp(PrestigeData& prestigeData, GuiController& gui) : _prestigeData(&prestigeData), _guiController(&gui) {}

    PrestigeData* _prestigeData = nullptr;
    GuiController* _guiController = nullptr;
    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Image> image2;
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Text> nextProductText;
    engine::Ref<engine::Text> lbl_Name1;
    engine::Ref<engine::Text> lbl_Name2;
    // The next bee's side, and what stands there instead on the last level.
    engine::ObjectHandle nextGO;
    engine::ObjectHandle lastGO;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init();
    // The popup's button: the prestige page, where the level is picked.
    void Upgrade_Click();

    int currentId() const { return prestigeId; }
    int nextId() const { return NextPrestigeId; }

    void OnEnable() override;

private:
    int prestigeId = 0;
    int NextPrestigeId = 1;
    bool filled_ = false;
};
