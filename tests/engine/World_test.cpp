// Camera projection and panning, world transforms, collider shapes and picking world objects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Stands for bad input; it compares false with everything, so range checks alone let it slip
// through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The scene must be declared before cam, which is initialised from it and is valid only as long as
// the scene lives. The camera exists before SetUp begins the scene, so each test starts with it
// awake.
struct WorldCameraTest : ::testing::Test {
    Scene scene;
    Camera& cam = scene.CreateObject("Main Camera").AddComponent<Camera>();
    void SetUp() override { scene.Begin(); }
};

}  // namespace

// Screen = (world - position) * zoom + (540, 960), with y growing the same way on both sides. For
// the third case x = (110 - 100) * 2 + 540 = 560 and y = (190 - 200) * 2 + 960 = 940.
TEST_F(WorldCameraTest, WorldToScreenAndBackRoundTrip) {
    struct Case {
        Vec2 position;
        float zoom;
        Vec2 world;
        Vec2 screen;
    };
    const Case cases[] = {
        {{0, 0}, 1, {0, 0}, {540, 960}},  // the camera's point sits at the screen centre
        {{100, 200}, 1, {110, 190}, {550, 950}},
        {{100, 200}, 2, {110, 190}, {560, 940}},  // zoom 2: a world unit spans two canvas units
        {{-300, 50}, 0.5f, {-300, 50}, {540, 960}},
        {{-300, 50}, 0.5f, {0, 0}, {690, 935}},
    };
    for (const Case& c : cases) {
        cam.position = c.position;
        cam.zoom = c.zoom;
        const std::string what = "zoom " + std::to_string(c.zoom) + " world " + std::to_string(c.world.x);
        ExpectNear(cam.WorldToScreen(c.world), c.screen, what);
        ExpectNear(cam.ScreenToWorld(c.screen), c.world, what);
        ExpectNear(cam.ScreenToWorld(cam.WorldToScreen(c.world)), c.world, what);
    }
}

TEST_F(WorldCameraTest, VisibleRectCoversTheCanvasAtTheZoom) {
    cam.position = {100, 100};
    cam.zoom = 2;
    const Rect r = cam.VisibleRect();
    // At zoom 2 the 1080x1920 canvas shows 540x960 world units, so the corner lies half of that,
    // 270 and 480, before the position.
    EXPECT_EQ(r, (Rect{100 - 270, 100 - 480, 540, 960}));
    ExpectNear(cam.WorldToScreen({r.x, r.y}), {0, 0}, "top left");
    ExpectNear(cam.WorldToScreen({r.x + r.w, r.y + r.h}), {1080, 1920}, "bottom right");
}

TEST_F(WorldCameraTest, BadZoomCountsAsOneAndIsLogged) {
    for (float zoom : {0.f, -2.f, kNaN}) {
        Log::StartCapture();
        Camera& c = scene.CreateObject("Other").AddComponent<Camera>();
        c.zoom = zoom;
        // The point is 100 canvas units right of the centre, so it gives 100 world units only if
        // the zoom counts as one.
        ExpectNear(c.ScreenToWorld({640, 960}), {100, 0}, "zoom " + std::to_string(zoom));
        EXPECT_TRUE(Log::CapturedContains("zoom")) << zoom;
        Log::StopCapture();
    }
}

