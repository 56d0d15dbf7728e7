#include "ui/RewardDiamondPopUp.h"

#include "engine/Ui.h"

void RewardDiamondPopUp::Init(std::string diamondPack) {
    // The ad pack's diamonds were credited by the ad button; this only reports them.
    static const std::string kAdsDiamond5Count = "5";
    if (diamondPack == "AdsDiamond5") {
        if (engine::Text* t = Money.Get()) t->text = kAdsDiamond5Count;
    }
}
