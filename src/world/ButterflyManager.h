// ButterflyManager: counts the tapped butterflies and shows an interstitial after every
// CounterMax-th one; the count survives restarts in the preference "ButterflyCounter".
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;
class InterstitialAd;

class ButterflyManager : public engine::Component {
public:
    GameData* _gameData = nullptr;
    engine::Ref<InterstitialAd> interstitialAd;
    int Counter = 0;
    int CounterMax = 10;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationQuit() override;

    void AddClick();
    bool ReadyToSpawn() const { return Counter < CounterMax; }

private:
    void Store();
    engine::ConnectionList connections_;  // held while enabled
};
