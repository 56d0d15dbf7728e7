// Changing the tree from inside callbacks, the exception barrier, and the per-type lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

using namespace engine;

namespace {

// One list for all probes, so it also shows the order of calls between objects. It outlives the
// scenes, so each test has to start with it empty.
std::vector<std::string> calls;

class Probe : public Component {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void Awake() override { calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { calls.push_back(id_ + ".OnEnable"); }
    void Start() override { calls.push_back(id_ + ".Start"); }
    void Update(float) override { calls.push_back(id_ + ".Update"); }
    void OnDestroy() override { calls.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

enum class When { Awake, OnEnable };

// Does something to the tree from inside its own lifecycle callback.
class Meddler : public Component {
public:
    When when = When::Awake;
    // Must be set before the chosen callback runs, as calling an empty std::function throws.
    std::function<void(Meddler&)> act;
    void Awake() override {
        if (when == When::Awake) act(*this);
    }
    void OnEnable() override {
        if (when == When::OnEnable) act(*this);
    }
};

bool Has(const std::string& call) { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

class SceneSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

}  // namespace

// A is first among its siblings and leaves its place while the scene is still walking them. B then
// slides into the position just visited, and a walk by plain index would step over it. Both B and
// C must still get Awake, OnEnable, Start and Update, in a scene that begins as well as in an
// instantiated tree.
TEST_F(SceneSafetyTest, ChangingTheTreeInAwakeOrOnEnableLeavesTheNextSiblingItsWholeLife) {
    struct Case {
        const char* name;
        When when;
        bool instantiate;
        std::function<void(Meddler&)> act;
    };
    auto destroySelf = [](Meddler& m) { m.scene().DestroyImmediate(m.gameObject()); };
    // 99 is beyond any index here, so A goes behind C.
    auto moveToEnd = [](Meddler& m) { m.gameObject().SetSiblingIndex(99); };
    auto moveUnderLast = [](Meddler& m) {
        // Objects without a parent have the scene's roots as siblings. The last one is C at this
        // moment, so A never becomes its own parent.
        auto& siblings = m.gameObject().parent() ? m.gameObject().parent()->children() : m.scene().roots();
        m.gameObject().SetParent(siblings.back().get());
    };
    const std::vector<Case> cases = {
        {"destroy in Awake", When::Awake, false, destroySelf},
        {"destroy in OnEnable", When::OnEnable, false, destroySelf},
        {"destroy in Awake, instantiated", When::Awake, true, destroySelf},
        {"destroy in OnEnable, instantiated", When::OnEnable, true, destroySelf},
        {"sibling move in Awake", When::Awake, false, moveToEnd},
        {"reparent in OnEnable", When::OnEnable, false, moveUnderLast},
        {"reparent in Awake, instantiated", When::Awake, true, moveUnderLast},
    };
    for (const Case& c : cases) {
        calls.clear();
        Scene scene;
        // Makes the same three siblings either at the root, for a null parent, or under the given
        // object, so each case can run both ways.
        auto build = [&c](Scene& s, GameObject* parent) {
            auto make = [&](const char* name) -> GameObject& {
                return parent ? parent->AddChild(name) : s.CreateObject(name);
            };
            auto& a = make("A");
            auto& m = a.AddComponent<Meddler>();
            // Set after AddComponent has returned, which relies on Awake waiting for Begin or for
            // the end of the factory passed to Instantiate.
            m.when = c.when;
            m.act = c.act;
            make("B").AddComponent<Probe>("b");
            make("C").AddComponent<Probe>("c");
        };
        if (c.instantiate) {
            auto& holder = scene.CreateObject("Holder");
            // Begun before the objects exist, so their Awake and OnEnable come from Instantiate
            // and not from here.
            scene.Begin();
            scene.Instantiate([&](GameObject& parent) -> GameObject& {
                auto& root = parent.AddChild("Made");
                build(scene, &root);
                return root;
            }, holder);
        } else {
            build(scene, nullptr);
            scene.Begin();
        }
        // The second frame gives an object whose Start was put off by the change time to reach its
        // Update.
        scene.Frame(0.016f);
        scene.Frame(0.016f);
        for (const char* id : {"b", "c"}) {
            for (const char* step : {".Awake", ".OnEnable", ".Start", ".Update"}) {
                EXPECT_TRUE(Has(std::string(id) + step)) << c.name << ": " << id << step << " missing";
            }
            // Exactly one Awake shows that the walk didn't visit a sibling twice either.
            EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(id) + ".Awake"), 1) << c.name;
        }
    }
}

// The scene updates A, B and C in that order, and A asks to destroy B and to move under C. Both
// requests wait until A's Update returns and are then carried out in the order made, before the
// walk goes on.
TEST_F(SceneSafetyTest, ChangesInsideAnUpdateApplyWhenItReturnsInOrder) {
    Scene scene;
    auto& a = scene.CreateObject("A");
    auto& b = scene.CreateObject("B");
    b.AddComponent<Probe>("b");
    auto& c = scene.CreateObject("C");
    c.AddComponent<Probe>("c");
    struct Destroyer : Component {
        GameObject* target = nullptr;
        GameObject* newParent = nullptr;
        bool done = false;
        void Update(float) override {
            // Without this a later Update would use target after B has been destroyed.
            if (done) return;
            done = true;
            scene().DestroyImmediate(*target);
            calls.push_back(target->destroying() ? "queued" : "gone");
            EXPECT_EQ(scene().Find("B"), nullptr) << "a queued destroy hides its object at once";
            gameObject().SetParent(newParent);
            EXPECT_EQ(gameObject().parent(), nullptr) << "the move waits for the callback to return";
        }
    };
    auto& d = a.AddComponent<Destroyer>();
    d.target = &b;
    d.newParent = &c;
    // Taken while B exists: the handle can still be asked afterwards, which the reference b can't.
    ObjectHandle bh = b.handle();
    scene.Begin();
    // Drops the calls made by Begin, so the list below covers one frame. The Starts come before
    // any Update, "queued" is noted inside A's Update, and B's OnDestroy follows as soon as that
    // returns.
    calls.clear();
    scene.Frame(0.016f);
    EXPECT_FALSE(bh.Alive());
    EXPECT_EQ(a.parent(), &c);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "c.Start", "queued", "b.OnDestroy", "c.Update"}))
        << "B's Update never ran";
}

