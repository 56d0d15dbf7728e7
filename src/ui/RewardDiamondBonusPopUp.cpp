/*
 * Keeps the diamond amount given to Init, shows it as a plain whole number and adds it to the
 * player's diamonds on Collect, whose feedback plays even without game data.
 */
#include "ui/RewardDiamondBonusPopUp.h"

#include <string>

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

void RewardDiamondBonusPopUp::Init(int money_) {
    money = money_;
    if (engine::Text* t = Money.Get()) t->text = std::to_string(money_);
}

void RewardDiamondBonusPopUp::Collect() {
    if (gameData) {
        gameData->Diamonds += money;
    } else {
        engine::Log::Warn("RewardDiamondBonusPopUp: no GameData; nothing collected");
    }
    engine::Feedback* fb = scene().platform().feedback;
    if (feedback && fb) fb->Play(*feedback, &gameObject());
}
