// Waypoint travel: where a traveller is after some frames, the stop raised once at the end,
// resets and restarts, and the farm's cars that all wait whenever any of them arrives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/WaypointTraveller.h"

using namespace engine;

namespace {

// Counts the global stops while alive.
struct StopCounter {
    // Pointers are kept in the order the stops came in and are only counted or compared, so an
    // entry may outlive its traveller.
    std::vector<WaypointTraveller*> stopped;
    StopCounter() {
        connection = WaypointTraveller::OnAnyStopped.Subscribe(this, [this](WaypointTraveller& t) { stopped.push_back(&t); });
    }
    // Declared after the vector and so destroyed before it: no stop can reach a list that is
    // already gone.
    ScopedConnection connection;
};

// Starts the object at (5, 5), a point on none of the paths used here, so a traveller put on its
// first waypoint can be told from one that was never placed.
WaypointTraveller& MakeTraveller(Scene& s, const char* name, std::vector<Vec2> path, float speed) {
    auto& o = s.CreateObject(name);
    o.transform.localPosition = {5, 5, 0};
    auto& t = o.AddComponent<WaypointTraveller>();
    t.waypoints = std::move(path);
    t.speed = speed;
    return t;
}

// Leaves a tolerance of a thousandth, because positions are built up from float steps frame by
// frame.
void ExpectAt(const WaypointTraveller& t, Vec2 p, const std::string& what) {
    const Vec2 at = WorldPosition(t.gameObject());
    EXPECT_NEAR(at.x, p.x, 1e-3f) << what;
    EXPECT_NEAR(at.y, p.y, 1e-3f) << what;
}

// Two legs of 100 units: at speed 100 the whole path takes 2 s, or eight frames of 0.25 s.
const std::vector<Vec2> kCorner{{0, 0}, {100, 0}, {100, 100}};

}  // namespace

TEST(WaypointTraveller, TravelsThePathAndStopsOnceAtItsEnd) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        float speed;
        float dt;
        int frames;
        Vec2 expected;
        size_t stops;
    };
    // Distance is speed * dt * frames, carried across corners: six frames give 100 * 0.25 * 6 =
    // 150 units, 100 on the first leg and 50 on the second, so (100, 50). At speed 1000 one frame
    // of 0.5 s is worth 500 units, more than the 200 there are, and it must end on the last
    // waypoint with a single stop.
    const Case cases[] = {
        {"halfway along the first leg", kCorner, 100, 0.25f, 2, {50, 0}, 0},
        {"round the corner", kCorner, 100, 0.25f, 6, {100, 50}, 0},
        {"arrived", kCorner, 100, 0.25f, 8, {100, 100}, 1},
        {"long after arriving", kCorner, 100, 0.25f, 20, {100, 100}, 1},
        {"past several waypoints in one frame", kCorner, 1000, 0.5f, 1, {100, 100}, 1},
        {"a single waypoint is the end", {{30, 40}}, 100, 0.25f, 3, {30, 40}, 1},
        {"no path: stays put", {}, 100, 0.25f, 3, {5, 5}, 0},
        {"no speed: waits on the first waypoint", kCorner, 0, 0.25f, 3, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        // OnAnyStopped is shared by all travellers, so each case gets its own counter and starts
        // from zero.
        StopCounter counter;
        Scene s;
        auto& t = MakeTraveller(s, "Car", c.path, c.speed);
        int ownStops = 0;
        ScopedConnection own = t.onStopped.Subscribe(&s, [&ownStops] { ++ownStops; });
        // Capturing starts before Begin, so a warning counts whether it comes at the start or in a
        // frame. The text is read after StopCapture, which must therefore keep it.
        Log::StartCapture();
        s.Begin();
        for (int i = 0; i < c.frames; ++i) s.Frame(c.dt);
        Log::StopCapture();
        ExpectAt(t, c.expected, c.name);
        EXPECT_EQ(counter.stopped.size(), c.stops) << c.name;
        EXPECT_EQ(static_cast<size_t>(ownStops), c.stops) << c.name;
        // Only arriving ends the movement: without a path or a speed the traveller stays where it
        // is but still reports moving.
        EXPECT_EQ(t.moving(), c.stops == 0) << c.name;
        if (c.stops == 1) {
            EXPECT_EQ(counter.stopped[0], &t) << c.name;
        }
        if (c.path.empty() || c.speed <= 0) {
            EXPECT_TRUE(Log::CapturedContains("Car")) << c.name;
        }
    }
}

