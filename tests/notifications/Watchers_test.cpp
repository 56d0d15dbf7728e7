// The upgrade watchers and the bonus timer: when they look, that an exactly reached price counts,
// an alert at every look while the next step is affordable and its toast is not on screen, none
// past the top of a ladder, and the bonus interval with its share of diamonds.
#include <functional>

#include "core/GameData.h"
#include "notifications/NotificationAlerts.h"
#include "notifications/PrestigeManager.h"
#include "notifications/ProductManager.h"
#include "notifications/RewardManager.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ToastFixture.h"

namespace {

using toasttest::ToastFixture;

// Builds a scene with one alerts component and the watcher a test picks, lets game time run, and
// counts the visible toasts by title. A test sets addWatcher before Build, because BeforeBegin
// creates the alerts and then calls it to attach the watcher to them. The records belong to the
// fixture, not to the scene, so a test can move a ladder or change the money while the watcher
// runs. BonusFixture reuses all this with the bonus timer as its watcher.
struct WatcherFixture : ToastFixture {
    GameData data;
    ProductData products;
    PrestigeData prestige;
    NotificationAlerts* alerts = nullptr;
    std::function<void()> addWatcher;

    WatcherFixture() {
        // Both ladders: the next step costs 100 from the first rung and 1000 from the second.
        products.honeyProductList = {{1, "p1", 1, 0, ""}, {2, "p2", 2, 100, ""}, {3, "p3", 3, 1000, ""}};
        // Product ids start at 1 and prestige ids at 0, so rung 2 is product 3 but prestige 2.
        products.ProductIdInSlott = 1;
        prestige.prestigeLevelList = {{0, "b0", 1, 0, ""}, {1, "b1", 2, 100, ""}, {2, "b2", 3, 1000, ""}};
        prestige.prestigeIdInSlott = 0;
    }
    void BeforeBegin() override {
        // The counts read visible toasts, and one test raises 500 of them, so the cap has to stay
        // above that.
        manager->maxVisibleNotificationsCount = 1000;
        alerts = &canvas->AddChild("NotificationAlerts").AddComponent<NotificationAlerts>();
        alerts->notificationsManager = manager;
        alerts->prettyToastTemplate = toasttest::PlainToast();
        // Runs last because the callbacks hand alerts to the watcher they add.
        if (addWatcher) addWatcher();
    }
    size_t Count(const std::string& title) const {
        size_t n = 0;
        for (const std::string& t : Visible()) n += t == title;
        return n;
    }
};

TEST_F(WatcherFixture, EachWatcherTellsAtEveryLookWhileTheNextStepIsAffordable) {
    struct Ladder {
        const char* title;
        float firstCheck;
        std::function<void(WatcherFixture&)> add;
        std::function<void(WatcherFixture&, int)> setRung;  // 0, 1, 2: first, second, top
    };
    const Ladder ladders[] = {
        {"UpgradeProduct", 15,
         [](WatcherFixture& f) {
             f.canvas->AddChild("ProductManager").AddComponent<ProductManager>(f.data, f.products).notificationAlerts = f.alerts;
         },
         [](WatcherFixture& f, int rung) { f.products.ProductIdInSlott = 1 + rung; }},
        {"UpgradePrestige", 35,
         [](WatcherFixture& f) {
             f.canvas->AddChild("PrestigeManager").AddComponent<PrestigeManager>(f.data, f.prestige).notificationAlerts = f.alerts;
         },
         [](WatcherFixture& f, int rung) { f.prestige.prestigeIdInSlott = rung; }},
    };
    for (const Ladder& l : ladders) {
        SCOPED_TRACE(l.title);
        l.setRung(*this, 0);
        addWatcher = [&] { l.add(*this); };
        Build();
        data.ProducedMoneyPerProduct = 100;  // exactly the price
        data.Money = 0;                      // money in hand does not matter
        Run(l.firstCheck - 0.1f);
        EXPECT_EQ(Count(l.title), 0u);
        Run(0.2f);
        EXPECT_EQ(Count(l.title), 1u) << "the first look";
        // From halfway between two looks on, each 35 seconds hold one look.
        Run(17.5f);
        EXPECT_EQ(Count(l.title), 1u) << "nothing between two looks";
        Run(35 * 3);
        EXPECT_EQ(Count(l.title), 4u) << "still affordable: told again at each look";

        data.ProducedMoneyPerProduct = 99;
        Run(35 * 2);
        EXPECT_EQ(Count(l.title), 4u) << "out of reach";

        l.setRung(*this, 1);
        data.ProducedMoneyPerProduct = 1000;
        Run(35);
        EXPECT_EQ(Count(l.title), 5u) << "the next step";

        l.setRung(*this, 2);
        data.ProducedMoneyPerProduct = 1e30;
        Run(35 * 3);
        EXPECT_EQ(Count(l.title), 5u) << "nothing beyond the top";
        scene.reset();
    }
}

TEST_F(WatcherFixture, NoSecondAlertWhileItsToastIsOnScreen) {
    addWatcher = [&] { canvas->AddChild("ProductManager").AddComponent<ProductManager>(data, products).notificationAlerts = alerts; };
    Build();
    auto& onScreen = canvas->AddChild("UpgradeProduct");
    data.ProducedMoneyPerProduct = 100;
    Run(15.1f + 35);
    EXPECT_EQ(Count("UpgradeProduct"), 0u);
    // An inactive one is not on screen.
    onScreen.SetActive(false);
    Run(35);
    EXPECT_EQ(Count("UpgradeProduct"), 1u);
    onScreen.SetActive(true);
    Run(35);
    EXPECT_EQ(Count("UpgradeProduct"), 1u);
    scene->DestroyImmediate(onScreen);
    Run(35);
    EXPECT_EQ(Count("UpgradeProduct"), 2u);
}

struct BonusFixture : WatcherFixture {
    RewardManager* bonus = nullptr;
    BonusFixture() {
        addWatcher = [this] {
            bonus = &canvas->AddChild("RewardManager").AddComponent<RewardManager>();
            bonus->notificationAlerts = alerts;
            bonus->FirstRewarTimer = 10;
        };
    }
    // The kind of each bonus is drawn at random, so only the sum of both titles can be predicted.
    size_t Bonuses() const { return Count("Gold") + Count("Diamant"); }
};

TEST_F(BonusFixture, OneBonusPerIntervalAndALongFrameGivesOnlyOne) {
    Build();
    Run(9.9f);
    EXPECT_EQ(Bonuses(), 0u);
    // 9.9 + 20.2 = 30.1 seconds, which passes the marks at 10, 20 and 30.
    Run(20.2f);
    EXPECT_EQ(Bonuses(), 3u);

    scene->Frame(1000);  // a phone waking from a long sleep
    EXPECT_EQ(Bonuses(), 4u);
    EXPECT_EQ(bonus->Elapsed(), 0) << "no overshoot carried";
    Run(9.9f);
    EXPECT_EQ(Bonuses(), 4u);
}

TEST_F(BonusFixture, DiamondsTwoTimesInTen) {
    Build();
    for (int i = 0; i < 500; ++i) bonus->CreateBonus();
    EXPECT_EQ(Bonuses(), 500u);
    // A share of 0.2 gives 100 in 500 draws with a standard deviation of about 9, so 30 leaves
    // more than three deviations of room.
    EXPECT_NEAR(static_cast<double>(Count("Diamant")), 100, 30);
}

}  // namespace
