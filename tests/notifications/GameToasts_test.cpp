// The toasts in the assembled game: each alert kind shows its own row, and its button, tapped
// like a player would, opens its screen; a kind is not posted twice while its toast is up; the
// stack keeps clear of the production button and the bottom menu; the bonus timer counts only
// time played; the bonuses hand out what their popups show.
#include <gtest/gtest.h>

#include "support/TestGame.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/Pointer.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/Game.h"
#include "game/screens/ScreenRegistry.h"
#include "notifications/AlerManager.h"
#include "notifications/NotificationAction.h"
#include "notifications/NotificationAlerts.h"
#include "notifications/NotificationsManager.h"
#include "notifications/RewardManager.h"
#include "ui/GuiController.h"
#include "ui/RewardDiamondBonusPopUp.h"
#include "ui/RewardPopUp.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// ActiveRows checks these names in this order. A test that expects a single row therefore also
// proves that none of the other listed rows is active.
const char* const kRows[] = {"ButtonGold",      "ButtonDiamant",        "ButtonEmployee",       "ButtonEngeneer",
                             "ButtonHoneypump", "ButtonUpgradeProduct", "ButtonUpgradePrestige"};

struct GameToasts : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("toasts_" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game;

    void SetUp() override {
        fs::remove_all(dir);
        std::string error;
        game = NewTestGame(dir, "", error);
        ASSERT_TRUE(game) << error;
        Run(0.1f);
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) game->RunFrame(1.0 / 60);
    }
    template <class T>
    T& One() {
        auto& all = game->scene().Components<T>();
        if (all.empty()) throw std::runtime_error("no component");
        return *all.front();
    }
    GameObject* Find(const std::string& path) { return game::ResolveName(game->scene(), path); }
    bool Active(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    engine::Rect RectOf(const std::string& path) {
        engine::UiLayout::Apply(game->scene());
        return Find(path)->rect()->CanvasRect();
    }
    // A press and release at the middle of `path`, through hit-testing; what got the click.
    std::string Tap(const std::string& path) {
        const engine::Vec2 p = RectOf(path).Center();
        auto& pointer = game->scene().System<engine::PointerInput>();
        pointer.Press(p);
        GameObject* got = pointer.Release(p);
        return got ? got->name() : "none";
    }
    std::vector<std::string> ActiveRows() {
        std::vector<std::string> out;
        for (const char* r : kRows) {
            if (Active(r)) out.push_back(r);
        }
        return out;
    }
    size_t Played(const std::string& name) {
        const auto& h = game->feedback().history();
        return static_cast<size_t>(std::count(h.begin(), h.end(), name));
    }
    size_t ToastsOnScreen() {
        size_t n = 0;
        game->scene().ForEachActive([&](GameObject& o) { n += o.name() == NotificationsManager::kContainerName; });
        return n;
    }
};

TEST_F(GameToasts, EachKindShowsItsRowAndItsButtonOpensItsScreen) {
    struct Case {
        void (NotificationAlerts::*post)();
        const char* row;
        GuiController::Root screen;  // the screen that opens
        std::function<void(game::GameContext&)> before = {};
    };
    const Case cases[] = {
        // The slot with the smallest stock gets the offer: a new game has three empty ones.
        {&NotificationAlerts::AddEmployeeAlert, "ButtonEmployee", &GuiController::buyBeeStockPopUp},
        {&NotificationAlerts::AddEmployeeAlert, "ButtonEmployee", &GuiController::EntwicklungsPanel,
         [](game::GameContext& c) {
             const int top = static_cast<int>(c.beestockData.beeStocks.size()) - 1;
             // Filling slots 1 to 4 with the last stock leaves no empty slot, so the same alert
             // now leads to the other screen. The change stays for the rest of the loop, which is
             // why the case that needs empty slots comes first.
             for (int s = 1; s <= 4; ++s) c.beestockData.UpdateBeeStock(top, s);
         }},
        {&NotificationAlerts::AddHoneyPumpAlert, "ButtonHoneypump", &GuiController::HoneyPumpPage},
        {&NotificationAlerts::UpgradeNextProduct, "ButtonUpgradeProduct", &GuiController::honeyProductUpgradePopUp},
        {&NotificationAlerts::UpgradeNextPrestige, "ButtonUpgradePrestige", &GuiController::prestigeUpgradePopUp},
        {&NotificationAlerts::AddBonusGold, "ButtonGold", &GuiController::rewardPopUp},
        {&NotificationAlerts::AddBonusDiamant, "ButtonDiamant", &GuiController::rewardDiamondBonusPopUp},
    };
    auto& gui = One<GuiController>();
    // The table holds member pointers, so the root is looked up in the live controller at each
    // call.
    auto open = [&gui](GuiController::Root r) { return (gui.*r).Get()->activeInHierarchy(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.before) c.before(game->context());
        (One<NotificationAlerts>().*c.post)();
        Run(1);  // slid in
        EXPECT_EQ(ActiveRows(), std::vector<std::string>{c.row});
        // Closed before the tap, so that finding it open afterwards can only be due to the tap.
        EXPECT_FALSE(open(c.screen));
        EXPECT_EQ(Tap(std::string(c.row) + "/ActionButton"), "ActionButton");
        Run(0.2f);
        EXPECT_TRUE(open(c.screen));
        Run(1.3f);
        EXPECT_EQ(ToastsOnScreen(), 0u) << "the toast leaves once its button is used";
        // All cases share one game. A screen left open could cover the next toast's button and
        // take its tap.
        gui.DeselectAllPannels();
        gui.DeselectAllModals();
    }

    One<NotificationsManager>().AddNotification({"Something else", "", {}});
    Run(1);
    EXPECT_EQ(ToastsOnScreen(), 1u);
    EXPECT_TRUE(ActiveRows().empty()) << "an unknown kind shows no button";
    EXPECT_EQ(Tap("NotificationContainer/PrettyToast/Card/CloseButton"), "CloseButton");
    Run(1.3f);
    EXPECT_EQ(ToastsOnScreen(), 0u);
}

