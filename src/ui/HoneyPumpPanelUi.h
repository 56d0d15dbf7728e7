// HoneyPumpPanelUi: one offer of the pump purchase popup: a better pump for one slot with its
// price after the reducers. The overlay covers the buy button while the money falls short; a
// purchase installs the pump and raises OnUpdateHoneypumpE, on which the farm redraws.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "production/HoneyPump.h"
#include "production/HoneyPumpSlott.h"
#include "production/ProductionPurchases.h"

class GameData;
class HoneypumpData;
namespace engine {
class Button;
class Localization;
class Image;
class Text;
}  // namespace engine

class HoneyPumpPanelUi : public engine::Component {
public:
    using UpdateHoneypump = void();
    static inline engine::Event<>& OnUpdateHoneypumpE = rules::OnUpdateHoneypumpE;

    // The popup this offer lives in, hidden after a purchase.
    static constexpr const char* kPopUpName = "Buy_HoneyPump_PopUp";

    HoneyPumpPanelUi() = default;
    HoneyPumpPanelUi(GameData& data, HoneypumpData& pumps) : gameData(&data), _honeyData(&pumps) {}

    GameData* gameData = nullptr;
    HoneypumpData* _honeyData = nullptr;
    std::optional<engine::FeedbackEffect> feedbacks;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_Anzahl;
    engine::Ref<engine::Text> lbl_Preis;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::ObjectHandle BgOverlay;
    HoneyPump honeyPump;
    HoneyPumpSlott _slott;
    // Beside the capacity: what the pump adds over the one in the slot now.
    engine::Ref<engine::Text> lbl_Gain;

    void Init(HoneyPump pump, HoneyPumpSlott slott);
    void UpdateButton();
    void Button_Click();

    double Price() const { return price; }
    // The capacity the pump adds over the one in the slot now: "+800.00/min. capacity".
    static std::string GainText(double gain, const engine::Localization* loc);
    // What a pump of this catalogue price costs the player, after the reducers they own.
    static double PriceAfterReducers(const GameData& data, double catalogPrice);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
    double price = 0;
};
