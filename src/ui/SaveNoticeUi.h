// SaveNoticeUi: a banner under the top bar that tells the player, in plain words, what became of
// their save (set aside, an earlier one loaded, saving failing). One notice at a time, each for a
// few seconds or until tapped; it never covers the production button or the bottom menu.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Button;
class Text;
class Localization;
}  // namespace engine

class SaveNoticeUi : public engine::Component {
public:
    static constexpr float kShowSeconds = 8;

    engine::ObjectHandle panel;           // shown while a notice is up
    engine::Ref<engine::Text> noticeTxt;  // the notice's words
    engine::Ref<engine::Button> closeButton;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    float IdleFor() const override;

    const std::string& showing() const { return showing_; }

private:
    void ShowNext();
    void Hide();
    engine::ConnectionList connections_;
    std::string showing_;
    float left_ = 0;
};
