// SilosPage: how many honey silos the farm has, how many hours of offline earnings they hold,
// and the next silo for sale with its diamond price.
#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"

class GameData;
class SiloShop;
namespace engine {
class Button;
class Text;
}  // namespace engine

class SilosPage : public engine::Component {
public:
    SilosPage() = default;
    SilosPage(GameData& data, const SiloShop& silos) : gameData(&data), shop(&silos) {}

    GameData* gameData = nullptr;
    const SiloShop* shop = nullptr;  // none: the page only shows the count
    engine::Ref<engine::Text> lbl_SilosAktuel;
    engine::Ref<engine::Text> lbl_silosName;  // "silo" or "silos", as the count asks
    engine::Ref<engine::Text> lbl_earnings;
    engine::Ref<engine::Text> lbl_silosMax;  // authored text, not written here
    engine::Ref<engine::Text> lbl_nextSilo;  // which silo is for sale, or that all are built
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Text> lbl_Preis;
    std::optional<engine::FeedbackEffect> feadback;

    // The labels follow the count and the button the diamonds, while the page is open.
    void updateData();
    void BuyButton_Clicked();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::ConnectionList connections_;  // held while enabled
    int shownSilos_ = -1;  // the count the texts show
};