TEST_F(GameToasts, AFadingToastTakesTapsUntilThePlayerHasUsedIt) {
    auto& gui = One<GuiController>();
    One<NotificationAlerts>().AddBonusGold();
    Run(6.5f);  // its time is up: fading
    ASSERT_TRUE(Active("ButtonGold"));
    EXPECT_EQ(Tap("ButtonGold/ActionButton"), "ActionButton");
    // No frame runs between the tap and this check: the button has to act within the release
    // itself.
    EXPECT_TRUE(gui.rewardPopUp.Get()->activeInHierarchy());
    gui.DeselectAllModals();

    One<NotificationAlerts>().AddHoneyPumpAlert();
    Run(1);
    EXPECT_EQ(Tap("ButtonHoneypump/ActionButton"), "ActionButton");
    Run(0.2f);
    // The toast must still exist here, because Tap needs its rect. That is why only 0.2 s has
    // passed: it is leaving but not yet gone.
    EXPECT_NE(Tap("ButtonHoneypump/ActionButton"), "ActionButton") << "used once, it lets taps through to the page";
}

TEST_F(GameToasts, AKindIsNotPostedAgainWhileItsToastIsUp) {
    One<AlerManager>().TimeInterwal = 2;
    // Nothing in the test changes this afterwards, so each check finds the same reason to post and
    // only the toast already up can hold it back.
    game->context().gameData.producedBees = 295;
    const size_t before = Played("toastAlert");
    Run(5);  // checks every 2 s while the toast is up
    EXPECT_EQ(ToastsOnScreen(), 1u);
    EXPECT_EQ(Played("toastAlert"), before + 1) << "one alert, one sound";
    Run(5);  // the toast has gone by now; the next check raises it again
    EXPECT_EQ(Played("toastAlert"), before + 2);
}

TEST_F(GameToasts, AFullStackKeepsClearOfTheProductionButtonAndTheMenu) {
    auto& alerts = One<NotificationAlerts>();
    alerts.AddEmployeeAlert();
    alerts.AddHoneyPumpAlert();
    alerts.AddBonusGold();
    alerts.AddBonusDiamant();  // one more than fits: the oldest makes room
    Run(1);
    EXPECT_EQ(ToastsOnScreen(), 3u);
    EXPECT_FALSE(Active("ButtonEmployee"));

    // The production button as big as its tap punch makes it, grown from its bottom edge.
    engine::Rect button = RectOf("ProduceButtonUi");
    // Width grows 4% on each side, height only upwards: a button at y 500 and 100 high becomes y
    // 492 and 108 high, with its bottom still at 600.
    button = {button.x - button.w * 0.04f, button.y - button.h * 0.08f, button.w * 1.08f, button.h * 1.08f};
    const engine::Rect menu = RectOf("BottomMenu");
    const engine::Rect bar = RectOf("TopPannelUi");
    auto overlaps = [](engine::Rect a, engine::Rect b) {
        // The comparisons are strict, so rects that merely share an edge do not overlap.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    engine::UiLayout::Apply(game->scene());
    for (auto& c : Find("NotificationsPanel")->children()) {
        // The toast is the container's first child. It is measured itself because the slide moves
        // the toast, not its container.
        const engine::Rect r = c->child(0).rect()->CanvasRect();
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        EXPECT_FALSE(overlaps(r, button));
        EXPECT_FALSE(overlaps(r, menu));
        // The canvas is y-down, so y plus height is the lower edge of the top bar.
        EXPECT_GE(r.y, bar.y + bar.h);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.w, engine::kCanvasWidth);
    }
    // Rects alone would miss an invisible part of the stack that catches taps; this goes through
    // hit-testing.
    EXPECT_EQ(Tap("ProduceButtonUi"), "ProduceButtonUi");
}

