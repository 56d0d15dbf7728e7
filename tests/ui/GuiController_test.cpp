// The screen controller's rules: one page at a time, buy popups over the page, reward popups
// alone, Init after activation, and the start-up order that keeps the offline report open.
#include "ui/GuiController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Feedback.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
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

using engine::GameObject;
using engine::ObjectHandle;

// Records each Init: whether the root was active then, and the argument as text.
struct InitLog {
    // One entry per Init in call order, so a test can check both how often a screen was
    // initialised and with what.
    std::vector<std::pair<bool, std::string>> calls;
};

// Sits between the real screen class and its recorder. A lookup by the base type still finds the
// component, and the virtual Init then lands in the override, which records the call instead of
// running the real Init.
template <class Base>
struct Watched : Base {
    // Set by Root right after the component is added. Record uses it unchecked, so an Init before
    // that would dereference null.
    InitLog* log = nullptr;
    // Asks activeInHierarchy rather than activeSelf, so an Init that ran under an inactive parent
    // would be recorded as false too. The this-> is needed because gameObject comes from a base
    // that depends on the template parameter.
    void Record(std::string arg) { log->calls.emplace_back(this->gameObject().activeInHierarchy(), std::move(arg)); }
};
struct WatchedPumpPage : Watched<HoneyPumoPage> {
    void Init() override { Record(""); }
};
struct WatchedProductPage : Watched<ProductPage> {
    void Init() override { Record(""); }
};
struct WatchedPrestigePage : Watched<PrestigePage> {
    void Init() override { Record(""); }
};
struct WatchedStockPopUp : Watched<BeeStockBuyPopUp> {
    void Init(int n) override { Record(std::to_string(n)); }
};
struct WatchedPumpPopUp : Watched<BuyHoneyPumpPopUp> {
    // Both ids go into one text, slot first: slot 4 holding pump 2 is recorded as "4/2".
    void Init(HoneyPumpSlott s) override { Record(std::to_string(s.id) + "/" + std::to_string(s.honeyPumpId)); }
};
struct WatchedHoneyUpgrade : Watched<HoneyUpgradePopUp> {
    void Init() override { Record(""); }
};
struct WatchedPrestigeUpgrade : Watched<PrestigeUpgradePopUp> {
    void Init() override { Record(""); }
};

// Counts enables and disables of a page root.
struct EnableCounter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct ControllerFixture : ::testing::Test {
    // Declared before the scene because the platform hands the scene a pointer to it; members are
    // destroyed in reverse order, so it outlives the scene.
    engine::Feedback feedback;
    std::unique_ptr<engine::Scene> scene;
    GuiController* gui = nullptr;
    // The map's sorting by name is what makes the result of Open sorted.
    std::map<std::string, GameObject*> roots;
    // The recorders keep pointers to these entries. A std::map leaves its elements in place when
    // others are added, so the pointers stay valid while further roots are built.
    std::map<std::string, InitLog> logs;
    // Runs on the first frame before the controller's own components (a stand-in for the clock).
    std::function<void()> firstFrame;

    struct FirstFrame : engine::Component {
        // Points at the fixture's firstFrame instead of copying it, so a test can still assign the
        // function after SetUp has built the scene.
        std::function<void()>* fn = nullptr;
        void Start() override {
            // Most tests leave firstFrame empty, and calling an empty std::function would throw.
            if (fn && *fn) (*fn)();
        }
    };

    // A root under `field`, added to the controller as the assembly adds it: a page with its
    // value (and what runs once it is open), a popup with a field alone, a page with neither.
    template <class T>
    GameObject& Root(GameObject& canvas, const std::string& name, GuiController::Root field,
                     std::optional<GuiController::Page> page = {}, void (*opened)(GameObject&) = nullptr) {
        GameObject& o = canvas.AddChild(name);
        o.AddComponent<engine::RectTransform>().Stretch();
        // T is void for a root that needs no screen component. The inner check wires the log just
        // for types that have such a member, so the unwatched popups pass through the same helper.
        if constexpr (!std::is_same_v<T, void>) {
            auto& c = o.AddComponent<T>();
            if constexpr (requires { c.log; }) c.log = &logs[name];
        }
        o.AddComponent<EnableCounter>();
        // The fourth value marks a popup: true for a root with a field and no page value. SiloPage
        // has both and gives false, rewardPopUp has a field alone and gives true, ExtraPage has
        // neither and gives false.
        gui->AddScreen({name, o.handle(), field, field && !page, page, opened});
        roots[name] = &o;
        return o;
    }
    // Gives a page's Init the plain function pointer shape that AddScreen takes. T is the real
    // page class, and the virtual call reaches the recorder.
    template <class T>
    static void InitOn(GameObject& root) {
        root.GetComponent<T>()->Init();
    }

