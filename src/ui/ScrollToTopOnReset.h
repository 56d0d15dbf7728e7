// ScrollToTopOnReset: puts a list back at its top whenever the run starts over (a honey change
// or a new breed), so the upgrades page reopens on its first rows, not on rows the reset has
// locked again. It sits on an object that stays active while the page is closed.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class ScrollView;
}

class ScrollToTopOnReset : public engine::Component {
public:
    ScrollToTopOnReset() = default;
    explicit ScrollToTopOnReset(engine::ScrollView& view) : scrollView(&view) {}

    engine::Ref<engine::ScrollView> scrollView;

    void ToTop();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
