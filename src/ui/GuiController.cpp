#include "ui/GuiController.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/BeeHousePage.h"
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

using Page = GuiController::Page;
using Slot = GuiController::Slot;

// A page, the value that requests it, and what runs once it is visible: pages that list the
// catalogues rebuild themselves on every visit.
struct PageEntry {
    Slot slot;
    Page page;
    void (*opened)(engine::GameObject& root, const char* name);
};

template <class T>
T* ComponentOn(engine::GameObject& root, const char* name) {
    T* c = root.GetComponent<T>();
    if (!c) engine::Log::Warnf("GuiController: {} has no component to initialise", name);
    return c;
}

template <class T>
void InitOn(engine::GameObject& root, const char* name) {
    if (T* c = ComponentOn<T>(root, name)) c->Init();
}

const PageEntry kPages[] = {
    {{&GuiController::EntwicklungsPanel, "EntwicklungsPanel"}, Page::Entwicklung, nullptr},
    {{&GuiController::BoosterPanel, "BoosterPanel"}, Page::Booster, nullptr},
    {{&GuiController::reducerShopPage, "reducerShopPage"}, Page::ReducerShop, nullptr},
    {{&GuiController::HoneyPumpPage, "HoneyPumpPage"}, Page::HoneyPump, InitOn<HoneyPumoPage>},
    {{&GuiController::ProductPage, "ProductPage"}, Page::UpgradeProduct, InitOn<ProductPage>},
    {{&GuiController::PrestigePage, "PrestigePage"}, Page::Prestige, InitOn<PrestigePage>},
    {{&GuiController::SettingsPage, "SettingsPage"}, Page::Settings, nullptr},
    {{&GuiController::SiloPage, "SiloPage"}, Page::Silo, nullptr},
    {{&GuiController::AdBoosterPage, "AdBoosterPage"}, Page::AdBooster, nullptr},
};

const Slot kModals[] = {
    {&GuiController::offlinePopUp, "offlinePopUp"},
    {&GuiController::rewardPopUp, "rewardPopUp"},
    {&GuiController::rewardDiamondPopUp, "rewardDiamondPopUp"},
    {&GuiController::buyBeeStockPopUp, "buyBeeStockPopUp"},
    {&GuiController::buyHoneyPumpPopUp, "buyHoneyPumpPopUp"},
    {&GuiController::rewardDiamondBonusPopUp, "rewardDiamondBonusPopUp"},
    {&GuiController::honeyProductUpgradePopUp, "honeyProductUpgradePopUp"},
    {&GuiController::prestigeUpgradePopUp, "prestigeUpgradePopUp"},
};

const auto kPageSlots = [] {
    std::array<Slot, std::size(kPages)> slots{};
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = kPages[i].slot;
    return slots;
}();

void SetActive(engine::ObjectHandle h, bool active) {
    if (engine::GameObject* o = h.Get()) o->SetActive(active);
}

// Activates the root; nullptr (with a log line) when it is not in the scene.
engine::GameObject* Activate(engine::ObjectHandle root, const char* name) {
    engine::GameObject* o = root.Get();
    if (!o) {
        engine::Log::Warnf("GuiController: {} is not in the scene", name);
        return nullptr;
    }
    o->SetActive(true);
    return o;
}

}  // namespace

std::span<const Slot> GuiController::PageSlots() { return kPageSlots; }
std::span<const Slot> GuiController::ModalSlots() { return kModals; }

void GuiController::Awake() {
    PannelListe.clear();
    ModalListe.clear();
    for (const Slot& s : PageSlots()) PannelListe.push_back(this->*s.root);
    for (const Slot& s : ModalSlots()) ModalListe.push_back(this->*s.root);
    DeselectAllPannels();
    DeselectAllModals();
}

void GuiController::DeselectAllPannels() {
    for (auto h : PannelListe) SetActive(h, false);
    SetActive(beeHousePage, false);
}

