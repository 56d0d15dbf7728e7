// DrawSilos: the silo building and the farm's further silos, one model for each silo above the
// first, shown as the count grows (a purchase shows at once); a tap on any of them opens the
// silo page.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;

class DrawSilos : public engine::Component {
public:
    GameData* _gameData = nullptr;
    // The further silo models: silosGO[i] stands for silo i + 2.
    std::vector<engine::ObjectHandle> silosGO;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerRelease(bool endedDrag);
    // Shows one model for each silo above the first.
    void ShowSilos();

private:
    engine::ScopedConnection tap_;  // held while enabled
    engine::ConnectionList connections_;  // held while enabled
    int shown_ = -1;  // the count the models show
};
