// BegrenzerGeneratorUi: the reduced generator panel that shows a generator's total bonus. It
// offers no purchase button; OnUpdateClick buys and raises its own event, which nothing listens to.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Text;
}  // namespace engine
namespace IdleEngine::Generators {
class Generator;
}
class GameData;

class BegrenzerGeneratorUi : public engine::Component {
public:
    using UpdateGenerator = void();
    static inline engine::Event<> OnBuyGeneratorE{"BegrenzerGeneratorUi.OnBuyGeneratorE"};

    BegrenzerGeneratorUi() = default;
    BegrenzerGeneratorUi(GameData& gameData, IdleEngine::Generators::Generator& gen) : _gameData(&gameData), generator(&gen) {}

    GameData* _gameData = nullptr;
    IdleEngine::Generators::Generator* generator = nullptr;
    engine::Ref<engine::Text> TotalRevenue;

    void OnUpdateClick();
    void ButtonsUpdateUi();
    void ReciveUpdateUiE() { ButtonsUpdateUi(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
