// GuiController: the one component that opens pages and popups. Every opening first closes the
// others, so at most one page and one modal are open at a time. It sits on the object named
// "Canvas"; components without a reference find it there. It knows no screen by itself: the
// assembly adds each one it builds (AddScreen), with the page value that requests it and the
// field that holds it, so a new screen needs no change here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

    // A page with no value of its own (one the design does not name), by its root's name: it
    // opens as the others do.
    void ShowScreen(std::string_view name);

    void DeselectAllPannels();
    void DeselectAllModals();

    // The controller of the active object named "Canvas", or nullptr (with a log line).
    static GuiController* Find(engine::Scene& scene);

    // A field holding a page or popup root.
    using Root = engine::ObjectHandle GuiController::*;
    // A screen the controller opens and closes. The pages with a value make PannelListe, the
    // popups with a field ModalListe, each in the order added; other pages close with them, and
    // other popups (opened by a component of their own) are left to it.
    struct Screen {
        std::string name{};         // its root's name, for ShowScreen and the log
        engine::ObjectHandle root{};  // none: the field holds it
        Root field = nullptr;       // the design's field for it, read at each use
        bool modal = false;
        std::optional<Page> page{};  // the value that requests it
        // Runs once the page is visible: pages that list the catalogues rebuild on every visit.
        void (*opened)(engine::GameObject& root) = nullptr;
    };
    // Before Awake. A screen with a field and a root puts the root in the field.
    void AddScreen(Screen screen);

private:
    enum class Closes { Modals, Everything };
    void ShowPage(Page page);
    void Open(const Screen& screen);
    engine::ObjectHandle RootOf(const Screen& screen) const;
    std::vector<Screen> screens_;
    // Closes what `closes` says, activates the root and returns its component T, or nullptr
    // (with a log line); Init goes to what it returns.
    template <class T>
    T* OpenModal(Root root, Closes closes);
};
