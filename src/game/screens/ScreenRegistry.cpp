#include "game/screens/ScreenRegistry.h"

#include "engine/Log.h"
#include "ui/HoneyPumoPage.h"
#include "ui/PrestigePage.h"
#include "ui/ProductPage.h"

namespace game {

// The body of each screen, in its own file in this folder: it adds the screen's component to the
// root and fills the area under the title.
// Pages.
void DevelopmentPageBody(ScreenBody& b);
void BoosterPageBody(ScreenBody& b);
void ReducerShopPageBody(ScreenBody& b);
void AdBoosterPageBody(ScreenBody& b);
void HoneyPumpPageBody(ScreenBody& b);
void BeeHousePageBody(ScreenBody& b);
void ProductPageBody(ScreenBody& b);
void PrestigePageBody(ScreenBody& b);
void SettingsPageBody(ScreenBody& b);
void SiloPageBody(ScreenBody& b);

// Popups.
void SettingsScreenBody(ScreenBody& b);
void OfflinePopUpBody(ScreenBody& b);
void RewardPopUpBody(ScreenBody& b);
void RewardDiamondPopUpBody(ScreenBody& b);
void RewardDiamondBonusPopUpBody(ScreenBody& b);
void BeeStockBuyPopUpBody(ScreenBody& b);
void BuyHoneyPumpPopUpBody(ScreenBody& b);
void HoneyUpgradePopUpBody(ScreenBody& b);
void PrestigeUpgradePopUpBody(ScreenBody& b);
void StepConfirmPopUpBody(ScreenBody& b);

namespace {

constexpr engine::Vec2 kRewardPanel{900, 720};
constexpr engine::Vec2 kNoticePanel{900, 640};
constexpr engine::Vec2 kShopPanel{960, 1200};
constexpr engine::Vec2 kUpgradePanel{960, 900};

using G = GuiController;

// Pages that list the catalogues rebuild themselves on every visit.
template <class T>
void InitOnOpen(engine::GameObject& root) {
    if (T* page = root.GetComponent<T>()) {
        page->Init();
    } else {
        engine::Log::Warnf("{} has no component to initialise", root.name());
    }
}

const ScreenEntry kScreens[] = {
    // Pages, behind the bars. The menu buttons run along the bottom in this order.
    {.name = "EntwicklungsPanel",
     .title = "Upgrades",
     .hint = "Hire bees, speed up the hives and raise the honey price.",
     .body = DevelopmentPageBody,
     .open = [](G& g) { g.ShowEntwicklungsPanel(); },
     .slot = &G::EntwicklungsPanel,
     .page = G::Page::Entwicklung,
     .menu = {"EntwicklungButton", "Upgrades", "ui_upgrades"}},
    {.name = "BoosterPanel",
     .title = "Boosters",
     .hint = "Spend diamonds to warp time, call speed cars or cut prices.",
     .body = BoosterPageBody,
     .open = [](G& g) { g.ShowBoosterPanel(); },
     .slot = &G::BoosterPanel,
     .page = G::Page::Booster,
     .menu = {"BoosterButton", "Boosts", "ui_booster"}},
    {.name = "ReducerShopPage",
     .title = "Price Reducers",
     .hint = "Make research, pumps and bee stocks cheaper for good.",
     .body = ReducerShopPageBody,
     .open = [](G& g) { g.ShowReduceShopPage(); },
     .slot = &G::reducerShopPage,
     .page = G::Page::ReducerShop},
    {.name = "AdBoosterPage",
     .title = "Free Boosts",
     .hint = "Watch a short video for gold or diamonds.",
     .body = AdBoosterPageBody,
     .open = [](G& g) { g.ShowAdBoosterPage(); },
     .slot = &G::AdBoosterPage,
     .page = G::Page::AdBooster},
    {.name = "HoneyPumoPage",
     .title = "Honey Pumps",
     // Pumps lift the gauge's capacity and nothing else: no text may promise more income.
     .hint = "One pump per slot. Pumps raise the honey capacity the gauge shows, not your earnings.",
     .body = HoneyPumpPageBody,
     .open = [](G& g) { g.ShowHoneyPumpPanel(); },
     .slot = &G::HoneyPumpPage,
     .page = G::Page::HoneyPump,
     .opened = InitOnOpen<HoneyPumoPage>,
     .menu = {"HoneyPumpButton", "Pumps", "ui_pump"}},
    // Beside the pumps: the other half of what the farm can hold. Its field is closed with the
    // pages, but it is not one of the controller's page values.
    {.name = "BeeHousePage",
     .title = "Bee Stocks",
     .hint = "Every slot holds one stock. Bigger stocks house more bees.",
     .body = BeeHousePageBody,
     .open = [](G& g) { g.ShowBeeHousePage(); },
     .menu = {"BeeHouseButton", "Stocks", "ui_hive"}},
    {.name = "ProductPage",
     .title = "Honey Products",
     .hint = "Finer honey sells for more. Switching starts a new run.",
     .body = ProductPageBody,
     .open = [](G& g) { g.ShowUpgradeProductPage(); },
     .slot = &G::ProductPage,
     .page = G::Page::UpgradeProduct,
     .opened = InitOnOpen<ProductPage>,
     .menu = {"ProductButton", "Honey", "ui_products"}},
    // Named as its rows look it up to hide it after a level is taken.
    {.name = "Prestige_Page",
     .title = "Prestige",
     .hint = "Breed a nobler bee for a lasting bonus on all earnings.",
     .body = PrestigePageBody,
     .open = [](G& g) { g.ShowPrestigePage(); },
     .slot = &G::PrestigePage,
     .page = G::Page::Prestige,
     .opened = InitOnOpen<PrestigePage>,
     .menu = {"PrestigeButton", "Prestige", "ui_prestige"}},
    {.name = "SettingsPage",
     .title = "Statistics",
     .body = SettingsPageBody,
     .open = [](G& g) { g.ShowSettingsPage(); },
     .slot = &G::SettingsPage,
     .page = G::Page::Settings,
     .menu = {"SettingsButton", "Options", "ui_settings"}},
    {.name = "SilosPage",
     .title = "Honey Silos",
     .body = SiloPageBody,
     .open = [](G& g) { g.ShowSiloPage(); },
     .slot = &G::SiloPage,
     .page = G::Page::Silo},

    // Popups, above everything.
    // The player's settings, over the statistics page, whose button opens it; first of the
    // popups, so a report that arrives while it is open shows above it.
    {.name = "SettingsScreen",
     .kind = ScreenKind::PopUp,
     .title = "Settings",
     .body = SettingsScreenBody,
     .size = {960, 1400}},
    // Over the ladder pages, whose rows ask it before a step; it opens itself. Under the
    // reports, like the settings, so that one arriving while it waits shows above it.
    {.name = "StepConfirmPopUp",
     .kind = ScreenKind::PopUp,
     .title = "Start a new run?",
     .body = StepConfirmPopUpBody,
     .size = {940, 920}},
    {.name = "OfflinePopUp",
     .kind = ScreenKind::PopUp,
     .title = "Welcome back!",
     .body = OfflinePopUpBody,
     .open = [](G& g) { g.ShowOflineProgressionPopUp(0, 0); },
     .slot = &G::offlinePopUp,
     .size = {900, 1350},
     // It closes by collecting, which pays the offline money once more.
     .closeButton = false},
    {.name = "RewardPopUp",
     .kind = ScreenKind::PopUp,
     .title = "Bonus!",
     .body = RewardPopUpBody,
     .open = [](G& g) { g.ShowRewardPopUp(0); },
     .slot = &G::rewardPopUp,
     .size = kRewardPanel},
    {.name = "RewardDiamondPopUp",
     .kind = ScreenKind::PopUp,
     .title = "Thank you!",
     .body = RewardDiamondPopUpBody,
     .open = [](G& g) { g.ShowRewardDiamondPopUp(""); },
     .slot = &G::rewardDiamondPopUp,
     .size = kNoticePanel},
    {.name = "RewardDiamondBonusPopUp",
     .kind = ScreenKind::PopUp,
     .title = "Diamond Bonus",
     .body = RewardDiamondBonusPopUpBody,
     .open = [](G& g) { g.ShowRewardDiamondBonusPopUp(0); },
     .slot = &G::rewardDiamondBonusPopUp,
     .size = kNoticePanel},
    // Named as the offer rows look it up to close it after a purchase.
    {.name = "Buy_BeeStock_PopUp",
     .kind = ScreenKind::PopUp,
     .title = "Bigger Stocks",
     .body = BeeStockBuyPopUpBody,
     .open = [](G& g) { g.ShowBuyBeeStockPopUp(1); },
     .slot = &G::buyBeeStockPopUp,
     .size = kShopPanel},
    // Named as the offer rows look it up to hide it after a purchase.
    {.name = "Buy_HoneyPump_PopUp",
     .kind = ScreenKind::PopUp,
     .title = "Better Pumps",
     .body = BuyHoneyPumpPopUpBody,
     .open = [](G& g) { g.ShowBuyHoneyPumpPopUp({}); },
     .slot = &G::buyHoneyPumpPopUp,
     .size = kShopPanel},
    {.name = "HoneyUpgradePopUp",
     .kind = ScreenKind::PopUp,
     .title = "Next Honey",
     .body = HoneyUpgradePopUpBody,
     .open = [](G& g) { g.ShowHoneyUpgradePopUp(); },
     .slot = &G::honeyProductUpgradePopUp,
     .size = kUpgradePanel},
    {.name = "PrestigeUpgradePopUp",
     .kind = ScreenKind::PopUp,
     .title = "Next Prestige",
     .body = PrestigeUpgradePopUpBody,
     .open = [](G& g) { g.ShowPrestigeUpgradePopUp(); },
     .slot = &G::prestigeUpgradePopUp,
     .size = kUpgradePanel},
};

}  // namespace

std::span<const ScreenEntry> Screens() { return kScreens; }

bool OpenScreen(const ScreenEntry& e, GuiController& gui) {
    if (e.open) {
        e.open(gui);
    } else if (e.kind == ScreenKind::Page) {
        gui.ShowScreen(e.name);
    } else {
        return false;
    }
    return true;
}

}  // namespace game