// Destroying the parent takes the child along, and the child is already being destroyed. The inner
// request must neither run the child's OnDestroy again nor get lost.
TEST_F(SceneSafetyTest, OnDestroyRunsOnceWhenItDestroysItsParent) {
    struct ParentKiller : Component {
        int destroyedCalls = 0;
        bool sawDestroyed = false;
        void OnDestroy() override {
            ++destroyedCalls;
            // Read inside the callback, where the component must already report itself as
            // destroyed.
            sawDestroyed = destroyed();
            scene().DestroyImmediate(*gameObject().parent());
        }
    };
    for (bool begun : {true, false}) {
        Scene scene;
        auto& parent = scene.CreateObject("Parent");
        parent.AddComponent<Probe>("parent");
        auto& child = parent.AddChild("Child");
        auto& killer = child.AddComponent<ParentKiller>();
        ObjectHandle ph = parent.handle();
        if (begun) scene.Begin();
        // Awake-less components get no OnDestroy: only the begun scene has callbacks to count.
        scene.DestroyImmediate(child);
        if (begun) {
            EXPECT_FALSE(ph.Alive()) << "the parent went once the child's OnDestroy returned";
            EXPECT_EQ(killer.destroyedCalls, 1);
            EXPECT_TRUE(killer.sawDestroyed);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "parent.OnDestroy"), 1);
        }
        calls.clear();
    }
}

namespace {
struct Thrower : Component {
    int updates = 0;
    void Update(float) override {
        // The first frame passes without trouble, so the test can show that the fault comes with
        // the throw and not before.
        if (++updates == 2) throw std::runtime_error("boom");
    }
};
struct QuitProbe : Component {
    bool quit = false;
    int updates = 0;
    void Update(float) override { ++updates; }
    void OnApplicationQuit() override { quit = true; }
};
struct ThrowingQuit : Component {
    void OnApplicationQuit() override { throw std::runtime_error("no"); }
};
}  // namespace

// The fault names the callback, the component's type and the object's path from the root.
// ThrowingQuit sits on Root, ahead of the probe in the tree, so its exception comes before the
// probe's turn to hear of the quit.
TEST_F(SceneSafetyTest, AnExceptionEndsTheFrameRecordsWhereAndStopsTheScene) {
    Scene scene;
    auto& root = scene.CreateObject("Root");
    root.AddChild("Bad").AddComponent<Thrower>();
    root.AddComponent<ThrowingQuit>();
    auto& probe = scene.CreateObject("After").AddComponent<QuitProbe>();
    scene.Begin();
    scene.Frame(0.016f);
    EXPECT_FALSE(scene.fault());
    scene.Frame(0.016f);
    ASSERT_TRUE(scene.fault());
    EXPECT_EQ(scene.fault()->where, "Update of Thrower on Root/Bad");
    EXPECT_EQ(scene.fault()->what, "boom");
    // Compared with itself rather than with a fixed number, so the test doesn't depend on whether
    // the probe was still updated in the frame that failed.
    const int updates = probe.updates;
    scene.Frame(0.016f);
    EXPECT_EQ(probe.updates, updates) << "a faulted scene runs no further frames";
    scene.ApplicationQuit();
    EXPECT_TRUE(probe.quit) << "every component hears of the quit, even after one threw";
}

