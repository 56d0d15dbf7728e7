#include "ui/GuiController.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/BeeStockBuyPopUp.h"
#include "ui/BuyHoneyPumpPopUp.h"
#include "ui/HoneyPumoPage.h"
#include "ui/HoneyUpgradePopUp.h"
#include "ui/OfflinePopUp.h"
#include "ui/PrestigePage.h"
#include "ui/PrestigeUpgradePopUp.h"
#include "ui/ProductPage.h"
#include "ui/RewardDiamondBonusPopUp.h"
#include "ui/RewardDiamondPopUp.h"
#include "ui/RewardPopUp.h"

namespace {
void SetActive(engine::ObjectHandle h, bool active) {
    if (engine::GameObject* o = h.Get()) o->SetActive(active);
}
}  // namespace

void GuiController::Awake() {
    PannelListe.clear();
    ModalListe.clear();
    for (auto h : {EntwicklungsPanel, BoosterPanel, reducerShopPage, HoneyPumpPage, ProductPage, PrestigePage, SettingsPage, SiloPage, AdBoosterPage}) {
        PannelListe.push_back(h);
    }
    for (auto h : {offlinePopUp, rewardPopUp, rewardDiamondPopUp, buyBeeStockPopUp, buyHoneyPumpPopUp, rewardDiamondBonusPopUp, honeyProductUpgradePopUp, prestigeUpgradePopUp}) {
        ModalListe.push_back(h);
    }
    DeselectAllPannels();
    DeselectAllModals();
}

void GuiController::DeselectAllPannels() {
    for (auto h : PannelListe) SetActive(h, false);
}

void GuiController::DeselectAllModals() {
    for (auto h : ModalListe) SetActive(h, false);
}

template <class T>
T* GuiController::Open(engine::ObjectHandle root, const char* what) {
    engine::GameObject* o = root.Get();
    if (!o) {
        engine::Log::Warnf("GuiController: {} is not in the scene", what);
        return nullptr;
    }
    o->SetActive(true);
    T* c = o->GetComponent<T>();
    if (!c) engine::Log::Warnf("GuiController: {} has no component to initialise", what);
    return c;
}

void GuiController::ShowPage(Page page) {
    DeselectAllPannels();
    DeselectAllModals();
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedbackPageOpen) fb->Play(*feedbackPageOpen);
    switch (page) {
        case Page::Entwicklung: SetActive(EntwicklungsPanel, true); break;
        case Page::Booster: SetActive(BoosterPanel, true); break;
        case Page::HoneyPump:
            if (auto* c = Open<HoneyPumoPage>(HoneyPumpPage, "HoneyPumpPage")) c->Init();
            break;
        case Page::UpgradeProduct:
            if (auto* c = Open<::ProductPage>(ProductPage, "ProductPage")) c->Init();
            break;
        case Page::Settings: SetActive(SettingsPage, true); break;
        case Page::Prestige:
            if (auto* c = Open<::PrestigePage>(PrestigePage, "PrestigePage")) c->Init();
            break;
        case Page::ReducerShop: SetActive(reducerShopPage, true); break;
        case Page::Silo: SetActive(SiloPage, true); break;
        case Page::AdBooster: SetActive(AdBoosterPage, true); break;
        // No panel of their own: everything stays closed.
        case Page::Begrenzer:
        case Page::Employee: break;
    }
}

void GuiController::ShowOflineProgressionPopUp(double Money, double Employee) {
    DeselectAllPannels();
    DeselectAllModals();
    if (auto* c = Open<OfflinePopUp>(offlinePopUp, "offlinePopUp")) c->Init(Money, Employee);
}

void GuiController::ShowRewardPopUp(double Money) {
    DeselectAllPannels();
    DeselectAllModals();
    if (auto* c = Open<RewardPopUp>(rewardPopUp, "rewardPopUp")) c->Init(Money);
}

void GuiController::ShowRewardDiamondPopUp(std::string diamondPack) {
    DeselectAllPannels();
    DeselectAllModals();
    if (auto* c = Open<RewardDiamondPopUp>(rewardDiamondPopUp, "rewardDiamondPopUp")) c->Init(diamondPack);
}

void GuiController::ShowRewardDiamondBonusPopUp(int anzahl) {
    DeselectAllPannels();
    DeselectAllModals();
    if (auto* c = Open<RewardDiamondBonusPopUp>(rewardDiamondBonusPopUp, "rewardDiamondBonusPopUp")) c->Init(anzahl);
}

void GuiController::ShowBuyBeeStockPopUp(int SlottNr) {
    DeselectAllModals();
    if (auto* c = Open<BeeStockBuyPopUp>(buyBeeStockPopUp, "buyBeeStockPopUp")) c->Init(SlottNr);
}

void GuiController::ShowBuyHoneyPumpPopUp(HoneyPumpSlott slott) {
    DeselectAllModals();
    if (auto* c = Open<BuyHoneyPumpPopUp>(buyHoneyPumpPopUp, "buyHoneyPumpPopUp")) c->Init(slott);
}

void GuiController::ShowHoneyUpgradePopUp() {
    DeselectAllModals();
    if (auto* c = Open<HoneyUpgradePopUp>(honeyProductUpgradePopUp, "honeyProductUpgradePopUp")) c->Init();
}

void GuiController::ShowPrestigeUpgradePopUp() {
    DeselectAllModals();
    if (auto* c = Open<PrestigeUpgradePopUp>(prestigeUpgradePopUp, "prestigeUpgradePopUp")) c->Init();
}

GuiController* GuiController::Find(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("Canvas");
    GuiController* c = canvas ? canvas->GetComponent<GuiController>() : nullptr;
    if (!c) engine::Log::Warn("GuiController: no active \"Canvas\" with a screen controller");
    return c;
}