void GuiController::DeselectAllModals() {
    for (auto h : ModalListe) SetActive(h, false);
}

void GuiController::ShowPage(Page page) {
    DeselectAllPannels();
    DeselectAllModals();
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedbackPageOpen) fb->Play(*feedbackPageOpen);
    // Begrenzer and Employee have no panel of their own: everything stays closed.
    const auto* e = std::find_if(std::begin(kPages), std::end(kPages), [page](const PageEntry& p) { return p.page == page; });
    if (e == std::end(kPages)) return;
    engine::GameObject* o = Activate(this->*e->slot.root, e->slot.name);
    if (o && e->opened) e->opened(*o, e->slot.name);
}

void GuiController::ShowBeeHousePage() {
    if (BeeHousePage* page = OpenBeeHousePage()) page->Init();
}

BeeHousePage* GuiController::OpenBeeHousePage() {
    DeselectAllPannels();
    DeselectAllModals();
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedbackPageOpen) fb->Play(*feedbackPageOpen);
    engine::GameObject* o = Activate(beeHousePage, "beeHousePage");
    return o ? ComponentOn<BeeHousePage>(*o, "beeHousePage") : nullptr;
}

template <class T>
T* GuiController::OpenModal(Root root, Closes closes) {
    if (closes == Closes::Everything) DeselectAllPannels();
    DeselectAllModals();
    const auto* s = std::find_if(std::begin(kModals), std::end(kModals), [root](const Slot& m) { return m.root == root; });
    const char* name = s != std::end(kModals) ? s->name : "a popup";
    engine::GameObject* o = Activate(this->*root, name);
    return o ? ComponentOn<T>(*o, name) : nullptr;
}

void GuiController::ShowOflineProgressionPopUp(double Money, double Employee) {
    if (auto* c = OpenModal<OfflinePopUp>(&GuiController::offlinePopUp, Closes::Everything)) c->Init(Money, Employee);
}

void GuiController::ShowRewardPopUp(double Money) {
    if (auto* c = OpenModal<RewardPopUp>(&GuiController::rewardPopUp, Closes::Everything)) c->Init(Money);
}

void GuiController::ShowRewardDiamondPopUp(std::string diamondPack) {
    if (auto* c = OpenModal<RewardDiamondPopUp>(&GuiController::rewardDiamondPopUp, Closes::Everything)) c->Init(diamondPack);
}

void GuiController::ShowRewardDiamondBonusPopUp(int anzahl) {
    if (auto* c = OpenModal<RewardDiamondBonusPopUp>(&GuiController::rewardDiamondBonusPopUp, Closes::Everything)) c->Init(anzahl);
}

void GuiController::ShowBuyBeeStockPopUp(int SlottNr) {
    if (auto* c = OpenModal<BeeStockBuyPopUp>(&GuiController::buyBeeStockPopUp, Closes::Modals)) c->Init(SlottNr);
}

void GuiController::ShowBuyHoneyPumpPopUp(HoneyPumpSlott slott) {
    if (auto* c = OpenModal<BuyHoneyPumpPopUp>(&GuiController::buyHoneyPumpPopUp, Closes::Modals)) c->Init(slott);
}

void GuiController::ShowHoneyUpgradePopUp() {
    if (auto* c = OpenModal<HoneyUpgradePopUp>(&GuiController::honeyProductUpgradePopUp, Closes::Modals)) c->Init();
}

void GuiController::ShowPrestigeUpgradePopUp() {
    if (auto* c = OpenModal<PrestigeUpgradePopUp>(&GuiController::prestigeUpgradePopUp, Closes::Modals)) c->Init();
}

GuiController* GuiController::Find(engine::Scene& scene) {
    engine::GameObject* canvas = scene.Find("Canvas");
    GuiController* c = canvas ? canvas->GetComponent<GuiController>() : nullptr;
    if (!c) engine::Log::Warn("GuiController: no active \"Canvas\" with a screen controller");
    return c;
}
