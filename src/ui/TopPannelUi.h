// TopPannelUi: the bar along the top, always visible above the world and the pages: bees,
// money, money per second, honey per minute, diamonds, the piggy bank and two pictures.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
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
    engine::Ref<engine::Text> EmployeesTxt;
    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Text> MoneyPerSecondTxt;
    engine::Ref<engine::Text> MineralsPerMinuteTxt;
    engine::Ref<engine::Image> HoneyproductImage;
    engine::Ref<engine::Image> BeeImage;
    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    PrestigeData* _prestigeData = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    // Fills the bar before the first tick.
    void Start() override;

    void ReciveUpdateUiE();
    void UpdateProductSprite();
    void UpdateBeeSprite();

private:
    engine::ConnectionList connections_;  // held while enabled
};
