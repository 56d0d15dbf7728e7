// GeneratorUi: the upgrade panel of one generator: title, price, owned count and bonus, bought
// on a tap or again and again while the button is held, through rules::BuyGeneratorLevels,
// which raises OnBuyGeneratorE after every level, so the rates follow before the panel redraws.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "core/BuyAmount.h"
#include "core/Purchases.h"
#include "ui/ButtonTints.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine
namespace IdleEngine::Generators {
class Generator;
}
class GameData;
class BuyAmountUi;

class GeneratorUi : public engine::Component {
public:
    using UpdateGenerator = void();
    static inline engine::Event<>& OnBuyGeneratorE = rules::OnBuyGeneratorE;

    static constexpr float kHoldDelay = 0.4f;      // first repeated purchase after the press
    static constexpr float kRepeatDelay = 0.125f;  // then one every this long

    GeneratorUi() = default;
    GeneratorUi(GameData& gameData, IdleEngine::Generators::Generator& generator) : _gameData(&gameData), _generator(&generator) {}

    GameData* _gameData = nullptr;
    IdleEngine::Generators::Generator* _generator = nullptr;
    engine::Ref<engine::Text> titel;
    engine::Ref<engine::Text> unterTitel;
    engine::Ref<engine::Text> TotalRevenue;
    engine::ObjectHandle maxTextPanel;
    std::string locTitel;
    std::string locSubtitle;
    engine::Ref<engine::Image> image;
    engine::ObjectHandle buttonPanel;
    engine::Ref<engine::Button> UpdateButton;
    engine::Ref<engine::Text> NextPrice;
    engine::Ref<engine::Image> UpdateButtonImage;
    engine::Ref<engine::Button> UpdateButtonD;
    engine::Ref<engine::Text> NextPriceD;
    engine::Ref<engine::Image> UpdateButtonImageD;
    engine::ObjectHandle overlayGO;
    engine::Ref<engine::Slider> SliderUpdater;
    engine::Ref<engine::Text> SliderUpdaterText;
    std::optional<engine::FeedbackEffect> feedbacks;
    // The captions over the prices: "Buy" (with the amount when it is more than one), or how
    // long the current money rate takes to pay while the button is dimmed.
    engine::Ref<engine::Text> BuyLabel;
    engine::Ref<engine::Text> BuyLabelD;
    // The page's amount switch; without one every tap buys a single level.
    engine::Ref<BuyAmountUi> buyAmount;

    void OnUpdateClick();
    void OnButtonHold();
    void OnButtonUp();
    void SliderUpdate();
    void ButtonsUpdateUi();
    void ReciveUpdateUiE();

    bool isButtonDown() const { return buttonDown; }
    BuyAmount amount() const;
    // What a tap buys now: the chosen amount, priced level by level.
    GeneratorPurchase Purchase() const;
    static engine::Color DimmedColor() { return ButtonTints::kDimmed; }
    static engine::Color NormalColor() { return ButtonTints::kNormal; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;
    float IdleFor() const override;

private:
    bool Ready();
    bool CanBuyChosen() const;
    void WriteCaptions(const GeneratorPurchase& purchase, bool buyable);

    engine::ConnectionList connections_;  // held while enabled
    bool buttonDown = false;
    float ButtonSleepTime = 0;
    bool warned_ = false;
    float captionSize_ = 0;  // the caption's size as built, the largest it takes
};
