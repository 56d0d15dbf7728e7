// ReducerPanelUi: sells one of the three permanent price reducers for diamonds, once per game:
// research (the generators), honey pumps or bee stocks. Each halves its prices, all three
// together quarter them; the flag lives in GameData and is saved with it. Once owned the
// panel shows its marker instead of the buy button.
#pragma once

#include <optional>

#include "core/Purchases.h"
#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class Button;
class Text;
}  // namespace engine

class ReducerPanelUi : public engine::Component {
public:
    ReducerPanelUi() = default;
    ReducerPanelUi(GameData& data, ReducerType type) : gameData(&data), reducerType(type) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> lbl_Gekauft;  // the marker shown instead of the button once owned
    ReducerType reducerType = ReducerType::Research;
    std::optional<engine::FeedbackEffect> feadback;
    engine::Ref<engine::Text> lbl_Preis;  // on the buy button

    // The fixed price in diamonds; none for a value outside the enumeration.
    static std::optional<double> PriceOf(ReducerType type);
    // The flag the reducer sets; nullptr for a value outside the enumeration.
    static bool* FlagOf(GameData& data, ReducerType type);

    bool owned() const;
    // Button or marker, the button dimmed while the diamonds fall short, and the price.
    void updateData();
    void BuyButton_Clicked();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
