/*
 * Shows a money reward in short number form and pays the same stored amount through AddMoney on
 * Collect; the feedback plays whether or not game data is there.
 */
#include "ui/RewardPopUp.h"

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"

void RewardPopUp::Init(double money_) {
    money = money_;
    if (engine::Text* t = Money.Get()) t->text = NumberFormatter::IdleNumbers(money_);
}

void RewardPopUp::Collect() {
    if (gameData) {
        gameData->AddMoney(money);
    } else {
        engine::Log::Warn("RewardPopUp: no GameData; nothing collected");
    }
    engine::Feedback* fb = scene().platform().feedback;
    if (feedback && fb) fb->Play(*feedback, &gameObject());
}
