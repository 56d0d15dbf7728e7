// TopPannelUi: the bar along the top, always visible above the world and the pages: bees,
// money, money per second, honey per minute, diamonds, the piggy bank and two pictures.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GameData;
class PiggyBank;
class ProductData;
class PrestigeData;
namespace engine {
class Text;
class Image;
}  // namespace engine

class TopPannelUi : public engine::Component {
public:
    TopPannelUi() = default;
    TopPannelUi(GameData& gameData, ProductData& productData, PrestigeData& prestigeData)
        : _gameData(&gameData), _productData(&productData), _prestigeData(&prestigeData) {}

    engine::Ref<engine::Text> DiamantenTxt;
    engine::Ref<engine::Text> DiamonPiggyBank;
    // The piggy bank's caption: "bank", or "full" once purchases no longer drop diamonds in.
    engine::Ref<engine::Text> PiggyLbl;
    engine::Ref<engine::Text> EmployeesTxt;
    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Text> MoneyPerSecondTxt;
    engine::Ref<engine::Text> MineralsPerMinuteTxt;
    engine::Ref<engine::Image> HoneyproductImage;
    engine::Ref<engine::Image> BeeImage;
    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    PrestigeData* _prestigeData = nullptr;
    const PiggyBank* _piggyBank = nullptr;  // the content's bank, for its capacity

    void OnEnable() override;
    void OnDisable() override;
    // Fills the bar before the first tick.
    void Start() override;

    void ReciveUpdateUiE();
    void UpdateProductSprite();
    void UpdateBeeSprite();
    // The value and caption tinted, and the caption saying so, while the bank is full.
    void UpdatePiggyBankFull();

    // The colour of the value and caption while the bank is full (the builder gives the game's).
    engine::Color fullColor = engine::Color::Rgba8(246, 180, 44);

private:
    bool shownFull_ = false;  // the bar is built showing a bank with room
    engine::Color valueColor_, captionColor_;  // before it was full
    engine::ConnectionList connections_;  // held while enabled
};
