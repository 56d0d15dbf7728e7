// ProductPanelUi: one row of the product page: a honey product behind the player (a tick), in
// production (a label), within reach (a switch button) or out of reach (the button under a
// cover). Picking it calls rules::ChangeProduct, which resets the run and raises OnChangeProductE.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "production/HoneyProduct.h"
#include "production/ProductionPurchases.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class GameData;
class ProductData;

// A catalogue value (a honey price, a prestige factor) in its plain default form: "0.3", "2.5".
std::string PlainNumber(double value);

class ProductPanelUi : public engine::Component {
public:
    using ChangeProduct = void();
    static inline engine::Event<>& OnChangeProductE = rules::OnChangeProductE;

    ProductPanelUi() = default;
    explicit ProductPanelUi(const rules::RunRecords& records)
        : _gameData(records.gameData), _productData(records.productData), _records(&records) {}

    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    // What a change resets; owned by the assembled game.
    const rules::RunRecords* _records = nullptr;
    engine::Ref<engine::Text> lbl_Title;
    engine::Ref<engine::Text> lbl_RewardPreis;
    engine::Ref<engine::Text> lbl_PreisToUpgrade;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::ObjectHandle BgOverlay;
    engine::ObjectHandle okImage;
    engine::ObjectHandle lbl_Current;
    // Shown on the last product of the ladder: nothing finer follows it.
    engine::ObjectHandle lbl_Last;
    // Made under "POPUPS" after a change; none plays nothing.
    engine::Template productUpgradeAnimation;

    void Init(const HoneyProduct& prod);
    void UpdateButton();
    void Button_Click();

    const HoneyProduct& product() const { return honeyProduct; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
    HoneyProduct honeyProduct;
    double priceToUpgrade = 0;
};
