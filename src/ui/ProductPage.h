// ProductPage: the product page; one ProductPanelUi row per honey product, rebuilt on every
// Init, under a line with the money made with the product in production, which gates them.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
class Text;
}
class GameData;
class ProductData;

class ProductPage : public engine::Component {
public:
    static constexpr float kListTop = 60;     // the list's height before its first row
    static constexpr float kRowStep = 280;    // a row and the gap under it

    ProductPage() = default;
    ProductPage(GameData& gameData, ProductData& data) : _gameData(&gameData), productData(&data) {}

    GameData* _gameData = nullptr;
    ProductData* productData = nullptr;
    // Builds one row under the list and returns it; the row carries a ProductPanelUi.
    engine::Template productRow;
    engine::ObjectHandle content;
    engine::Ref<engine::Text> lbl_Earned;

    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init();
    void ShowEarned();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ConnectionList connections_;  // held while enabled
};
