// DrawSilos: the silo building. Shows the extra silo from three silos on (set once, on the first
// frame); a tap opens the silo page.
#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"

class GameData;

class DrawSilos : public engine::Component {
public:
    GameData* _gameData = nullptr;
    engine::ObjectHandle silosGO;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerRelease(bool endedDrag);

private:
    engine::ScopedConnection tap_;  // held while enabled
};