// The position moves against the drag by drag / zoom and is then clamped, axis by axis. The bounds
// limit the camera's point, not the edges of what it shows: from -950 a drag of 200 would give
// -1150 and ends at -1000. Bounds of negative size cover the same span read from the other corner,
// here -500 to 500, so 800 ends at 500.
TEST_F(WorldCameraTest, PanFollowsTheFingerAndClampsToTheBounds) {
    struct Case {
        const char* name;
        Vec2 start;
        float zoom;
        Rect bounds;
        Vec2 drag;
        Vec2 expected;
    };
    const Rect wide{-1000, -1000, 2000, 2000};
    const Case cases[] = {
        {"finger right moves view left", {0, 0}, 1, wide, {100, 0}, {-100, 0}},
        {"finger up moves view down", {0, 0}, 1, wide, {0, -50}, {0, 50}},
        {"zoomed in pans less world", {0, 0}, 2, wide, {100, 100}, {-50, -50}},
        {"clamped at the left edge", {-950, 0}, 1, wide, {200, 0}, {-1000, 0}},
        {"clamped at the bottom edge", {0, 900}, 1, wide, {0, -300}, {0, 1000}},
        {"clamped on both axes", {0, 0}, 0.5f, wide, {-1000, -1000}, {1000, 1000}},
        {"bounds given from the far corner", {0, 0}, 1, {500, 500, -1000, -1000}, {-800, 0}, {500, 0}},
        {"a point for bounds pins the view", {7, 7}, 1, {10, 20, 0, 0}, {30, 30}, {10, 20}},
        {"drag that is not a number is ignored", {5, 5}, 1, wide, {kNaN, 0}, {5, 5}},
    };
    for (const Case& c : cases) {
        cam.position = c.start;
        // Every case sets position, zoom and bounds anew, because the one camera is shared and Pan
        // changes its position.
        cam.zoom = c.zoom;
        cam.panBounds = c.bounds;
        cam.Pan(c.drag);
        ExpectNear(cam.position, c.expected, c.name);
    }
    cam.pannable = false;
    cam.position = {0, 0};
    cam.panBounds = wide;
    cam.Pan({100, 100});
    ExpectNear(cam.position, {0, 0}, "not pannable");
}

// The main camera is global state. The first check therefore also needs earlier tests in the same
// process to have left no live camera behind.
TEST(WorldCamera, MainIsTheLatestAwokenLiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    {
        Scene scene;
        auto& first = scene.CreateObject("First").AddComponent<Camera>();
        auto& hiddenObj = scene.CreateObject("Hidden");
        // Switched off before Begin, so the camera added to it is not awoken until SetActive(true)
        // below. That makes it the latest awoken then, although it was created before the second
        // one.
        hiddenObj.SetActive(false);
        auto& hidden = hiddenObj.AddComponent<Camera>();
        scene.Begin();
        EXPECT_EQ(Camera::main(), &first) << "a camera never awoken is not main";

        // The scene has already begun, so the new camera awakes as it is added and takes over
        // without a frame.
        auto& second = scene.CreateObject("Second").AddComponent<Camera>();
        EXPECT_EQ(Camera::main(), &second);
        scene.DestroyImmediate(second.gameObject());
        EXPECT_EQ(Camera::main(), &first) << "falls back on the camera still alive";

        hiddenObj.SetActive(true);
        EXPECT_EQ(Camera::main(), &hidden);
        scene.DestroyImmediate(hiddenObj);
        scene.Destroy(first.gameObject());
        EXPECT_EQ(Camera::main(), &first) << "a deferred destroy waits for the end of the frame";
        scene.Frame(0.02f);
        EXPECT_EQ(Camera::main(), nullptr);
        // Left alive on purpose: the end of the scope must clear it together with the scene.
        scene.CreateObject("Last").AddComponent<Camera>();
    }
    EXPECT_EQ(Camera::main(), nullptr) << "a torn-down scene leaves no main camera behind";
}