    void SetUp() override {
        engine::Platform platform;
        platform.feedback = &feedback;
        scene = std::make_unique<engine::Scene>(platform);
        // Created ahead of the Canvas so that its Start comes before those of the controller's
        // object; the offline report test depends on this order.
        scene->CreateObject("Managers").AddComponent<FirstFrame>().fn = &firstFrame;
        GameObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        gui = &canvas.AddComponent<GuiController>();
        engine::FeedbackEffect open;
        open.name = "pageOpen";
        gui->feedbackPageOpen = open;
        using G = GuiController;
        using P = GuiController::Page;
        // The order of these calls is checked: the initialization test expects PannelListe and
        // ModalListe to follow it, so moving a line here means changing the name arrays there.
        Root<void>(canvas, "EntwicklungsPanel", &G::EntwicklungsPanel, P::Entwicklung);
        Root<void>(canvas, "BoosterPanel", &G::BoosterPanel, P::Booster);
        Root<void>(canvas, "reducerShopPage", &G::reducerShopPage, P::ReducerShop);
        Root<void>(canvas, "AdBoosterPage", &G::AdBoosterPage, P::AdBooster);
        Root<WatchedPumpPage>(canvas, "HoneyPumpPage", &G::HoneyPumpPage, P::HoneyPump, InitOn<HoneyPumoPage>);
        Root<WatchedProductPage>(canvas, "ProductPage", &G::ProductPage, P::UpgradeProduct, InitOn<ProductPage>);
        Root<WatchedPrestigePage>(canvas, "PrestigePage", &G::PrestigePage, P::Prestige, InitOn<PrestigePage>);
        Root<void>(canvas, "SettingsPage", &G::SettingsPage, P::Settings);
        Root<void>(canvas, "SiloPage", &G::SiloPage, P::Silo);
        Root<OfflinePopUp>(canvas, "offlinePopUp", &G::offlinePopUp);
        Root<RewardPopUp>(canvas, "rewardPopUp", &G::rewardPopUp);
        Root<RewardDiamondPopUp>(canvas, "rewardDiamondPopUp", &G::rewardDiamondPopUp);
        Root<WatchedStockPopUp>(canvas, "buyBeeStockPopUp", &G::buyBeeStockPopUp);
        Root<WatchedPumpPopUp>(canvas, "buyHoneyPumpPopUp", &G::buyHoneyPumpPopUp);
        Root<RewardDiamondBonusPopUp>(canvas, "rewardDiamondBonusPopUp", &G::rewardDiamondBonusPopUp);
        Root<WatchedHoneyUpgrade>(canvas, "honeyProductUpgradePopUp", &G::honeyProductUpgradePopUp);
        Root<WatchedPrestigeUpgrade>(canvas, "prestigeUpgradePopUp", &G::prestigeUpgradePopUp);
        // A page the design gives neither a field nor a value.
        Root<void>(canvas, "ExtraPage", nullptr);
        // Something that is always there, to check it is never touched.
        canvas.AddChild("TopPannelUi").AddComponent<engine::RectTransform>();
    }
    // Kept apart from SetUp so that a test can set firstFrame or clear a controller field before
    // anything starts. The single frame lets the Start methods run.
    void Begin() {
        scene->Begin();
        scene->Frame(0.016f);
    }
    void TearDown() override {
        // The scene has to go first: its components may hold event subscriptions until they are
        // destroyed, and the check below is for subscriptions left behind after that.
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    // Names of the active roots, sorted.
    std::vector<std::string> Open() const {
        std::vector<std::string> out;
        for (auto& [name, o] : roots) {
            if (o->activeSelf()) out.push_back(name);
        }
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(ControllerFixture, InitializationListsAndClosesEverything) {
    Begin();
    // The roots are built active, so an empty list here shows that start-up closed them, including
    // ExtraPage, which is in neither list.
    EXPECT_EQ(Open(), Names{});
    // Asserted rather than expected, because the loops below index both lists up to these sizes.
    ASSERT_EQ(gui->PannelListe.size(), 9u);
    ASSERT_EQ(gui->ModalListe.size(), 8u);
    // In the order they were added.
    const char* pages[] = {"EntwicklungsPanel", "BoosterPanel", "reducerShopPage", "AdBoosterPage", "HoneyPumpPage",
                           "ProductPage", "PrestigePage", "SettingsPage", "SiloPage"};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(gui->PannelListe[i].Get()->name(), pages[i]);
    const char* modals[] = {"offlinePopUp", "rewardPopUp", "rewardDiamondPopUp", "buyBeeStockPopUp", "buyHoneyPumpPopUp",
                            "rewardDiamondBonusPopUp", "honeyProductUpgradePopUp", "prestigeUpgradePopUp"};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gui->ModalListe[i].Get()->name(), modals[i]);
    EXPECT_TRUE(scene->Find("TopPannelUi"));
    EXPECT_EQ(GuiController::Find(*scene), gui);
}

TEST_F(ControllerFixture, EachPageOperationShowsOnlyItsPage) {
    Begin();
    struct Row {
        void (*op)(GuiController&);
        Names open;
    };
    // The last row expects no open page at all: that operation closes what is open, yet still
    // plays the page feedback once like the others.
    const Row rows[] = {
        {[](GuiController& g) { g.ShowEntwicklungsPanel(); }, {"EntwicklungsPanel"}},
        {[](GuiController& g) { g.ShowBoosterPanel(); }, {"BoosterPanel"}},
        {[](GuiController& g) { g.ShowReduceShopPage(); }, {"reducerShopPage"}},
        {[](GuiController& g) { g.ShowHoneyPumpPanel(); }, {"HoneyPumpPage"}},
        {[](GuiController& g) { g.ShowUpgradeProductPage(); }, {"ProductPage"}},
        {[](GuiController& g) { g.ShowPrestigePage(); }, {"PrestigePage"}},
        {[](GuiController& g) { g.ShowAdBoosterPage(); }, {"AdBoosterPage"}},
        {[](GuiController& g) { g.ShowSettingsPage(); }, {"SettingsPage"}},
        {[](GuiController& g) { g.ShowSiloPage(); }, {"SiloPage"}},
        {[](GuiController& g) { g.ShowBegrenzerPanel(); }, {}},
    };
    // Each row opens over a buy popup on top of the previous page.
    gui->ShowSiloPage();
    for (const Row& r : rows) {
        gui->ShowBuyBeeStockPopUp(1);
        // Read after the popup has opened, so the difference of one belongs to the page operation
        // alone.
        const size_t before = feedback.playCount();
        r.op(*gui);
        EXPECT_EQ(Open(), r.open);
        EXPECT_EQ(feedback.playCount(), before + 1);
        EXPECT_EQ(feedback.lastPlayed(), "pageOpen");
    }
}

TEST_F(ControllerFixture, APageWithoutAValueOpensByNameAndClosesWithThePages) {
    Begin();
    EXPECT_EQ(gui->PannelListe.size(), 9u);  // the design's pages only
    gui->ShowBuyBeeStockPopUp(1);
    const size_t before = feedback.playCount();
    gui->ShowScreen("ExtraPage");
    EXPECT_EQ(Open(), Names{"ExtraPage"});
    EXPECT_EQ(feedback.playCount(), before + 1);
    gui->ShowBuyBeeStockPopUp(1);
    // Capitals sort before lower case, which puts ExtraPage ahead of buyBeeStockPopUp.
    EXPECT_EQ(Open(), (Names{"ExtraPage", "buyBeeStockPopUp"}));
    // ExtraPage is not in PannelListe, so this shows that closing the pages does not depend on
    // that list alone.
    gui->ShowSiloPage();
    EXPECT_EQ(Open(), Names{"SiloPage"});
    engine::Log::StartCapture();
    gui->ShowScreen("NoSuchPage");
    EXPECT_TRUE(engine::Log::CapturedContains("no page named NoSuchPage"));
    engine::Log::StopCapture();
}

TEST_F(ControllerFixture, PagesWithContentAreInitialisedAfterTheyBecomeVisibleEveryTime) {
    Begin();
    gui->ShowHoneyPumpPanel();
    gui->ShowHoneyPumpPanel();
    gui->ShowUpgradeProductPage();
    gui->ShowPrestigePage();
    ASSERT_EQ(logs["HoneyPumpPage"].calls.size(), 2u);
    // The pump page was requested twice in a row and must have two entries: asking for a page that
    // is already open still runs its Init again.
    for (auto& [name, count] : std::map<std::string, size_t>{{"HoneyPumpPage", 2}, {"ProductPage", 1}, {"PrestigePage", 1}}) {
        ASSERT_EQ(logs[name].calls.size(), count) << name;
        for (auto& call : logs[name].calls) EXPECT_TRUE(call.first) << name;
    }
}

TEST_F(ControllerFixture, RequestingTheOpenPageAgainRunsItsEnableOnceMore) {
    Begin();
    auto* counter = roots["SettingsPage"]->GetComponent<EnableCounter>();
    gui->ShowSettingsPage();
    gui->ShowSettingsPage();
    // The first request enables the page; the second closes it with the other pages and opens it
    // again, giving two enables and one disable. These totals also leave no room for an enable or
    // disable during start-up.
    EXPECT_EQ(counter->enables, 2);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_EQ(Open(), Names{"SettingsPage"});
}

TEST_F(ControllerFixture, BuyPopUpsOpenOverThePage) {
    Begin();
    gui->ShowHoneyPumpPanel();
    gui->ShowBuyHoneyPumpPopUp(HoneyPumpSlott{2, 1});
    EXPECT_EQ(Open(), (Names{"HoneyPumpPage", "buyHoneyPumpPopUp"}));
    gui->ShowHoneyUpgradePopUp();  // replaces the other modal, keeps the page
    EXPECT_EQ(Open(), (Names{"HoneyPumpPage", "honeyProductUpgradePopUp"}));
    gui->ShowBuyBeeStockPopUp(3);
    gui->ShowPrestigeUpgradePopUp();
    EXPECT_EQ(Open(), (Names{"HoneyPumpPage", "prestigeUpgradePopUp"}));
    const size_t played = feedback.playCount();
    gui->ShowBuyBeeStockPopUp(3);
    EXPECT_EQ(feedback.playCount(), played);  // only pages play the page feedback
}

TEST_F(ControllerFixture, RewardPopUpsAppearAlone) {
    Begin();
    struct Row {
        std::function<void()> open;
        const char* name;
    };
    const Row rows[] = {
        {[&] { gui->ShowOflineProgressionPopUp(10, 2); }, "offlinePopUp"},
        {[&] { gui->ShowRewardPopUp(50); }, "rewardPopUp"},
        {[&] { gui->ShowRewardDiamondPopUp("AdsDiamond5"); }, "rewardDiamondPopUp"},
        {[&] { gui->ShowRewardDiamondBonusPopUp(7); }, "rewardDiamondBonusPopUp"},
    };
    // Each round starts with a page and a buy popup open, so a reward popup that closed just one
    // of the two kinds would leave a second name in the list.
    for (const Row& r : rows) {
        gui->ShowBoosterPanel();
        gui->ShowBuyBeeStockPopUp(0);
        r.open();
        EXPECT_EQ(Open(), Names{r.name});
    }
}

TEST_F(ControllerFixture, PopUpsGetTheirArgumentsAfterActivationEachTime) {
    Begin();
    gui->ShowBuyHoneyPumpPopUp(HoneyPumpSlott{1, 0});
    gui->ShowBuyHoneyPumpPopUp(HoneyPumpSlott{4, 2});
    gui->ShowBuyBeeStockPopUp(2);
    gui->ShowHoneyUpgradePopUp();
    gui->ShowPrestigeUpgradePopUp();
    using Calls = std::vector<std::pair<bool, std::string>>;
    // The popup was not closed between the two calls, so the second entry shows that an open popup
    // still receives its new slot.
    EXPECT_EQ(logs["buyHoneyPumpPopUp"].calls, (Calls{{true, "1/0"}, {true, "4/2"}}));
    EXPECT_EQ(logs["buyBeeStockPopUp"].calls, (Calls{{true, "2"}}));
    EXPECT_EQ(logs["honeyProductUpgradePopUp"].calls, (Calls{{true, ""}}));
    EXPECT_EQ(logs["prestigeUpgradePopUp"].calls, (Calls{{true, ""}}));
    gui->ShowRewardPopUp(10);
    gui->ShowRewardPopUp(1234.56);
    // This popup is not a recorder, so its real Init ran and its field is read instead. The second
    // amount replaces the first: 1234.56, not 1244.56.
    EXPECT_EQ(roots["rewardPopUp"]->GetComponent<RewardPopUp>()->money, 1234.56);
}

TEST_F(ControllerFixture, OfflineReportOpenedOnTheFirstFrameStaysOpen) {
    // Must be assigned before Begin, whose frame runs the Start that calls it. The report
    // therefore opens while the controller is still starting, when its closing of all screens
    // could shut it again.
    firstFrame = [&] { gui->ShowOflineProgressionPopUp(72000, 300); };
    Begin();
    // A further frame, so that a closing delayed past the first one would show up as well.
    scene->Frame(0.016f);
    EXPECT_EQ(Open(), Names{"offlinePopUp"});
    EXPECT_EQ(roots["offlinePopUp"]->GetComponent<OfflinePopUp>()->money, 72000);
}

TEST_F(ControllerFixture, MissingRootsAreLoggedNotFatal) {
    // Both fields are emptied before Begin, so start-up does not close these two roots. They keep
    // the active state they were built with, which is why the last check finds them open.
    gui->SiloPage = {};
    gui->offlinePopUp = {};
    Begin();
    // Started after Begin, so the message looked for below has to come from the Show calls and not
    // from start-up.
    engine::Log::StartCapture();
    gui->ShowSiloPage();
    gui->ShowOflineProgressionPopUp(1, 1);
    EXPECT_TRUE(engine::Log::CapturedContains("offlinePopUp is not in the scene"));
    engine::Log::StopCapture();
    // Never wired, so never touched; everything the controller knows is closed.
    EXPECT_EQ(Open(), (Names{"SiloPage", "offlinePopUp"}));
}

}  // namespace
