/*
 * Opens pages and popups by closing what is open, activating a root object and then handing over
 * to the code that fills it. A page value or a name is looked up in screens_ and goes through
 * Open, while the bee house and the popups take their root straight from a field and end in an
 * Init on the root's component. The two lists are built from screens_ in Awake, so screens have to
 * be added before that.
 */
#include "ui/GuiController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/BeeHousePage.h"
#include "ui/BeeStockBuyPopUp.h"
#include "ui/BuyHoneyPumpPopUp.h"
#include "ui/HoneyUpgradePopUp.h"
#include "ui/OfflinePopUp.h"
#include "ui/PrestigeUpgradePopUp.h"
#include "ui/RewardDiamondBonusPopUp.h"
#include "ui/RewardDiamondPopUp.h"
#include "ui/RewardPopUp.h"

namespace {

template <class T>
T* ComponentOn(engine::GameObject& root, const std::string& name) {
    T* c = root.GetComponent<T>();
    if (!c) engine::Log::Warnf("GuiController: {} has no component to initialise", name);
    return c;
}

// A handle that resolves to no object is skipped without a log line, so the closing loops tolerate
// missing roots.
void SetActive(engine::ObjectHandle h, bool active) {
    if (engine::GameObject* o = h.Get()) o->SetActive(active);
}

// Activates the root; nullptr (with a log line) when it is not in the scene.
engine::GameObject* Activate(engine::ObjectHandle root, const std::string& name) {
    engine::GameObject* o = root.Get();
    if (!o) {
        engine::Log::Warnf("GuiController: {} is not in the scene", name);
        return nullptr;
    }
    o->SetActive(true);
    return o;
}

}  // namespace

void GuiController::AddScreen(Screen screen) {
    // The field is written before the move below empties `screen`. A screen added without a root
    // leaves the field's own handle as it was.
    if (screen.field && screen.root) this->*screen.field = screen.root;
    screens_.push_back(std::move(screen));
}

// The field wins over the stored root, so a handle assigned to it later is the one opened. The
// lists keep the handles copied in Awake.
engine::ObjectHandle GuiController::RootOf(const Screen& s) const { return s.field ? this->*s.field : s.root; }

void GuiController::Awake() {
    // Cleared first, so a repeated Awake does not list a root twice.
    PannelListe.clear();
    ModalListe.clear();
    for (const Screen& s : screens_) {
        // A page without a value and a popup without a field enter neither list. The former is
        // still closed by the second loop of DeselectAllPannels.
        if (!s.modal && s.page) PannelListe.push_back(RootOf(s));
        if (s.modal && s.field) ModalListe.push_back(RootOf(s));
    }
    DeselectAllPannels();
    DeselectAllModals();
}

void GuiController::DeselectAllPannels() {
    for (auto h : PannelListe) SetActive(h, false);
    // The pages without a value of their own, the bee house among them.
    for (const Screen& s : screens_) {
        if (!s.modal && !s.page) SetActive(RootOf(s), false);
    }
}

void GuiController::DeselectAllModals() {
    for (auto h : ModalListe) SetActive(h, false);
}

// Closing comes first, so a page that is already open is switched off and on again. If the root is
// missing, the others stay closed and `opened` is not called.
void GuiController::Open(const Screen& s) {
    DeselectAllPannels();
    DeselectAllModals();
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedbackPageOpen) fb->Play(*feedbackPageOpen);
    engine::GameObject* o = Activate(RootOf(s), s.name);
    if (o && s.opened) s.opened(*o);
}

void GuiController::ShowPage(Page page) {
    // A screen without a page value never matches, because an empty optional is unequal to every
    // value. If two screens share a value, the first one added opens.
    const auto s = std::find_if(screens_.begin(), screens_.end(), [page](const Screen& e) { return !e.modal && e.page == page; });
    if (s != screens_.end()) return Open(*s);
    // Begrenzer and Employee have no panel of their own: everything closes and stays closed.
    DeselectAllPannels();
    DeselectAllModals();
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedbackPageOpen) fb->Play(*feedbackPageOpen);
}

void GuiController::ShowScreen(std::string_view name) {
    const auto s = std::find_if(screens_.begin(), screens_.end(), [name](const Screen& e) { return !e.modal && e.name == name; });
    // An unknown name returns before anything is closed, so the current page stays up, unlike an
    // unmatched value in ShowPage.
    if (s == screens_.end()) {
        engine::Log::Warnf("GuiController: no page named {}", name);
        return;
    }
    Open(*s);
}

void GuiController::ShowBeeHousePage() {
    if (BeeHousePage* page = OpenBeeHousePage()) page->Init();
}

// Does not go through screens_, so no `opened` callback runs here. A nullptr result still means
// that the other pages and popups have been closed.
BeeHousePage* GuiController::OpenBeeHousePage() {
    DeselectAllPannels();
    DeselectAllModals();
    if (engine::Feedback* fb = scene().platform().feedback; fb && feedbackPageOpen) fb->Play(*feedbackPageOpen);
    engine::GameObject* o = Activate(beeHousePage, "beeHousePage");
    return o ? ComponentOn<BeeHousePage>(*o, "beeHousePage") : nullptr;
}

template <class T>
T* GuiController::OpenModal(Root root, Closes closes) {
    // With Closes::Modals the page underneath stays active and only another popup gives way.
    if (closes == Closes::Everything) DeselectAllPannels();
    DeselectAllModals();
    // Compares which field is meant, not the handle in it. The match only supplies a name for the
    // log, so a popup that was never added still opens.
    const auto s = std::find_if(screens_.begin(), screens_.end(), [root](const Screen& e) { return e.field == root; });
    const std::string name = s != screens_.end() ? s->name : "a popup";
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
    // A missing canvas and a canvas without this component both end in the same warning and
    // nullptr.
    GuiController* c = canvas ? canvas->GetComponent<GuiController>() : nullptr;
    if (!c) engine::Log::Warn("GuiController: no active \"Canvas\" with a screen controller");
    return c;
}