// Each level adds its local position times the scales above it. Mid is at 100 + 10 * 2 = 120 and
// 50 + 10 * 3 = 80; the leaf adds 4 * (2 * 0.5) = 4 and 2 * 3 = 6, so (124, 86).
TEST(WorldTransform, PositionsAddUpThroughScaledParentsAndInvert) {
    Scene scene;
    auto& root = scene.CreateObject("Root");
    root.transform.localPosition = {100, 50, 0};
    root.transform.localScale = {2, 3, 1};
    auto& mid = root.AddChild("Mid");
    mid.transform.localPosition = {10, 10, 0};
    mid.transform.localScale = {0.5f, 1, 1};
    auto& leaf = mid.AddChild("Leaf");
    leaf.transform.localPosition = {4, 2, 0};

    ExpectNear(WorldPosition(mid), {120, 80}, "mid");
    ExpectNear(WorldPosition(leaf), {124, 86}, "leaf: (4*1, 2*3) past mid");
    ExpectNear(WorldScale(leaf), {1, 3}, "leaf scale");

    SetWorldPosition(leaf, {0, 0});
    ExpectNear(WorldPosition(leaf), {0, 0}, "set world on a scaled branch");
    // The way back divides by the parents' scale: (0 - 120) / 1 = -120.
    EXPECT_FLOAT_EQ(leaf.transform.localPosition.x, -120);

    // A parent scaled to nothing cannot be inverted on that axis; the other axis still moves.
    mid.transform.localScale = {0, 1, 1};
    leaf.transform.localPosition = {4, 2, 0};
    // On x the parents' scale is 0, so the local 4 stays; on y the local value becomes (500 - 80)
    // / 3 = 140.
    SetWorldPosition(leaf, {500, 500});
    EXPECT_FLOAT_EQ(leaf.transform.localPosition.x, 4);
    EXPECT_NEAR(WorldPosition(leaf).y, 500, 1e-3f);

    Log::StartCapture();
    // One bad coordinate rejects the whole position, so the valid y of 0 is not applied either.
    SetWorldPosition(leaf, {kNaN, 0});
    EXPECT_NEAR(WorldPosition(leaf).y, 500, 1e-3f) << "a position that is not a number is ignored";
    EXPECT_TRUE(Log::CapturedContains("Leaf"));
    Log::StopCapture();
}

// Touching edges share no area and do not count as overlap. Object A stays at the origin while B
// is moved for each case, and both orders are asked, since the answer must not depend on which
// shape comes first.
TEST(WorldCollider, ShapesScaleAndOverlapOnlyWhenTheyShareArea) {
    Scene scene;
    auto& a = scene.CreateObject("A");
    auto& b = scene.CreateObject("B");
    auto& circleA = a.AddComponent<CircleCollider>();
    auto& boxA = a.AddComponent<BoxCollider>();
    auto& circleB = b.AddComponent<CircleCollider>();
    auto& boxB = b.AddComponent<BoxCollider>();
    circleA.radius = circleB.radius = 10;
    // With radius 10 and side 20 each circle just fits inside its box, so circle and box have the
    // same bounds and differ only at the corners.
    boxA.size = boxB.size = {20, 20};

    struct Case {
        const char* name;
        const Collider& first;
        const Collider& second;
        Vec2 bAt;
        bool overlaps;
    };
    // In the corner case the box at (18, 18) begins at (8, 8), about 11.3 from the circle's centre
    // and so beyond its radius of 10, although the bounds reach from 8 to 10 into each other.
    const Case cases[] = {
        {"circles apart", circleA, circleB, {25, 0}, false},
        {"circles touching", circleA, circleB, {20, 0}, false},
        {"circles overlapping", circleA, circleB, {19, 0}, true},
        {"boxes touching", boxA, boxB, {20, 0}, false},
        {"boxes overlapping at a corner", boxA, boxB, {19, 19}, true},
        {"circle near a box corner, bounds meet but shapes do not", circleA, boxB, {18, 18}, false},
        {"circle into a box side", circleA, boxB, {19, 0}, true},
        {"box into a circle", boxA, circleB, {0, 19}, true},
    };
    for (const Case& c : cases) {
        b.transform.localPosition = {c.bAt.x, c.bAt.y, 0};
        EXPECT_EQ(c.first.Overlaps(c.second), c.overlaps) << c.name;
        EXPECT_EQ(c.second.Overlaps(c.first), c.overlaps) << c.name << " (reversed)";
    }

    // Shapes grow with the world scale and carry their offset scaled.
    a.transform.localScale = {3, 2, 1};
    circleA.offset = {10, 0};
    // A circle stays a circle under uneven scale: 10 * 3 = 30, with the larger factor and not the
    // 2 of the y axis.
    EXPECT_FLOAT_EQ(circleA.WorldRadius(), 30);
    ExpectNear(circleA.Center(), {30, 0}, "scaled offset");
    // The centre is at 30 and the radius is 30, so the edge is at 60 and 59 is just inside.
    EXPECT_TRUE(circleA.Contains({59, 0}));
    // A box scales each axis by itself: 20 * 3 = 60 and 20 * 2 = 40, centred on the object.
    EXPECT_EQ(boxA.Bounds(), (Rect{-30, -20, 60, 40}));

    Log::StartCapture();
    boxA.size = {-5, 20};
    EXPECT_EQ(boxA.Bounds().w, 0) << "negative size counts as zero";
    EXPECT_FALSE(boxA.Contains({1, 0}));
    EXPECT_TRUE(Log::CapturedContains("Collider on A"));
    Log::StopCapture();
}

