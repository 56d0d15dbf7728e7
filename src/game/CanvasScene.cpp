#include "game/CanvasScene.h"

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "ui/BeeStockBuyPopUp.h"
#include "ui/BottomMenu.h"
#include "ui/BuyHoneyPumpPopUp.h"
#include "ui/GuiController.h"
#include "ui/HoneyPumoPage.h"
#include "ui/HoneyUpgradePopUp.h"
#include "game/AdBoosterPage.h"
#include "game/DevelopmentPage.h"
#include "game/UiBuild.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardedAdsButton.h"
#include "ui/PopUpPage.h"
#include "ui/PopUpPanel.h"
#include "ui/PrestigePage.h"
#include "ui/PrestigeUpgradePopUp.h"
#include "ui/ProductPage.h"
#include "ui/ReducerShopPage.h"
#include "ui/RewardDiamondBonusPopUp.h"
#include "ui/RewardDiamondPopUp.h"
#include "ui/RewardPopUp.h"
#include "ui/ScreenTransition.h"
#include "ui/SettingsPage.h"
#include "ui/SilosPage.h"
#include "ui/TopPannelUi.h"
#include "ui/UiManager.h"
#include "ui/UiPage.h"
#include "ui/timer.h"

namespace game {

namespace {

using namespace engine;

using namespace ui;

constexpr float kPageFade = 0.35f;    // a phone page should not take the default second
constexpr float kPopUpStays = 1e6f;   // popups wait for the player; their exit timer never fires

Button& MakeButton(GameObject& o, Color c, std::string label, float fontSize, std::function<void()> onClick) {
    Fill(o, c, std::min(o.rect()->sizeDelta.y * 0.5f, 44.f));
    auto& b = o.AddComponent<Button>();
    if (!label.empty()) ButtonLabel(o, Translate(o.scene(), label), fontSize);
    b.onClick.Subscribe(&b, std::move(onClick));
    return b;
}

// The title strip across the top of a page or popup panel, with its close control.
void Header(GameObject& panel, const std::string& title, float width, std::function<void()> onClose) {
    GameObject& strip = Box(panel, "Header", {0, 0}, {width, 130});
    Fill(strip, colors::honey, 48);
    WriteTerm(Box(panel, "TitleTxt", {40, 18}, {width - 200, 96}), title, 60, colors::ink, TextAlign::Left, true);
    if (onClose) {
        GameObject& close = Box(panel, "CloseButton", {width - 120, 20}, {90, 90});
        MakeButton(close, Color{1, 1, 1, 0}, "", 40, std::move(onClose));
        Icon(close, "Icon", "ui_close", {0, 0}, 90);
    }
}

struct PageParts {
    GameObject* root = nullptr;
    UiPage* page = nullptr;
};

// A page between the top bar and the bottom menu. The page's own panel grows as it fades in.
PageParts Page(GameObject& canvas, const std::string& name, const std::string& title, const std::string& hint) {
    GameObject& root = Node(canvas, name);
    root.rect()->Stretch(28, 300, 28, 250);
    Fill(root, colors::cream, 48);
    auto& group = root.AddComponent<CanvasGroup>();
    auto& page = root.AddComponent<UiPage>();
    page.fadeInTime = kPageFade;
    page.canvasGroup = &group;
    page.Panel = root.handle();
    page.inEase = Ease::OutBack;
    page.outEase = Ease::InQuad;
    const float width = kCanvasWidth - 56;
    auto* transition = &root.AddComponent<ScreenTransition>();
    Header(root, title, width, [transition] { transition->Close(); });
    if (!hint.empty()) {
        GameObject& h = Box(root, "HintTxt", {40, 150}, {width - 80, 80});
        auto& t = WriteTerm(h, hint, 36, colors::inkSoft, TextAlign::Left);
        t.wrap = true;
    }
    return {&root, &page};
}

// The list area of a page that fills itself from the catalogues.
GameObject& ListArea(GameObject& page, float top) {
    return ScrollList(page, "ScrollView", {.left = 24, .top = top, .right = 24, .bottom = 30, .paddingTop = 10, .paddingBottom = 10});
}

// A page whose component fills the list under its hint from the catalogues.
template <typename PageT>
ObjectHandle ListPage(GameObject& canvas, const std::string& name, const std::string& title, const std::string& hint) {
    auto parts = Page(canvas, name, title, hint);
    parts.root->AddComponent<PageT>();
    ListArea(*parts.root, 250);
    return parts.root->handle();
}

struct PopUpParts {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    ScreenTransition* transition = nullptr;
};

// A modal over a dimmed screen; its panel springs in once the dimming has faded in.
PopUpParts PopUp(GameObject& canvas, const std::string& name, const std::string& title, Vec2 size, bool closeButton) {
    GameObject& root = Node(canvas, name);
    root.rect()->Stretch();
    auto& background = Fill(root, colors::dim);
    auto& group = root.AddComponent<CanvasGroup>();
    auto& page = root.AddComponent<PopUpPage>();
    GameObject& panel = Node(root, "Panel");
    panel.rect()->Place({0.5f, 0.5f}, {0, 40}, size);
    Fill(panel, colors::cream, 56);
    auto& spring = panel.AddComponent<UiSystem::PopUpPanel>();
    spring._transform = panel.handle();
    spring._appearTime = kPopUpStays;
    page._background = &background;
    page._canvasGroup = &group;
    page._panel = &spring;
    auto* transition = &root.AddComponent<ScreenTransition>();
    Header(panel, title, size.x, closeButton ? std::function<void()>([transition] { transition->Close(); }) : nullptr);
    return {&root, &panel, transition};
}

// An amount row inside a popup: a picture and a big number.
Text& AmountRow(GameObject& panel, const std::string& field, const std::string& sprite, float top, float width) {
    GameObject& chip = Box(panel, field + "Chip", {60, top}, {width - 120, 130});
    Fill(chip, colors::creamDeep, 40);
    Icon(chip, "Icon", sprite, {24, 15}, 100);
    GameObject& value = Box(panel, field, {200, top + 10}, {width - 280, 110});
    return WriteTerm(value, "0", 64, colors::ink, TextAlign::Left, true);
}

void BuildTopBar(GameObject& canvas, GameContext& context) {
    GameObject& bar = Node(canvas, "TopPannelUi");
    bar.rect()->Place({0, 0}, {20, 24}, {kCanvasWidth - 40, 250}, {0, 0});
    Fill(bar, colors::barBrown, 44);
    auto& top = bar.AddComponent<TopPannelUi>();
    top._gameData = &context.gameData;
    top._productData = &context.productData;
    top._prestigeData = &context.prestigeData;

    auto chip = [&](const char* name, Vec2 at, Vec2 size) { Fill(Box(bar, name, at, size), colors::chip, 30); };
    chip("MoneyChip", {16, 16}, {560, 126});
    chip("BeesChip", {16, 152}, {560, 82});
    chip("DiamondChip", {588, 16}, {218, 126});
    chip("PiggyChip", {818, 16}, {206, 126});
    chip("HoneyChip", {588, 152}, {436, 82});

    Icon(bar, "MoneyIcon", "ui_coin", {30, 30}, 96);
    top.MoneyTxt = &WriteTerm(Box(bar, "MoneyTxt", {140, 22}, {430, 70}), "0.00", 58, colors::white, TextAlign::Left, true);
    top.MoneyPerSecondTxt = &WriteTerm(Box(bar, "MoneyPerSecondTxt", {140, 90}, {430, 44}), "0.00/s.", 34, colors::creamDeep, TextAlign::Left);

    auto& bee = Icon(bar, "BeeImage", "ui_bee", {34, 158}, 70);
    top.BeeImage = &bee;
    top.EmployeesTxt = &WriteTerm(Box(bar, "EmployeesTxt", {120, 158}, {300, 70}), "0", 46, colors::white, TextAlign::Left, true);
    WriteTerm(Box(bar, "BeesLbl", {400, 158}, {160, 70}), "bees", 32, colors::creamDeep, TextAlign::Right);

    Icon(bar, "DiamondIcon", "ui_diamond", {600, 28}, 64);
    top.DiamantenTxt = &WriteTerm(Box(bar, "DiamantenTxt", {600, 92}, {194, 46}), "0.00", 36, colors::white, TextAlign::Center, true);
    WriteTerm(Box(bar, "DiamondLbl", {670, 28}, {130, 64}), "gems", 28, colors::creamDeep, TextAlign::Center);
    Icon(bar, "PiggyIcon", "ui_piggy_bank", {830, 28}, 64);
    top.DiamonPiggyBank = &WriteTerm(Box(bar, "DiamonPiggyBank", {826, 92}, {190, 46}), "0.00", 36, colors::white, TextAlign::Center, true);
    WriteTerm(Box(bar, "PiggyLbl", {898, 28}, {120, 64}), "bank", 28, colors::creamDeep, TextAlign::Center);

    auto& product = Icon(bar, "HoneyproductImage", "ui_products", {600, 158}, 70);
    top.HoneyproductImage = &product;
    top.MineralsPerMinuteTxt = &WriteTerm(Box(bar, "MineralsPerMinuteTxt", {680, 158}, {230, 70}), "0.00", 40, colors::white, TextAlign::Left, true);
    WriteTerm(Box(bar, "HoneyLbl", {900, 158}, {116, 70}), "/min", 30, colors::creamDeep, TextAlign::Left);
}

void BuildBottomMenu(GameObject& canvas, GuiController& gui) {
    GameObject& menu = Node(canvas, "BottomMenu");
    menu.rect()->Place({0, 1}, {0, 0}, {kCanvasWidth, 230}, {0, 1});
    Fill(menu, colors::menu, 0);
    GameObject& edge = Box(menu, "Edge", {0, 0}, {kCanvasWidth, 10});
    Fill(edge, colors::amber);
    menu.AddComponent<BottomMenu>()._guiController = &gui;
    struct Entry {
        const char* name;
        const char* label;
        const char* sprite;
        void (*open)(GuiController&);
    };
    const Entry entries[] = {
        {"EntwicklungButton", "Upgrades", "ui_upgrades", [](GuiController& c) { c.ShowEntwicklungsPanel(); }},
        {"BoosterButton", "Boosts", "ui_booster", [](GuiController& c) { c.ShowBoosterPanel(); }},
        {"HoneyPumpButton", "Pumps", "ui_pump", [](GuiController& c) { c.ShowHoneyPumpPanel(); }},
        {"ProductButton", "Honey", "ui_products", [](GuiController& c) { c.ShowUpgradeProductPage(); }},
        {"PrestigeButton", "Prestige", "ui_prestige", [](GuiController& c) { c.ShowPrestigePage(); }},
        {"SettingsButton", "Stats", "ui_settings", [](GuiController& c) { c.ShowSettingsPage(); }},
    };
    const float w = kCanvasWidth / 6;
    for (size_t i = 0; i < 6; ++i) {
        const Entry& e = entries[i];
        GameObject& b = Box(menu, e.name, {w * static_cast<float>(i) + 8, 26}, {w - 16, 190});
        GuiController* g = &gui;
        auto open = e.open;
        MakeButton(b, colors::honey, "", 30, [g, open] { open(*g); });
        Icon(b, "Icon", e.sprite, {(w - 16 - 104) / 2, 14}, 104);
        WriteTerm(Box(b, "Label", {0, 124}, {w - 16, 56}), e.label, 28, colors::ink, TextAlign::Center, true);
    }
}

// Row of a statistic on the settings page: its name on the left, the field's text on the right.
Ref<Text> StatRow(GameObject& page, const std::string& field, const std::string& label, float top, float width) {
    GameObject& row = Box(page, field + "Row", {40, top}, {width - 80, 110});
    Fill(row, colors::creamDeep, 30);
    WriteTerm(Box(page, field + "Lbl", {70, top}, {520, 110}), label, 38, colors::inkSoft, TextAlign::Left);
    return &WriteTerm(Box(page, field, {560, top}, {width - 640, 110}), "-", 44, colors::ink, TextAlign::Right, true);
}

void BuildPages(Scene& scene, GameObject& canvas, GameContext& context, GuiController& gui, timer& clock) {
    const float width = kCanvasWidth - 56;

    auto develop = Page(canvas, "EntwicklungsPanel", "Upgrades", "Hire bees, speed up the hives and raise the honey price.");
    BuildDevelopmentPage(scene, context, ListArea(*develop.root, 250));
    gui.EntwicklungsPanel = develop.root->handle();

    auto booster = Page(canvas, "BoosterPanel", "Boosters", "Spend diamonds to warp time, call speed cars or cut prices.");
    GuiController* g = &gui;
    GameObject& toReducers = Box(*booster.root, "ReducerShopButton", {60, 260}, {width - 120, 150});
    MakeButton(toReducers, colors::amber, "Price reducers", 46, [g] { g->ShowReduceShopPage(); });
    GameObject& toAds = Box(*booster.root, "AdBoosterButton", {60, 440}, {width - 120, 150});
    MakeButton(toAds, colors::green, "Free boosts", 46, [g] { g->ShowAdBoosterPage(); });
    booster.page->items = {toReducers.handle(), toAds.handle()};
    ListArea(*booster.root, 620);
    gui.BoosterPanel = booster.root->handle();

    gui.reducerShopPage = ListPage<ReducerShopPage>(canvas, "ReducerShopPage", "Price Reducers", "Make research, pumps and bee stocks cheaper for good.");

    auto ads = Page(canvas, "AdBoosterPage", "Free Boosts", "Watch a short video for gold or diamonds.");
    BuildAdBoosterPage(scene, context, ListArea(*ads.root, 250));
    gui.AdBoosterPage = ads.root->handle();

    gui.HoneyPumpPage = ListPage<HoneyPumoPage>(canvas, "HoneyPumoPage", "Honey Pumps", "Every slot holds one pump. Better pumps move more honey.");
    gui.ProductPage = ListPage<ProductPage>(canvas, "ProductPage", "Honey Products", "Finer honey sells for more. Switching starts a new run.");
    gui.PrestigePage = ListPage<PrestigePage>(canvas, "PrestigePage", "Prestige", "Breed a nobler bee for a lasting bonus on all earnings.");

    auto settings = Page(canvas, "SettingsPage", "Statistics", "");
    auto& stats = settings.root->AddComponent<SettingsPage>();
    stats._gameData = &context.gameData;
    float top = 170;
    const std::pair<Ref<Text>*, std::pair<const char*, const char*>> rows[] = {
        {&stats.bees, {"bees", "Bees"}},
        {&stats.HoneyPerMinute, {"HoneyPerMinute", "Honey per minute"}},
        {&stats.BeesPerMinute, {"BeesPerMinute", "Bees per minute"}},
        {&stats.GoldPerMinute, {"GoldPerMinute", "Gold per minute"}},
        {&stats.GoldPerProduct, {"GoldPerProduct", "Gold with this honey"}},
        {&stats.GoldAllTimes, {"GoldAllTimes", "Gold of all time"}},
    };
    for (auto& [field, names] : rows) {
        *field = StatRow(*settings.root, names.first, names.second, top, width);
        top += 130;
    }
    clock.TimerText = StatRow(*settings.root, "PlayTime", "Play time", top, width);
    gui.SettingsPage = settings.root->handle();

    auto silos = Page(canvas, "SilosPage", "Honey Silos", "");
    auto& silo = silos.root->AddComponent<SilosPage>();
    silo.gameData = &context.gameData;
    Icon(*silos.root, "SiloIcon", "ui_silo", {(width - 260) / 2, 170}, 260);
    silo.lbl_SilosAktuel = &WriteTerm(Box(*silos.root, "lbl_SilosAktuel", {40, 450}, {width - 80, 120}), "1", 96, colors::ink, TextAlign::Center, true);
    WriteTerm(Box(*silos.root, "SilosLbl", {40, 560}, {width - 80, 60}), "silos on the farm", 40, colors::inkSoft);
    GameObject& earnRow = Box(*silos.root, "EarningsRow", {60, 660}, {width - 120, 200});
    Fill(earnRow, colors::creamDeep, 40);
    Icon(earnRow, "Icon", "ui_clock", {30, 40}, 120);
    silo.lbl_earnings = &WriteTerm(Box(*silos.root, "lbl_earnings", {230, 680}, {160, 160}), "2", 96, colors::ink, TextAlign::Center, true);
    WriteTerm(Box(*silos.root, "EarningsLbl", {410, 680}, {width - 500, 160}), "hours of honey kept while you are away", 36, colors::inkSoft, TextAlign::Left).wrap = true;
    auto& max = WriteTerm(Box(*silos.root, "lbl_silosMax", {40, 900}, {width - 80, 120}), "Each silo keeps two more hours of offline earnings.", 36, colors::inkSoft);
    max.wrap = true;
    silo.lbl_silosMax = &max;
    silos.page->items = {earnRow.handle()};
    gui.SiloPage = silos.root->handle();
}

Button& WideButton(GameObject& panel, const std::string& name, const std::string& label, Color c, float top, float width, std::function<void()> onClick) {
    GameObject& b = Box(panel, name, {90, top}, {width - 180, 140});
    return MakeButton(b, c, label, 52, std::move(onClick));
}

// The collect button of a reward popup: it pays out, then closes the popup.
template <typename RewardPopUpT>
void CollectAndCloseButton(GameObject& panel, RewardPopUpT& popUp, ScreenTransition* transition, float top, float width) {
    RewardPopUpT* p = &popUp;
    WideButton(panel, "CollectButton", "Collect", colors::green, top, width, [p, transition] {
        p->Collect();
        transition->Close();
    });
}

void BuildPopUps(Scene& scene, GameObject& canvas, GameContext& context, GuiController& gui) {
    GameData* data = &context.gameData;
    const float w = 900;

    {
        auto p = PopUp(canvas, "OfflinePopUp", "Welcome back!", {w, 1020}, false);
        auto& c = p.root->AddComponent<OfflinePopUp>();
        c.gameData = data;
        c.feedbacks = engine::FeedbackEffect{.name = "offlineReport", .sound = "reward"};
        WriteTerm(Box(*p.panel, "InfoTxt", {60, 160}, {w - 120, 90}), "While you were away your bees made", 38, colors::inkSoft).wrap = true;
        c.Money = &AmountRow(*p.panel, "Money", "ui_coin", 270, w);
        c.Employee = &AmountRow(*p.panel, "Employee", "ui_bee", 420, w);
        OfflinePopUp* popUp = &c;
        WideButton(*p.panel, "CollectButton", "Collect", colors::green, 620, w, [popUp] { popUp->Collect(); });
        // Below the plain collect: watch a video for five times the amount.
        if (RewardedAdsButton* five = AddFiveTimesButton(scene, context, c, *p.panel)) {
            five->gameObject().rect()->Place({0.5f, 0}, {0, 800}, {w - 180, 140}, {0.5f, 0});
        }
        gui.offlinePopUp = p.root->handle();
    }
    {
        auto p = PopUp(canvas, "RewardPopUp", "Bonus!", {w, 720}, true);
        auto& c = p.root->AddComponent<RewardPopUp>();
        c.gameData = data;
        c.feedback = engine::FeedbackEffect{.name = "collectGold", .sound = "coin"};
        Icon(*p.panel, "GiftIcon", "ui_gift", {(w - 140) / 2, 150}, 140);
        c.Money = &AmountRow(*p.panel, "Money", "ui_coin", 310, w);
        CollectAndCloseButton(*p.panel, c, p.transition, 520, w);
        gui.rewardPopUp = p.root->handle();
    }
    {
        auto p = PopUp(canvas, "RewardDiamondPopUp", "Thank you!", {w, 640}, true);
        auto& c = p.root->AddComponent<RewardDiamondPopUp>();
        c.gameData = data;
        WriteTerm(Box(*p.panel, "InfoTxt", {60, 160}, {w - 120, 80}), "Your diamonds have arrived", 40, colors::inkSoft);
        c.Money = &AmountRow(*p.panel, "Money", "ui_diamond", 260, w);
        ScreenTransition* t = p.transition;
        WideButton(*p.panel, "OkButton", "Great", colors::green, 450, w, [t] { t->Close(); });
        gui.rewardDiamondPopUp = p.root->handle();
    }
    {
        auto p = PopUp(canvas, "RewardDiamondBonusPopUp", "Diamond Bonus", {w, 640}, true);
        auto& c = p.root->AddComponent<RewardDiamondBonusPopUp>();
        c.gameData = data;
        c.feedback = engine::FeedbackEffect{.name = "collectDiamonds", .sound = "chime"};
        WriteTerm(Box(*p.panel, "InfoTxt", {60, 160}, {w - 120, 80}), "A little sparkle for your farm", 40, colors::inkSoft);
        c.Money = &AmountRow(*p.panel, "Money", "ui_diamond", 260, w);
        CollectAndCloseButton(*p.panel, c, p.transition, 450, w);
        gui.rewardDiamondBonusPopUp = p.root->handle();
    }
    // The purchase popups fill their lists themselves; here they get their frame.
    auto listPopUp = [&](const char* name, const char* title, float height) -> GameObject& {
        auto p = PopUp(canvas, name, title, {w + 60, height}, true);
        ScrollList(*p.panel, "ScrollView", {.left = 30, .top = 150, .right = 30, .bottom = 40});
        return *p.root;
    };
    {
        GameObject& r = listPopUp("BeeStockBuyPopUp", "Bee Stocks", 1200);
        r.AddComponent<BeeStockBuyPopUp>();
        gui.buyBeeStockPopUp = r.handle();
    }
    {
        GameObject& r = listPopUp("BuyHoneyPumpPopUp", "Honey Pumps", 1200);
        r.AddComponent<BuyHoneyPumpPopUp>();
        gui.buyHoneyPumpPopUp = r.handle();
    }
    {
        GameObject& r = listPopUp("HoneyUpgradePopUp", "Next Honey", 900);
        r.AddComponent<HoneyUpgradePopUp>();
        gui.honeyProductUpgradePopUp = r.handle();
    }
    {
        GameObject& r = listPopUp("PrestigeUpgradePopUp", "Next Prestige", 900);
        r.AddComponent<PrestigeUpgradePopUp>();
        gui.prestigeUpgradePopUp = r.handle();
    }
}

}  // namespace

void BuildCanvas(engine::Scene& scene, GameContext& context, engine::GameObject& canvas) {
    // In a running scene every AddComponent would wake at once, before its references are set:
    // build the subtree inactive and let it wake as a whole.
    const bool wasActive = canvas.activeSelf();
    if (scene.begun()) canvas.SetActive(false);
    if (!canvas.rect()) canvas.AddComponent<RectTransform>();
    if (!canvas.GetComponent<Canvas>()) canvas.AddComponent<Canvas>();

    auto& gui = canvas.AddComponent<GuiController>();
    gui.feedbackPageOpen = engine::FeedbackEffect{.name = "pageOpen", .sound = "click"};

    auto& manager = Node(canvas, "UiManager").AddComponent<UiManager>();
    manager.OnPageOpenFeadBack = engine::FeedbackEffect{.name = "pageFadeIn", .sound = "open"};
    manager.OnPageCloseFeadBack = engine::FeedbackEffect{.name = "pageFadeOut", .sound = "close"};

    // Counts while the game runs; the statistics page shows it.
    auto& clock = Node(canvas, "timer").AddComponent<timer>();

    // The ad glue first: the video buttons built below hand it their units to preload.
    BuildAds(scene, context);

    // Drawing order is tree order: the production button on the farm, the pages over it, the
    // bars above them, popups above everything.
    BuildProduceButton(scene, context, canvas);
    BuildPages(scene, canvas, context, gui, clock);
    BuildBottomMenu(canvas, gui);
    BuildTopBar(canvas, context);
    BuildPopUps(scene, canvas, context, gui);

    // The clock reports offline gains to the controller.
    if (GameObject* o = scene.Find("GameManager")) {
        if (auto* gm = o->GetComponent<GameManager>(); gm && !gm->guiController) gm->guiController = &gui;
    }
    if (scene.begun()) canvas.SetActive(wasActive);
}

}  // namespace game