TEST(WaypointTraveller, StaysAtTheEndUntilResetAndSetsOffAgain) {
    StopCounter counter;
    Scene s;
    auto& t = MakeTraveller(s, "Car", kCorner, 100);
    s.Begin();
    // Ten frames are worth 250 units, so the 200 of the path are done with two frames to spare.
    for (int i = 0; i < 10; ++i) s.Frame(0.25f);
    ASSERT_EQ(counter.stopped.size(), 1u);

    t.SetMoving(true);  // the farm's car does this every frame once it has waited
    s.Frame(0.25f);
    EXPECT_FALSE(t.moving());
    EXPECT_EQ(counter.stopped.size(), 1u) << "the end is reported once";

    // The reset takes effect at once, before any frame, and leaves the traveller standing until
    // SetMoving(true).
    t.ResetTraveler();
    ExpectAt(t, {0, 0}, "reset puts it on the first waypoint");
    s.Frame(0.25f);
    ExpectAt(t, {0, 0}, "and it stands there");
    t.SetMoving(true);
    s.Frame(0.25f);
    ExpectAt(t, {25, 0}, "moving again");
    // From 25 units along, another 250 run past the end at 200 and bring the second stop.
    for (int i = 0; i < 10; ++i) s.Frame(0.25f);
    EXPECT_EQ(counter.stopped.size(), 2u);

    // Restart does in one call what ResetTraveler and SetMoving(true) did above.
    t.Restart();
    EXPECT_TRUE(t.moving());
    s.Frame(0.25f);
    ExpectAt(t, {25, 0}, "restart");

    Log::StartCapture();
    // Without a second argument SetPath also sets off from the first waypoint: two frames cover
    // the 50 units left between the valid points, which gives the third stop.
    t.SetPath({{0, 0}, {std::nanf(""), 0}, {0, 50}});
    EXPECT_EQ(t.waypoints.size(), 2u);
    EXPECT_TRUE(Log::CapturedContains("Car"));
    Log::StopCapture();
    for (int i = 0; i < 2; ++i) s.Frame(0.25f);
    ExpectAt(t, {0, 50}, "the new path, without the point that is not a number");
    EXPECT_EQ(counter.stopped.size(), 3u);
}

TEST(WaypointTraveller, StopHandlersMayDestroyOrRestartTheTraveller) {
    {
        StopCounter counter;
        Scene s;
        auto& t = MakeTraveller(s, "Doomed", kCorner, 1000);
        // The object goes away inside its own notice, so from here on t must not be used; the
        // checks go by the counter and by name.
        ScopedConnection doom = t.onStopped.Subscribe(&s, [&] { s.DestroyImmediate(t.gameObject()); });
        s.Begin();
        s.Frame(0.5f);
        EXPECT_EQ(counter.stopped.size(), 1u) << "the global notice still goes out once";
        EXPECT_EQ(s.Find("Doomed"), nullptr);
        s.Frame(0.5f);
    }
    {
        Scene s;
        auto& t = MakeTraveller(s, "Looper", kCorner, 1000);
        int laps = 0;
        // Each frame is worth 500 units, more than a lap of 200. The first two stops restart the
        // traveller and the third does not, so five frames leave exactly three laps.
        ScopedConnection lap = t.onStopped.Subscribe(&s, [&] {
            if (++laps < 3) t.Restart();
        });
        s.Begin();
        for (int i = 0; i < 5; ++i) s.Frame(0.5f);
        EXPECT_EQ(laps, 3);
        ExpectAt(t, {100, 100}, "ends the last lap on the last waypoint");
    }
}

namespace {

// The farm's decorative car as the game builds it: every stop anywhere restarts its wait.
struct WaitingCar : Component {
    // Not owned, and it must be set before the first stop or the end of the wait, as both use it
    // unchecked.
    WaypointTraveller* traveler = nullptr;
    float loadTime = 5;
    bool loading = true;
    void OnEnable() override { stops = WaypointTraveller::OnAnyStopped.Subscribe(this, &WaitingCar::OnStopTravel); }
    void OnDisable() override { stops.Disconnect(); }
    ScopedConnection stops;
    // Which traveller stopped is ignored, so a car still under way is sent back too.
    void OnStopTravel(WaypointTraveller&) {
        loadTime = 5;
        loading = true;
        traveler->ResetTraveler();
    }
    void Update(float dt) override {
        if (!loading) return;
        loadTime -= dt;
        // Nothing clears loading, so once the wait is over the call is repeated every frame; the
        // traveller has to put up with that, also at its end.
        if (loadTime < 0) traveler->SetMoving(true);
    }
};

}  // namespace

// Both cars wait 5 s. The short one then needs 3 s and arrives near 8 s, when the long one has
// done about 300 of its 1000 units. Both go back and wait until about 13 s, which is why the
// checks stand at 12.5 and 14.5.
TEST(WaypointTraveller, CarsAllWaitWheneverAnyOneArrives) {
    Scene s;
    auto& shortRun = MakeTraveller(s, "Short", {{0, 0}, {300, 0}}, 100);  // 3 s
    auto& longRun = MakeTraveller(s, "Long", {{0, 0}, {0, 1000}}, 100);   // 10 s
    for (WaypointTraveller* t : {&shortRun, &longRun}) {
        // False keeps the traveller from setting off by itself, so the car's wait decides when it
        // leaves.
        t->SetPath(t->waypoints, false);
        t->gameObject().AddComponent<WaitingCar>().traveler = t;
    }
    s.Begin();
    // The small slack keeps rounding in the summed frame times from adding one frame too many.
    auto runUntil = [&](double time) {
        while (s.time().time < time - 1e-6) s.Frame(0.1f);
    };

    runUntil(4.5);
    ExpectAt(longRun, {0, 0}, "loading at first");
    runUntil(6.5);
    EXPECT_TRUE(shortRun.moving());
    EXPECT_GT(longRun.gameObject().transform.localPosition.y, 50);

    runUntil(9);  // the short car arrived near 8 s: both go back and wait
    ExpectAt(longRun, {0, 0}, "the long car is sent back to its start");
    EXPECT_FALSE(longRun.moving());
    EXPECT_FALSE(shortRun.moving());
    runUntil(12.5);
    EXPECT_FALSE(longRun.moving()) << "still within the five seconds";

    runUntil(14.5);
    EXPECT_TRUE(longRun.moving());
    EXPECT_GT(longRun.gameObject().transform.localPosition.y, 50);
}