namespace {

// A small farm: ground at the back, two overlapping buildings, a sensing zone over them.
struct WorldPickTest : ::testing::Test {
    Scene scene;
    int taps = 0;

    // The order has an effect only with a sprite. The order of the calls matters as well, because
    // it settles ties between equal sort orders.
    GameObject& Add(GameObject* parent, const char* name, Vec2 at, Vec2 size, int order, bool withSprite = true) {
        auto& o = scene.CreateObject(name, parent);
        o.transform.localPosition = {at.x, at.y, 0};
        if (withSprite) o.AddComponent<SpriteRenderer>().sortOrder = order;
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }
    // Finding nothing gives "none", so the cases can compare plain names without checking for
    // null.
    const char* PickAt(Vec2 p) {
        Collider* c = PickCollider(scene, p);
        return c ? c->gameObject().name().c_str() : "none";
    }
};

}  // namespace

// The highest sort order wins, and among equals the one that comes later. A collider without a
// sprite takes the order of its parent's, or 0 if there is none. Inactive objects and disabled
// colliders are left out, and a trigger counts only while something listens to its pointer
// release.
TEST_F(WorldPickTest, PicksTheTopmostColliderUnderThePoint) {
    Add(nullptr, "Ground", {0, 0}, {1000, 1000}, -100);
    auto& silo = Add(nullptr, "Silo", {0, 0}, {200, 200}, 5);
    Add(&silo, "SiloDoor", {50, 0}, {40, 40}, 0, false);  // no sprite: draws with the silo
    Add(nullptr, "Pump", {150, 0}, {200, 200}, 5);        // same order, later: on top of the silo
    Add(nullptr, "Sign", {-100, -100}, {40, 40}, 0, false);  // no sprite anywhere: order 0
    auto& zone = Add(nullptr, "EndZone", {0, 0}, {1000, 1000}, 50, false);
    zone.GetComponent<Collider>()->isTrigger = true;
    auto& butterfly = Add(nullptr, "Butterfly", {-300, 300}, {50, 50}, 10);
    butterfly.GetComponent<Collider>()->isTrigger = true;
    // This subscription is what makes the butterfly pickable; the zone is a trigger too but has
    // none.
    ScopedConnection tapped = butterfly.GetComponent<Collider>()->onPointerRelease.Subscribe(this, [this](bool) { ++taps; });
    // This object and the disabled one below cover the whole area at order 100, so either would
    // win nearly every case if it were considered.
    auto& hidden = Add(nullptr, "Hidden", {0, 0}, {1000, 1000}, 100);
    hidden.SetActive(false);
    auto& off = Add(nullptr, "Disabled", {0, 0}, {1000, 1000}, 100);
    off.GetComponent<Collider>()->SetEnabled(false);
    scene.Begin();

    struct Case {
        Vec2 point;
        const char* expected;
    };
    // The silo covers -100 to 100 on both axes, so (-100, -100) is its very corner and the edge
    // must count as inside. The pump begins at x = 50: it covers the door at 60 but not at 40.
    const Case cases[] = {
        {{-50, 50}, "Silo"},
        {{60, 0}, "Pump"},        // silo door, silo and pump meet here; the pump comes last
        {{40, 0}, "SiloDoor"},    // the door inherits the silo's order and comes after it
        {{-100, -100}, "Silo"},   // the sign's default order 0 is below the silo's 5
        {{400, 400}, "Ground"},   // the trigger zone above it listens for no taps
        {{-300, 300}, "Butterfly"},
        {{600, 0}, "none"},
        {{kNaN, 0}, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(PickAt(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    tapped.Disconnect();
    EXPECT_STREQ(PickAt({-300, 300}), "Ground") << "a trigger nobody listens to lets taps through";
}
