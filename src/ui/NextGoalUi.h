// NextGoalUi: the card on the farm that keeps the next step of the ladder in sight: the money
// made with this honey against the next product's price, and once the honeys are climbed, the
// next prestige level's. A tap opens the page where that step is taken.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class GameData;
class GuiController;
class PrestigeData;
class ProductData;

class NextGoalUi : public engine::Component {
public:
    enum class Goal { None, Product, Prestige };

    NextGoalUi() = default;
    NextGoalUi(GameData& gameData, ProductData& productData, PrestigeData& prestigeData)
        : _gameData(&gameData), _productData(&productData), _prestigeData(&prestigeData) {}

    GameData* _gameData = nullptr;
    ProductData* _productData = nullptr;
    PrestigeData* _prestigeData = nullptr;
    GuiController* _guiController = nullptr;
    engine::Ref<engine::Text> lbl_Caption;  // "Next Honey" / "Next Prestige"
    engine::Ref<engine::Text> lbl_Title;    // the next step's name
    engine::Ref<engine::Image> image;       // its picture
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Text> lbl_Made;     // money made with this honey, under the bar's left end
    engine::Ref<engine::Text> lbl_Price;    // the step's price, under its right end
    engine::ObjectHandle reachedTag;        // over the caption once the price is reached
    engine::Ref<engine::Text> lbl_Reached;  // "Switch" / "Breed"

    // What the card points at now, and the step's id (0 for none).
    Goal goal() const { return goal_; }
    int goalId() const { return goalId_; }

    void Refresh();
    // Opens the product page or the prestige page.
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStep(Goal goal, int id, const std::string& term, const std::string& sprite);

    engine::ConnectionList connections_;  // held while enabled
    Goal goal_ = Goal::None;
    int goalId_ = -1;
    double price_ = 0;
    double shownMade_ = -1;
};
