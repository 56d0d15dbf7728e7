// GeneratorUi: the upgrade panel of one generator; raises OnBuyGeneratorE after every buy tap.
// Only its static event lives here so far; the component itself comes with its panel.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GeneratorUi : public engine::Component {
public:
    using UpdateGenerator = void();
    static inline engine::Event<> OnBuyGeneratorE{"GeneratorUi.OnBuyGeneratorE"};
};
