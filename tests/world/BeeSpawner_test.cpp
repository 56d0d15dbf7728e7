// Swarms: how many bees a tap sends, one every 0.1 s, to one of the occupied stocks only, and
// bees that vanish into their stock (back into the pool) or when their target is gone.
#include <map>
#include <string>

#include "WorldFixture.h"
#include "engine/ObjectPool.h"
#include "engine/SteeringBody.h"
#include "production/BeestockData.h"
#include "ui/ProduceButtonUi.h"
#include "world/Bee.h"
#include "world/BeeSpawner.h"

namespace {

struct Swarm : worldtest::WorldScene {
    BeestockData stocks;
    BeeSpawner* spawner = nullptr;
    engine::ObjectPool* pool = nullptr;
    std::map<std::string, int> sentTo;  // insert point name -> bees launched there

    void Build(int l1, int l2, int l3, int l4) {
        stocks.idInBeestock1 = l1;
        stocks.idInBeestock2 = l2;
        stocks.idInBeestock3 = l3;
        stocks.idInBeestock4 = l4;
        for (int i = 1; i <= 4; ++i) {
            engine::GameObject& p = world->AddChild("InsertPoint" + std::to_string(i));
            p.transform.localPosition = {(i - 2.5f) * 260, -600, 0};
        }
        engine::GameObject& from = world->AddChild("From");
        from.transform.localPosition = {0, 300, 0};
        from.transform.localRotation = -90;
        engine::GameObject& swarm = world->AddChild("Bees");
        pool = &swarm.AddComponent<engine::ObjectPool>();
        pool->make = [](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& o = parent.AddChild("Bee");
            o.AddComponent<engine::SteeringBody>().arriveDistance = 30;
            o.AddComponent<Bee>();
            return o;
        };
        spawner = &swarm.AddComponent<BeeSpawner>();
        spawner->bees = pool;
        spawner->_gameData = &gameData;
        spawner->_beestockData = &stocks;
        spawner->spawnposition = from.handle();
        scene->Begin();
        Play(0.1);
    }
    int Flying() const {
        int n = 0;
        for (auto& b : pool->gameObject().children()) n += b->activeSelf() ? 1 : 0;
        return n;
    }
    // Runs frames until the swarm is out, noting where each new bee goes; the bees released.
    int Release() {
        int released = 0;
        for (int frame = 0; frame < 600 && (spawner->spawning() || frame == 0); ++frame) {
            const int before = Flying();
            scene->Frame(1.f / 60);
            if (Flying() > before) {
                ++released;
                sentTo[spawner->target()->name()] += 1;
            }
        }
        return released;
    }
};

}  // namespace

TEST_F(Swarm, ATapSendsHalfItsBeesAndAlwaysOne) {
    struct Case {
        double perClick;
        int bees;
    };
    const Case cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {2.5, 1}, {3.5, 2}, {0, 1}, {40, 20}};
    for (const Case& c : cases) {
        NewScene();
        gameData.ProduceBeesPerClick = c.perClick;
        Build(1, 0, 0, 0);
        ProduceButtonUi::OnProduceButtonClickE.Raise();
        EXPECT_EQ(Release(), c.bees) << c.perClick << " per click";
    }
    EXPECT_EQ(BeeSpawner::SwarmSize(1e300), BeeSpawner::SwarmSize(3e9));  // beyond an int: a long swarm
}

TEST_F(Swarm, BeesFollowEachOtherATenthOfASecondApart) {
    gameData.ProduceBeesPerClick = 10;
    Build(1, 0, 0, 0);
    ProduceButtonUi::OnProduceButtonClickE.Raise();
    const double tapped = now();
    std::vector<double> launched;
    for (int frame = 0; frame < 120; ++frame) {
        const int before = Flying();
        scene->Frame(1.f / 60);
        if (Flying() > before) launched.push_back(now());
    }
    ASSERT_EQ(launched.size(), 5u);
    EXPECT_NEAR(launched[0] - tapped, 1.0 / 60, 1e-6);  // the very first swarm starts on the next frame
    for (size_t i = 1; i < launched.size(); ++i) {
        EXPECT_GE(launched[i] - launched[i - 1], 0.1 - 1e-6);
        EXPECT_LE(launched[i] - launched[i - 1], 0.1 + 1.0 / 60 + 1e-6);
    }
    EXPECT_FALSE(spawner->spawning());
}

TEST_F(Swarm, SwarmsGoOnlyToOccupiedStocksAndVanishThere) {
    gameData.ProduceBeesPerClick = 2;
    Build(2, 0, 1, 0);
    for (int tap = 0; tap < 30; ++tap) {
        ProduceButtonUi::OnProduceButtonClickE.Raise();
        Release();
        Play(3.5);  // about three seconds' flight to a stock
    }
    EXPECT_EQ(sentTo.size(), 2u);
    EXPECT_GT(sentTo["InsertPoint1"], 0);
    EXPECT_GT(sentTo["InsertPoint3"], 0);
    EXPECT_EQ(Flying(), 0);  // every bee reached its stock
    EXPECT_EQ(pool->made(), 1u);  // and the pool lent the same one out again and again
}

TEST_F(Swarm, NoOccupiedStockNoBeesAndALostTargetEndsTheFlight) {
    gameData.ProduceBeesPerClick = 6;
    Build(0, 0, 0, 0);
    ProduceButtonUi::OnProduceButtonClickE.Raise();
    EXPECT_FALSE(spawner->spawning());
    Play(1);
    EXPECT_EQ(Flying(), 0);

    stocks.idInBeestock4 = 1;
    ProduceButtonUi::OnProduceButtonClickE.Raise();
    Play(0.15);
    EXPECT_GT(Flying(), 0);
    scene->DestroyImmediate(*scene->Find("InsertPoint4"));
    Play(0.5);
    EXPECT_EQ(Flying(), 0);
}
