// The two capacity rules: their threshold (strictly above 85 %), a zero capacity, when the checks
// run, and the object whose presence holds a rule back; posting an alert with its feedback.
#include <cmath>
#include <limits>

#include "core/GameData.h"
#include "notifications/AlerManager.h"
#include "notifications/NotificationAlerts.h"
#include "ToastFixture.h"

namespace {

using toasttest::ToastFixture;
using Strings = std::vector<std::string>;

// The fixture hangs an alert poster and the rule component under the toast canvas and links them:
// a rule reads the game data, calls the poster, and the poster hands a toast to the notifications
// manager. Tests build the scene, set amounts and capacities in the shared data, run frames, and
// read the titles now visible. The last test leaves the rules out and calls the poster's methods
// directly, checking title and feedback for each.
struct AlertFixture : ToastFixture {
    GameData data;
    NotificationAlerts* alerts = nullptr;
    AlerManager* rules = nullptr;
    // This is copied into the rules while the scene is built, so a test that wants another value
    // must set it before Build.
    float interval = 30;

    void BeforeBegin() override {
        // The tests count visible toasts, so the limit is set far above the number a test posts.
        manager->maxVisibleNotificationsCount = 100;
        alerts = &canvas->AddChild("NotificationAlerts").AddComponent<NotificationAlerts>();
        alerts->notificationsManager = manager;
        alerts->prettyToastTemplate = toasttest::PlainToast();
        alerts->feedbackAlert = engine::FeedbackEffect{.name = "alert"};
        alerts->feedbackBonus = engine::FeedbackEffect{.name = "bonus"};
        // The rules work on the fixture's own data, which lets a test change amounts after Build
        // and have the next check see them.
        rules = &canvas->AddChild("AlerManager").AddComponent<AlerManager>(data);
        rules->notificationAlerts = alerts;
        rules->TimeInterwal = interval;
    }
    size_t Count(const std::string& title) const {
        size_t n = 0;
        for (const std::string& t : Visible()) n += t == title;
        return n;
    }
};

TEST_F(AlertFixture, EachRuleFiresOnlyAboveItsThreshold) {
    struct Case {
        double bees, beeCap, honey, honeyCap;
        size_t employee, honeypump;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The ratios follow floating-point division: 1 / 0 is infinity and lies above 0.85, while 0 /
    // 0 is NaN, for which the comparison is false. The two rules are counted apart, so a row also
    // shows that one firing does not set off the other.
    const Case cases[] = {
        {256, 300, 0, 5000, 1, 0},        // 0.853
        {255, 300, 0, 5000, 0, 0},        // exactly 0.85
        {0, 300, 4251, 5000, 0, 1},       // 0.8502
        {0, 300, 4250, 5000, 0, 0},       // exactly 0.85
        {1, 0, 1, 0, 1, 1},               // no capacity: infinitely over
        {0, 0, 0, 0, 0, 0},               // 0 / 0 is no number: no alert
        {inf, 300, 0, 5000, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bees << "/" << c.beeCap << " " << c.honey << "/" << c.honeyCap);
        // Each case needs a new scene: its check timer starts full again, so a single frame is
        // enough to run the checks, and no toast from the case before is left to be counted.
        Build();
        data.producedBees = c.bees;
        data.MaxProduceBees = c.beeCap;
        data.HoneyRatePerMinute = c.honey;
        data.MaxProduceHoneyPerMinute = c.honeyCap;
        Frames(1);
        EXPECT_EQ(Count("Employee"), c.employee);
        EXPECT_EQ(Count("Honeypump"), c.honeypump);
        scene.reset();
    }
}

// The checks run once `TimeInterwal` seconds have passed, the count starting at a full minute.
TEST_F(AlertFixture, ChecksFollowTheIntervalFromAStartOfSixtySeconds) {
    struct Case {
        float interval;
        std::vector<float> checks;  // seconds of the first checks
    };
    // With an interval of 30 the starting count of 60 is already enough, so the first check comes
    // at once and the next ones 30 seconds apart. With 90 there are 30 seconds still to go, and
    // after that a full 90, which gives 120.
    for (const Case& c : {Case{30, {0, 30, 60}}, Case{90, {30, 120}}}) {
        SCOPED_TRACE(c.interval);
        interval = c.interval;
        Build();
        data.producedBees = 300;
        std::vector<float> seen;
        float t = 0;
        size_t before = 0;
        while (t < c.checks.back() + 1) {
            Frames(1);
            // Any change in the number of toasts is taken for a check, so this relies on toasts
            // staying visible throughout. The time noted is that of the frame's start, which is
            // why an immediate check reads as 0.
            if (Visible().size() != before) seen.push_back(t);
            before = Visible().size();
            t += 1.f / 60;
        }
        ASSERT_EQ(seen.size(), c.checks.size());
        // The tolerance of 0.05 s is three frames, room for the rounding that builds up in the
        // summed frame times.
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.checks[i], 0.05f);
        scene.reset();
    }
}

TEST_F(AlertFixture, AnActiveObjectOfTheRulesNameHoldsItBack) {
    Build();
    // No capacities are set here, so both amounts are measured against the defaults in GameData.
    data.producedBees = 300;
    data.HoneyRatePerMinute = 5000;
    auto& pump = canvas->AddChild("Honeypump");
    auto& bee = canvas->AddChild("MadeBee");
    bee.SetActive(false);  // an inactive one does not count
    Frames(1);
    EXPECT_EQ(Visible(), Strings{"Employee"});
    pump.SetActive(false);
    // A little over one interval brings exactly one more check. Employee is posted a second time
    // because its condition still holds, and Honeypump for the first time now that its object is
    // inactive.
    Run(30.1f);
    EXPECT_EQ(Visible(), (Strings{"Employee", "Employee", "Honeypump"}));
}

TEST_F(AlertFixture, EachKindPostsItsTitleWithItsFeedbackThroughThePrettyTemplate) {
    struct Case {
        void (NotificationAlerts::*post)();
        const char* title;
        const char* feedback;
    };
    const Case cases[] = {
        {&NotificationAlerts::AddEmployeeAlert, "Employee", "alert"},
        {&NotificationAlerts::AddHoneyPumpAlert, "Honeypump", "alert"},
        {&NotificationAlerts::UpgradeNextProduct, "UpgradeProduct", "bonus"},
        {&NotificationAlerts::UpgradeNextPrestige, "UpgradePrestige", "bonus"},
        {&NotificationAlerts::AddBonusGold, "Gold", "bonus"},
        {&NotificationAlerts::AddBonusDiamant, "Diamant", "bonus"},
    };
    // The queue starts without a template: each post brings its own.
    Build([](NotificationsManager& m) { m.defaultTemplate = {}; });
    NotificationAlerts& post = *alerts;
    for (const Case& c : cases) {
        (post.*c.post)();
        // The newest toast is last in the list, so back() is the one just posted.
        EXPECT_EQ(Visible().back(), c.title);
        EXPECT_EQ(feedback.lastPlayed(), c.feedback);
    }
    // A kind without its feedback posts silently.
    alerts->feedbackBonus.reset();
    // The last feedback played was already "bonus", so its name could not show whether another one
    // followed; the count can.
    const size_t played = feedback.playCount();
    alerts->AddBonusGold();
    EXPECT_EQ(feedback.playCount(), played);
    EXPECT_EQ(Visible().back(), "Gold");
}

}  // namespace
