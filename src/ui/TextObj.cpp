/*
 * Sets the reward text and counts its life down by frame time, then plays the optional feedback
 * and has the scene destroy the object.
 */
#include "ui/TextObj.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Ui.h"

void TextObj::SetRewardText(const std::string& rewardTxt) {
    if (engine::Text* t = rewardText.Get()) t->text = rewardTxt;
}

void TextObj::Update(float dt) {
    if (gone_) return;
    elapsedTime -= dt;
    if (elapsedTime > 0) return;
    // Set first, so a later Update can't repeat the ending.
    gone_ = true;
    engine::Feedback* fb = scene().platform().feedback;
    if (feedback && fb) fb->Play(*feedback);
    scene().Destroy(gameObject());
}

float TextObj::IdleFor() const { return gone_ ? engine::kIdleForever : std::max(0.f, elapsedTime); }
