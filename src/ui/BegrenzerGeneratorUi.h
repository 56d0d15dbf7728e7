// BegrenzerGeneratorUi: the reduced generator panel; nothing listens to its purchase event.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class BegrenzerGeneratorUi : public engine::Component {
public:
    using UpdateGenerator = void();
    static inline engine::Event<> OnBuyGeneratorE{"BegrenzerGeneratorUi.OnBuyGeneratorE"};
};
