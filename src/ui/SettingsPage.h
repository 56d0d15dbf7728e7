// SettingsPage: the player's statistics, refreshed on every simulation tick while it is open.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
namespace engine {
class Text;
}

class SettingsPage : public engine::Component {
public:
    SettingsPage() = default;
    explicit SettingsPage(GameData& gameData) : _gameData(&gameData) {}

    GameData* _gameData = nullptr;
    engine::Ref<engine::Text> bees;
    engine::Ref<engine::Text> HoneyPerMinute;
    engine::Ref<engine::Text> BeesPerMinute;
    engine::Ref<engine::Text> GoldPerMinute;
    engine::Ref<engine::Text> GoldPerProduct;
    engine::Ref<engine::Text> GoldAllTimes;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateTexte();

private:
    engine::ConnectionList connections_;  // held while open
};
