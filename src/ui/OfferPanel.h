// OfferPanel: one offer of a slot's purchase popup (a better pump, a bigger stock): its texts,
// its price after the reducers, and the cover over the buy button while the money falls short,
// refreshed on every tick. HoneyPumpPanelUi and BeeStockPanelUi are this offer with their own
// record, texts and purchase.
#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class OfferPanel : public engine::Component {
public:
    OfferPanel() = default;
    explicit OfferPanel(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    std::optional<engine::FeedbackEffect> feedbacks;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_Anzahl;
    engine::Ref<engine::Text> lbl_Preis;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::ObjectHandle BgOverlay;
    // What the offer adds over what the slot holds now.
    engine::Ref<engine::Text> lbl_Gain;

    // The cover follows the money.
    void UpdateButton();

    double Price() const { return price; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The offer's sound and punch, on a purchase.
    void PlayFeedback();

    double price = 0;

private:
    engine::ConnectionList connections_;  // held while enabled
};
