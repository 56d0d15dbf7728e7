// The farm's cars: whenever any traveller arrives, every car goes back to its first waypoint,
// waits five seconds and sets off again.
#include "WorldFixture.h"
#include "engine/Log.h"
#include "world/Car.h"

namespace {

struct Cars : worldtest::WorldScene {
    engine::WaypointTraveller& Make(const char* name, std::vector<engine::Vec2> path, float speed) {
        engine::GameObject& o = world->AddChild(name);
        auto& t = o.AddComponent<engine::WaypointTraveller>();
        t.speed = speed;
        t.SetPath(std::move(path), false);
        o.AddComponent<Car>().traveler = &t;
        return t;
    }
    static float X(const engine::WaypointTraveller& t) { return engine::WorldPosition(t.gameObject()).x; }
};

}  // namespace

TEST_F(Cars, AnyArrivalSendsEveryCarBackToWaitFiveSeconds) {
    auto& quick = Make("Quick", {{0, 0}, {300, 0}}, 100);   // three seconds
    auto& slow = Make("Slow", {{0, 100}, {1000, 100}}, 100);  // ten seconds
    scene->Begin();
    Play(4.9);
    EXPECT_EQ(X(quick), 0);  // both wait five seconds first
    EXPECT_EQ(X(slow), 0);
    Play(2);
    EXPECT_GT(X(slow), 50);
    engine::Log::StartCapture();
    Play(1.5);  // the quick one arrives at eight seconds
    EXPECT_TRUE(engine::Log::CapturedContains("OnStopTravel"));
    engine::Log::StopCapture();
    EXPECT_EQ(X(quick), 0);
    EXPECT_EQ(X(slow), 0);  // sent back too, from the middle of its way
    EXPECT_FALSE(slow.moving());
    Play(4.4);
    EXPECT_EQ(X(slow), 0);
    Play(1);
    EXPECT_GT(X(quick), 10);
    EXPECT_GT(X(slow), 10);
}
