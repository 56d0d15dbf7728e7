// HoneyPumpPanelUi: the pump offers; raises its event after a pump was bought.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class HoneyPumpPanelUi : public engine::Component {
public:
    using UpdateHoneypump = void();
    static inline engine::Event<> OnUpdateHoneypumpE{"HoneyPumpPanelUi.OnUpdateHoneypumpE"};
};
