#include "ui/OfflinePopUp.h"

#include "core/GameData.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/NumberFormatter.h"
#include "ui/RewardedAdsButton.h"

void OfflinePopUp::Init(double money_, double employee) {
    money = money_;
    if (engine::Text* t = Money.Get()) t->text = NumberFormatter::IdleNumbers(money_);
    if (engine::Text* t = Employee.Get()) t->text = NumberFormatter::IdleNumbers(employee);
    if (RewardedAdsButton* b = rewButton.Get()) b->LoadAdX5(money_);
    engine::Feedback* fb = scene().platform().feedback;
    if (feedbacks && fb) fb->Play(*feedbacks, &gameObject());
}

void OfflinePopUp::Collect() {
    if (gameData) {
        gameData->AddMoney(money);
    } else {
        engine::Log::Warn("OfflinePopUp: no GameData; nothing collected");
    }
    gameObject().SetActive(false);
}