// Unlike an exception from Update, this one sets no fault: the routine that threw is dropped,
// while the other one on the same component and the scene carry on.
TEST_F(SceneSafetyTest, AnExceptionInARoutineStopsOnlyThatRoutine) {
    struct Runner : Component {
        int steps = 0;
        Routine Failing() {
            co_await NextFrame();
            throw std::runtime_error("routine failed");
        }
        // Endless by design: each pass gives control back at the wait, so it is the one routine
        // still running at the end.
        Routine Counting() {
            for (;;) {
                ++steps;
                co_await NextFrame();
            }
        }
        void Start() override {
            StartRoutine(Failing());
            StartRoutine(Counting());
        }
    };
    Scene scene;
    auto& r = scene.CreateObject("R").AddComponent<Runner>();
    scene.Begin();
    for (int i = 0; i < 5; ++i) scene.Frame(0.016f);
    EXPECT_FALSE(scene.fault());
    EXPECT_EQ(scene.RunningRoutineCount(), 1u);
    // One step comes from Start and one from each later frame; the bound leaves some slack.
    EXPECT_GE(r.steps, 4);
}

// Pointer calls come from outside Frame, so the barrier has to cover them too. The exception must
// not leave Release but end up in the scene's fault, with the path of the clicked object.
TEST_F(SceneSafetyTest, AnExceptionFromAClickIsCaughtAndNamed) {
    Scene scene;
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    auto& b = canvas.AddChild("Buy");
    // A square of 200 around the canvas centre. The press below hits it only if that centre lies
    // within 100 of {540, 960} each way.
    b.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    b.AddComponent<Image>();
    auto& button = b.AddComponent<Button>();
    ScopedConnection c = button.onClick.Subscribe(&scene, [] { throw std::runtime_error("bad click"); });
    scene.Begin();
    auto& pointer = scene.System<PointerInput>();
    pointer.Press({540, 960});
    pointer.Release({540, 960});
    ASSERT_TRUE(scene.fault());
    EXPECT_EQ(scene.fault()->where, "a click on Canvas/Buy");
    EXPECT_EQ(scene.fault()->what, "bad click");
}

// The order is parent, then its children, then the next sibling. Moving B to the front therefore
// brings C along and gives b, c, a.
TEST_F(SceneSafetyTest, PerTypeListsFollowTheTreeInHierarchyOrder) {
    Scene scene;
    auto& a = scene.CreateObject("A");
    auto& pa = a.AddComponent<Probe>("a");
    auto& b = scene.CreateObject("B");
    auto& pb = b.AddComponent<Probe>("b");
    auto& pc = b.AddChild("C").AddComponent<Probe>("c");
    scene.Begin();
    EXPECT_EQ(scene.Components<Probe>(), (std::vector<Probe*>{&pa, &pb, &pc}));
    b.SetSiblingIndex(0);
    EXPECT_EQ(scene.Components<Probe>(), (std::vector<Probe*>{&pb, &pc, &pa}));
    // A disabled component and an inactive object drop out of the list in the same way, and both
    // return when switched on again.
    pc.SetEnabled(false);
    a.SetActive(false);
    EXPECT_EQ(scene.Components<Probe>(), (std::vector<Probe*>{&pb}));
    pc.SetEnabled(true);
    a.SetActive(true);
    // Takes C along with B, so only A's probe remains.
    scene.DestroyImmediate(b);
    EXPECT_EQ(scene.Components<Probe>(), (std::vector<Probe*>{&pa}));

    // Update follows the same order after a move.
    auto& d = scene.CreateObject("D");
    d.AddComponent<Probe>("d");
    d.SetSiblingIndex(0);
    // This frame uses up d's Start; with the list cleared, the next one records nothing but
    // updates.
    scene.Frame(0.016f);
    calls.clear();
    scene.Frame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Update", "a.Update"}));
}

TEST_F(SceneSafetyTest, AFixedStepOfZeroFallsBackToTheDefault) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate(float) override { ++steps; }
    };
    Scene scene;
    auto& s = scene.CreateObject("S").AddComponent<Stepper>();
    scene.Begin();
    // Set after Begin, so the value has to be checked when a frame runs and not only at the start.
    scene.time().fixedDeltaTime = 0;
    scene.Frame(0.105f);
    EXPECT_EQ(scene.time().fixedDeltaTime, 0.02f);
    EXPECT_EQ(s.steps, 5);
}
