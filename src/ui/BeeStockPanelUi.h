// BeeStockPanelUi: one offer of the bee stock popup: a bigger stock for one slot with its price
// after the reducers. The overlay covers the buy button while the money falls short; a purchase
// installs the stock and raises OnBuyBeestockUiE, on which the cap is recomputed and the farm
// and the slot panels redraw.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "production/ProductionPurchases.h"

class GameData;
class BeestockData;
namespace engine {
class Button;
class Image;
class Scene;
class Text;
}  // namespace engine

class BeeStockPanelUi : public engine::Component {
public:
    using BuyBeestockUi = void();
    static inline engine::Event<>& OnBuyBeestockUiE = rules::OnBuyBeestockUiE;

    // The popup this offer lives in, closed after a purchase.
    static constexpr const char* kPopUpName = "Buy_BeeStock_PopUp";

    BeeStockPanelUi() = default;
    BeeStockPanelUi(GameData& data, BeestockData& stocks) : gameData(&data), _beeStockData(&stocks) {}

    GameData* gameData = nullptr;
    BeestockData* _beeStockData = nullptr;
    std::optional<engine::FeedbackEffect> feedbacks;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_Anzahl;
    engine::Ref<engine::Text> lbl_Preis;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::ObjectHandle BgOverlay;
    // Under the capacity: how many more bees the slot holds with this stock than with its own.
    engine::Ref<engine::Text> lbl_Gain;

    void Init(int beestock_Id, int slottNr);
    void UpdateButton();
    void Button_Click();

    double Price() const { return price; }
    int BeestockId() const { return beestockId; }
    int SlotNr() const { return slotNr; }

    // The catalogue price after the stock reducer (a quarter with all three reducers) and the
    // global reducer.
    static double PriceAfterReducers(const GameData& data, double catalogPrice);
    // Bees are whole: a plain number below a thousand, the short notation above.
    static std::string BeeCount(double bees);
    // "+450 more bees" in the player's language.
    static std::string GainText(const engine::Scene& scene, double gain);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
    double price = 0;
    int slotNr = 0;
    int beestockId = 0;
};
