// ProduceButtonUi: the bee production button; raises its event after an accepted tap.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class ProduceButtonUi : public engine::Component {
public:
    using ProduceButtonClick = void();
    static inline engine::Event<> OnProduceButtonClickE{"ProduceButtonUi.OnProduceButtonClickE"};
};
