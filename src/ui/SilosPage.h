// SilosPage: how many honey silos the farm has and how many hours of offline earnings they hold.
#pragma once

#include "engine/GameObject.h"

class GameData;
namespace engine {
class Text;
}

class SilosPage : public engine::Component {
public:
    SilosPage() = default;
    explicit SilosPage(GameData& data) : gameData(&data) {}

    GameData* gameData = nullptr;
    engine::Ref<engine::Text> lbl_SilosAktuel;
    engine::Ref<engine::Text> lbl_silosName;  // "silo" or "silos", as the count asks
    engine::Ref<engine::Text> lbl_earnings;
    engine::Ref<engine::Text> lbl_silosMax;  // authored text, not written here

    // Written once, the first time the page is shown.
    void Start() override;
};