TEST_F(GameToasts, TheBonusTimerCountsOnlyTimePlayed) {
    const float interval = One<RewardManager>().FirstRewarTimer;
    const size_t before = Played("toastBonus");
    Run(interval - 10);
    game->SetFocus(false);
    // Frames go on without focus, each a full second long. Only about 10 s of the count are left,
    // so counting even a small part of these 1000 s would set off the bonus.
    for (int i = 0; i < 1000; ++i) game->RunFrame(1);  // a quarter of an hour away
    game->SetFocus(true);
    // Time played is now about one second short of the interval; the 2 s below take it about one
    // second past.
    Run(9);
    EXPECT_EQ(Played("toastBonus"), before) << "the time away did not count";
    Run(2);
    EXPECT_EQ(Played("toastBonus"), before + 1) << "one bonus, where the count had stopped";
}

TEST_F(GameToasts, BonusesHandOutWhatTheirPopUpsShow) {
    auto& action = One<NotificationAction>();
    auto& gui = One<GuiController>();
    auto& gold = *gui.rewardPopUp.Get()->GetComponent<RewardPopUp>();
    auto& diamonds = *gui.rewardDiamondBonusPopUp.Get()->GetComponent<RewardDiamondBonusPopUp>();
    // At 120 a minute, gold comes in whole minutes' worth, from 1 x 120 = 120 to 9 x 120 = 1080.
    game->context().gameData.MoneyRatePerMinute = 120;
    std::set<double> golds, gems;
    for (int i = 0; i < 300; ++i) {
        action.ExecuteGold();
        golds.insert(gold.money);
        action.ExecuteDiamant();
        // The sets drop repeats, leaving the distinct amounts drawn over 300 rounds.
        gems.insert(diamonds.money);
    }
    EXPECT_EQ(golds, (std::set<double>{120, 240, 360, 480, 600, 720, 840, 960, 1080}));
    EXPECT_EQ(*gems.begin(), 1);
    EXPECT_EQ(*gems.rbegin(), 95);
    // Both ends, 1 and 95, must turn up, but a few values between may be missed by chance, so the
    // spread is only required to pass 80.
    EXPECT_GT(gems.size(), 80u);
    EXPECT_TRUE(gui.rewardDiamondBonusPopUp.Get()->activeInHierarchy());
}

}  // namespace

namespace {

// With a page or popup open and a full stack of toasts up, a tap at the centre of every button
// the screen shows reaches that button, not a toast.
TEST_F(GameToasts, EveryButtonOfAnOpenScreenTakesItsTapWhileToastsAreUp) {
    auto& gui = One<GuiController>();
    auto& alerts = One<NotificationAlerts>();
    for (const game::ScreenEntry& e : game::Screens()) {
        SCOPED_TRACE(e.name);
        gui.DeselectAllModals();
        if (!game::OpenScreen(e, gui)) continue;  // the settings, which open from the statistics page, show on it
        alerts.AddBonusGold();
        alerts.AddBonusDiamant();
        alerts.AddHoneyPumpAlert();
        Run(1.5f);
        ASSERT_GE(ToastsOnScreen(), 1u);
        GameObject* root = game->scene().Find("Canvas")->FindChild(e.name);
        engine::UiLayout::Apply(game->scene());
        size_t tapped = 0;
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>()) {
            if (!b->IsInteractable()) continue;
            const engine::Vec2 p = b->gameObject().rect()->CanvasRect().Center();
            // Only where the player can reach it: inside the list's view when it is in one.
            if (auto* view = b->gameObject().GetComponentInParent<engine::ScrollView>()) {
                const engine::Rect r = view->gameObject().rect()->CanvasRect();
                if (p.y < r.y || p.y > r.y + r.h) continue;
            }
            // The hit test a tap goes through, so that nothing is bought or opened meanwhile.
            const engine::UiHit hit = game->scene().System<engine::PointerInput>().HitTest(game->scene(), p);
            // A locked row's own overlay may cover its button; a toast never.
            EXPECT_TRUE(hit.button == b || (hit.target && hit.target->IsDescendantOf(*root)))
                << b->gameObject().Path() << " is covered by "
                                     << (hit.target ? hit.target->Path() : std::string("nothing"));
            ++tapped;
        }
        EXPECT_GT(tapped, 0u);
    }
}

}  // namespace
