// GuiController: the one component that opens pages and popups. Every opening first closes the
// others, so at most one page and one modal are open at a time. It sits on the object named
// "Canvas"; components without a reference find it there.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/OfflineProgressionPopUp.h"
#include "engine/Feedback.h"
#include "engine/GameObject.h"
#include "production/HoneyPumpSlott.h"

class BeeHousePage;

class GuiController : public engine::Component, public OfflineProgressionPopUp {
public:
    enum class Page { Entwicklung, Booster, Begrenzer, Employee, HoneyPump, UpgradeProduct, Settings, Prestige, ReducerShop, Silo, AdBooster };

    std::optional<engine::FeedbackEffect> feedbackPageOpen;
    engine::ObjectHandle EntwicklungsPanel;
    engine::ObjectHandle BoosterPanel;
    engine::ObjectHandle reducerShopPage;
    engine::ObjectHandle AdBoosterPage;
    engine::ObjectHandle HoneyPumpPage;
    engine::ObjectHandle ProductPage;
    engine::ObjectHandle PrestigePage;
    engine::ObjectHandle SettingsPage;
    engine::ObjectHandle SiloPage;
    engine::ObjectHandle offlinePopUp;
    engine::ObjectHandle rewardPopUp;
    engine::ObjectHandle rewardDiamondPopUp;
    engine::ObjectHandle buyBeeStockPopUp;
    engine::ObjectHandle buyHoneyPumpPopUp;
    engine::ObjectHandle rewardDiamondBonusPopUp;
    engine::ObjectHandle honeyProductUpgradePopUp;
    engine::ObjectHandle prestigeUpgradePopUp;
    // The bee-house page: opened by its own operation, closed with the pages.
    engine::ObjectHandle beeHousePage;
    std::vector<engine::ObjectHandle> PannelListe;
    std::vector<engine::ObjectHandle> ModalListe;

    // Fills the lists and closes everything, before any component's first frame, so that the
    // offline report opened on the first frame stays open.
    void Awake() override;

    void ShowEntwicklungsPanel() { ShowPage(Page::Entwicklung); }
    void ShowBoosterPanel() { ShowPage(Page::Booster); }
    void ShowBegrenzerPanel() { ShowPage(Page::Begrenzer); }
    void ShowReduceShopPage() { ShowPage(Page::ReducerShop); }
    void ShowHoneyPumpPanel() { ShowPage(Page::HoneyPump); }
    void ShowUpgradeProductPage() { ShowPage(Page::UpgradeProduct); }
    void ShowPrestigePage() { ShowPage(Page::Prestige); }
    void ShowAdBoosterPage() { ShowPage(Page::AdBooster); }
    void ShowSettingsPage() { ShowPage(Page::Settings); }
    void ShowSiloPage() { ShowPage(Page::Silo); }
    // Every bee stock slot with the way to a bigger stock; a page like the others.
    void ShowBeeHousePage();
    // Closes the others and makes the bee-house page active, which plays its fade-in; what it
    // shows is up to the caller (a pedestal shows its own slot). Its component, or nullptr.
    BeeHousePage* OpenBeeHousePage();

    // Reward-type popups appear alone over the world.
    void ShowOflineProgressionPopUp(double Money, double Employee) override;
    void ShowRewardPopUp(double Money);
    void ShowRewardDiamondPopUp(std::string diamondPack);
    void ShowRewardDiamondBonusPopUp(int anzahl);
    // Purchase and upgrade popups appear over the page they were opened from.
    void ShowBuyBeeStockPopUp(int SlottNr);
    void ShowBuyHoneyPumpPopUp(HoneyPumpSlott slott);
    void ShowHoneyUpgradePopUp();
    void ShowPrestigeUpgradePopUp();

    void DeselectAllPannels();
    void DeselectAllModals();

    // The controller of the active object named "Canvas", or nullptr (with a log line).
    static GuiController* Find(engine::Scene& scene);

    // A field holding a page or popup root, and its name for the log.
    using Root = engine::ObjectHandle GuiController::*;
    struct Slot {
        Root root;
        const char* name;
    };
    // Every root field, in the order the page and modal lists take them.
    static std::span<const Slot> PageSlots();
    static std::span<const Slot> ModalSlots();

private:
    enum class Closes { Modals, Everything };
    void ShowPage(Page page);
    // Closes what `closes` says, activates the root and returns its component T, or nullptr
    // (with a log line); Init goes to what it returns.
    template <class T>
    T* OpenModal(Root root, Closes closes);
};
