// When butterflies and speed cars come: every ten seconds a butterfly at one of the eight
// points, the first regular car half a minute in, the bought convoy's pace, no chance car for a
// farm with fewer than five bees, and the paid convoy all the same.
#include <vector>

#include "WorldFixture.h"
#include "ui/SpeeCarBoosterPanelUi.h"
#include "world/DropItemManager.h"

namespace {

struct Drops : worldtest::WorldScene {
    DropItemManager* manager = nullptr;
    std::vector<double> butterflies, cars;
    std::vector<engine::GameObject*> points;

    void Build() {
        engine::GameObject& o = world->AddChild("DropItems");
        manager = &o.AddComponent<DropItemManager>();
        manager->_gameData = &gameData;
        for (int i = 0; i < 8; ++i) {
            engine::GameObject& p = o.AddChild("Point" + std::to_string(i));
            p.transform.localPosition = {i * 100.f, 0, 0};
            p.AddComponent<engine::SpriteRenderer>();  // a marker for whoever lays out the farm
            manager->SpawnerPointList.push_back(p.handle());
            points.push_back(&p);
        }
        manager->spawnerPointCar = o.AddChild("CarPoint").handle();
        manager->butterflyTemplate = [this](engine::GameObject& parent) -> engine::GameObject& {
            butterflies.push_back(now());
            return parent.AddChild("Butterfly");
        };
        manager->speedCarTemplate = [this](engine::GameObject& parent) -> engine::GameObject& {
            cars.push_back(now());
            return parent.AddChild("SpeedCar");
        };
        scene->Begin();
    }
    size_t Alive(const char* name) const {
        size_t n = 0;
        scene->ForEachActive([&](engine::GameObject& o) { n += o.name() == name && !o.destroying(); });
        return n;
    }
};

// Countdowns run in whole frames: each may end a frame or two after its ideal time, never before.
void ExpectTimes(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_GE(got[i], want[i] - 1e-6) << what << " " << i;
        EXPECT_LE(got[i], want[i] + 2.5 / 60) << what << " " << i;
    }
}

// The first at `first`, then one every `gap`, each counted from the one before.
void ExpectPace(const std::vector<double>& got, size_t count, double first, double gap, const char* what) {
    ASSERT_EQ(got.size(), count) << what;
    ExpectTimes({got[0]}, {first}, what);
    for (size_t i = 1; i < count; ++i) ExpectTimes({got[i] - got[i - 1]}, {gap}, what);
}

}  // namespace

TEST_F(Drops, ButterfliesEveryTenSecondsEachForThirtyAtOneOfTheEightPoints) {
    gameData.producedBees = 0;
    Build();
    Play(0.1);
    for (auto* p : points) EXPECT_FALSE(p->GetComponent<engine::SpriteRenderer>()->enabled());
    Play(45);
    ExpectTimes(butterflies, {10, 20, 30, 40}, "butterflies");
    EXPECT_EQ(Alive("Butterfly"), 3u);  // the first has lived its thirty seconds
    EXPECT_TRUE(cars.empty());          // fewer than five bees: the regular car stays away
    Play(400);
    size_t used = 0;
    for (auto* p : points) used += p->childCount() > 0 ? 1 : 0;
    EXPECT_GE(used, 2u);  // drawn among the points, not always the same one
}

TEST_F(Drops, RegularCarsAndTheBoughtConvoy) {
    gameData.producedBees = 5;
    Build();
    Play(35);
    ExpectTimes(cars, {30}, "the first regular car, half a minute in");

    // Bought just before the next regular car is due (at 230 s): ten cars 0.5 s and then 1.8 s
    // apart, and the regular car waits for the convoy's end.
    cars.clear();
    Play(190);
    SpeeCarBoosterPanelUi::OnBuyedSpeedCarBonusE.Raise(10);
    const double bought = now();
    Play(20);
    ASSERT_EQ(cars.size(), 11u);
    ExpectPace({cars.begin(), cars.begin() + 10}, 10, bought + 0.5, 1.8, "convoy");
    EXPECT_NEAR(cars[10] - cars[9], 1.0 / 60, 1e-6);  // the regular car, right after the convoy
    EXPECT_FALSE(manager->convoyRunning());
    EXPECT_LE(Alive("SpeedCar"), 9u);  // fifteen seconds each

    // The next convoy starts 1.8 s after its purchase: the gap the last one left.
    cars.clear();
    SpeeCarBoosterPanelUi::OnBuyedSpeedCarBonusE.Raise(2);
    const double second = now();
    Play(5);
    ExpectPace(cars, 2, second + 1.8, 1.8, "second convoy");
}

TEST_F(Drops, AConvoyPaidForComesEvenToAFarmWithoutFiveBees) {
    // The diamonds are taken at the purchase: the cars must come, whatever the farm holds
    // (only the chance cars stay away from a farm without five bees).
    gameData.producedBees = 4;
    Build();
    Play(0.1);
    SpeeCarBoosterPanelUi::OnBuyedSpeedCarBonusE.Raise(3);
    Play(10);
    EXPECT_EQ(cars.size(), 3u);
    EXPECT_FALSE(manager->convoyRunning());
    EXPECT_EQ(manager->convoyCarsLeft(), 0);
}
