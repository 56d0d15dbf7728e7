// The farm's moving life allocates nothing frame after frame once it has settled: belts, rollers,
// barrels riding, butterflies fluttering, a car driving and swarms of bees taken from their pool
// and given back. In the allocation-counting program (Allocations.h).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/ArcBelt.h"
#include "engine/Belt.h"
#include "engine/Flutter.h"
#include "engine/ObjectPool.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Roller.h"
#include "engine/ScrollingStrip.h"
#include "engine/SteeringBody.h"
#include "engine/WaypointTraveller.h"
#include "engine/alloc/Allocations.h"
#include "production/BeestockData.h"
#include "ui/ProduceButtonUi.h"
#include "world/Bee.h"
#include "world/BeeSpawner.h"
#include "world/Car.h"

using namespace engine;

TEST(SteadyMotion, AllocatesNothingFrameAfterFrame) {
    // A fixed seed makes each run the same. The generator and the platform are declared before the
    // scene, so they outlive it.
    Random random(3);
    Platform platform;
    platform.random = &random;
    Scene scene(platform);
    GameData gameData;
    gameData.ProduceBeesPerClick = 8;
    BeestockData stocks;
    stocks.idInBeestock1 = 1;
    stocks.idInBeestock2 = 2;

    GameObject& world = scene.CreateObject("World");
    GameObject& belt = world.AddChild("Belt");
    belt.AddComponent<Belt>().size = {2000, 40};
    belt.GetComponent<Belt>()->surfaceVelocity = {20, 0};
    auto& slats = belt.AddChild("Surface").AddComponent<ScrollingStrip>();
    slats.length = 2000;
    slats.spacing = 34;
    GameObject& curve = world.AddChild("Curve");
    curve.transform.localPosition = {1000, -60, 0};
    auto& arc = curve.AddComponent<ArcBelt>();
    arc.radius = 60;
    arc.startAngle = 90;
    arc.sweep = -90;
    auto& curveSlats = curve.AddChild("Surface").AddComponent<ScrollingStrip>();
    curveSlats.arcRadius = 60;
    curveSlats.startAngle = 90;
    curveSlats.sweep = -90;
    for (int i = 0; i < 8; ++i) {
        GameObject& barrel = world.AddChild("Barrel");
        // The barrels start at -900 to -200 on a belt reaching from -1000 to 1000. At 20 units a
        // second they move about 600 in the 30 s played, so they are still riding at the end.
        barrel.transform.localPosition = {-900.f + i * 100, 0, 0};
        barrel.AddComponent<CircleCollider>().radius = 16;
        barrel.AddComponent<Rigidbody>();
        GameObject& wheel = world.AddChild("Roller");
        wheel.AddComponent<Roller>();
        GameObject& fly = world.AddChild("Butterfly");
        fly.transform.localPosition = {i * 80.f, -300, 0};
        fly.AddComponent<CircleCollider>().radius = 50;
        fly.AddComponent<Flutter>().wings = fly.AddChild("Wings").handle();
        fly.GetComponent<Flutter>()->wings->AddComponent<SpriteRenderer>();
    }
    GameObject& truck = world.AddChild("Truck");
    auto& traveller = truck.AddComponent<WaypointTraveller>();
    // The path is long enough that the truck does not arrive during the test, and false leaves it
    // to the Car to set it off.
    traveller.SetPath({{0, 100}, {100000, 100}}, false);
    truck.AddComponent<Car>().traveler = &traveller;

    for (int i = 1; i <= 2; ++i) {
        GameObject& p = world.AddChild("InsertPoint" + std::to_string(i));
        p.transform.localPosition = {i * 300.f, -600, 0};
    }
    GameObject& from = world.AddChild("From");
    from.transform.localPosition = {0, 300, 0};
    GameObject& swarm = world.AddChild("Bees");
    auto& pool = swarm.AddComponent<ObjectPool>();
    // Builds one complete bee under the parent it is handed. It must be set before Prewarm, which
    // needs it to fill the pool.
    pool.make = [](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("Bee");
        o.AddComponent<SpriteRenderer>();
        o.AddComponent<SteeringBody>();
        o.AddComponent<Bee>();
        return o;
    };
    // With ProduceBeesPerClick at 8 this is four clicks' worth, made before measuring starts.
    pool.Prewarm(32);
    auto& spawner = swarm.AddComponent<BeeSpawner>();
    spawner.bees = &pool;
    spawner._gameData = &gameData;
    spawner._beestockData = &stocks;
    spawner.spawnposition = from.handle();
    scene.Begin();

    // A tap every two seconds: each swarm lands before the next and the pool lends the same bees.
    auto play = [&](int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (frame % 120 == 0) ProduceButtonUi::OnProduceButtonClickE.Raise();
            scene.Frame(1.f / 60);
        }
    };
    play(10);  // the car sets off, the first swarms fly, every list has grown to its size
    // Read after the warm-up: an unchanged number later shows that bees were reused and none was
    // added.
    const size_t made = pool.made();
    const long before = Allocations();
    play(20);
    EXPECT_EQ(Allocations() - before, 0);
    EXPECT_EQ(pool.made(), made);
    // Guards against an empty success: the truck must still be driving while nothing was
    // allocated.
    EXPECT_TRUE(traveller.moving());
}
