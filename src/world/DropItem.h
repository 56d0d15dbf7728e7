// What a butterfly and a speed car share: a tap on them pays money in proportion to the money
// rate, shows the amount as a floating text where they were, and removes them.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

class GameData;

class DropItem : public engine::Component {
public:
    GameData* _gameData = nullptr;
    std::optional<engine::FeedbackEffect> feedback;
    engine::Template textTemplate;  // the floating text; its root carries a TextObj

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The tap action: pays, shows the amount, removes the object, then tells its listeners.
    void OnClick();
    // Only once per object: the floating text under "CanvasForText" at this object's spot.
    void CreateText(const std::string& rewardText);
    // Where this object shows on the screen, in canvas units.
    engine::Vec2 CalculatePosition() const;

protected:
    // The reward is MoneyRatePerMinute × factor × k, k drawn from [kMin, kMaxExclusive).
    virtual int kMin() const = 0;
    virtual int kMaxExclusive() const = 0;
    virtual double factor() const = 0;
    virtual void RaiseKill() = 0;

private:
    void OnPointerRelease(bool endedDrag);

    engine::ObjectHandle canvasForText;
    bool textIsCreated = false;
    bool clicked_ = false;  // removal waits for the end of the frame; a second tap must not pay
    engine::ScopedConnection tap_;
};

// A whole number from [min, maxExclusive) from the scene's random source; min without one.
int DrawRange(engine::Scene& scene, int min, int maxExclusive);
