// Lifecycle order, Find, destroy and handles: the rules every component relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

// One list shared by all objects of a test, so the order of callbacks across objects can be
// compared as a whole.
std::vector<std::string> calls;

// Logs each lifecycle callback as its id, a dot and the callback name. An Update of the probe made
// with "a" becomes "a.Update".
class Probe : public Component {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void Awake() override { calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { calls.push_back(id_ + ".OnEnable"); }
    void Start() override { calls.push_back(id_ + ".Start"); }
    void Update(float) override { calls.push_back(id_ + ".Update"); }
    void OnDisable() override { calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

// Asks for the destruction of its own object from inside Update, while the scene is still running
// that frame. After the request it touches only the global list and no member, so the last line
// works even when the object is already gone.
class SelfDestroyer : public Component {
public:
    bool immediate = false;
    void Update(float) override {
        if (immediate) {
            scene().DestroyImmediate(gameObject());
        } else {
            scene().Destroy(gameObject());
        }
        calls.push_back("destroy requested");
    }
};

// The list outlives each test, so it is emptied first; otherwise entries from an earlier test
// would break the exact comparisons.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, AllAwakeAndEnableBeforeAnyStartAndStartBeforeUpdate) {
    Scene scene;
    auto& a = scene.CreateObject("A");
    a.AddComponent<Probe>("a");
    auto& b = a.AddChild("B");
    b.AddComponent<Probe>("b");
    scene.CreateObject("C").AddComponent<Probe>("c");
    EXPECT_TRUE(calls.empty()) << "nothing runs before Begin";
    scene.Begin();
    scene.Frame(0.016f);
    // Awake and OnEnable come as a pair per object, a parent before its child, then the next root.
    // Start and Update each make a full pass over the objects in that same order.
    const std::vector<std::string> expected = {
        "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable",
        "a.Start", "b.Start",    "c.Start", "a.Update",  "b.Update", "c.Update",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, EnableDisableCycleAndInactiveParent) {
    Scene scene;
    auto& parent = scene.CreateObject("Parent");
    auto& child = parent.AddChild("Child");
    child.AddComponent<Probe>("c");
    parent.SetActive(false);
    scene.Begin();
    EXPECT_TRUE(calls.empty()) << "an inactive parent keeps the child asleep";
    // Traced: parent on gives Awake and OnEnable, parent off gives OnDisable. Switching the child
    // off under an inactive parent gives nothing, and neither does the parent coming back. Only
    // the child's own flag then brings the last OnEnable, with no second Awake.
    parent.SetActive(true);
    parent.SetActive(false);
    child.SetActive(false);
    parent.SetActive(true);  // child still inactive by its own flag
    child.SetActive(true);
    const std::vector<std::string> expected = {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, ObjectsMadeAfterBeginWakeAtOnceAndStartNextFrame) {
    Scene scene;
    scene.Begin();
    auto& o = scene.CreateObject("Late");
    o.AddComponent<Probe>("late");
    // Checked before any frame has run, so the wake-up comes from adding the component to an
    // active object in a begun scene.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    scene.Frame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, InstantiateRunsTheTemplateThenTheLifecycleOfTheWholeSubtree) {
    Scene scene;
    auto& parent = scene.CreateObject("Parent");
    scene.Begin();
    // The marker is pushed after both probes are added. If components woke as they were added,
    // "row.Awake" would come before it.
    Template tpl = [](GameObject& p) -> GameObject& {
        auto& root = p.AddChild("Row");
        root.AddComponent<Probe>("row");
        root.AddChild("Label").AddComponent<Probe>("label");
        calls.push_back("template done");
        return root;
    };
    scene.Instantiate(tpl, parent);
    const std::vector<std::string> expected = {"template done", "row.Awake", "row.OnEnable", "label.Awake", "label.OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
    Scene scene;
    auto& hidden = scene.CreateObject("Holder");
    hidden.AddChild("Target").SetName("Target");
    hidden.SetActive(false);
    auto& shown = scene.CreateObject("Other").AddChild("Target");
    scene.Begin();
    // The hidden Target was made first, so a search that ignored the active state would return the
    // wrong one. It is inactive only through its parent, which must count too.
    EXPECT_EQ(scene.Find("Target"), &shown);
    shown.SetActive(false);
    EXPECT_EQ(scene.Find("Target"), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(scene.Find("Target"), hidden.FindChild("Target"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameImmediateDoesNot) {
    struct Case {
        bool immediate;
        bool aliveAfterRequest;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        calls.clear();
        Scene scene;
        auto& o = scene.CreateObject("Doomed");
        o.AddComponent<Probe>("p");
        scene.Begin();
        scene.Frame(0.016f);
        // Taken while the object still exists. Later checks go through the handle because the
        // reference o may dangle by then.
        ObjectHandle h = o.handle();
        if (c.immediate) {
            scene.DestroyImmediate(o);
        } else {
            scene.Destroy(o);
        }
        EXPECT_EQ(h.Alive(), c.aliveAfterRequest) << "immediate=" << c.immediate;
        scene.Frame(0.016f);
        EXPECT_FALSE(h.Alive());
        // Exactly one of each: the frame after an immediate destroy must not tear the object down
        // a second time.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.OnDestroy"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.OnDisable"), 1);
    }
}

TEST_F(LifecycleTest, DelayedDestroyAndAComponentDestroyingItsOwnObject) {
    Scene scene;
    auto& timed = scene.CreateObject("Timed");
    for (bool immediate : {false, true}) {
        auto& o = scene.CreateObject(immediate ? "Now" : "Later");
        o.AddComponent<SelfDestroyer>().immediate = immediate;
        o.AddChild("Child").AddComponent<Probe>("child");
    }
    scene.Begin();
    scene.Destroy(timed, 0.5f);
    ObjectHandle timedHandle = timed.handle();
    scene.Frame(0.016f);  // both destroy themselves inside their own Update
    EXPECT_EQ(scene.Find("Now"), nullptr);
    EXPECT_EQ(scene.Find("Later"), nullptr);
    // One probe per destroyed parent: destruction reaches the children, by the immediate and the
    // deferred route alike.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDestroy"), 2);
    EXPECT_TRUE(timedHandle.Alive());
    // With the frame above this makes 41 steps of 0.016, about 0.656 seconds, well past the delay
    // of 0.5. A single step was not enough, which the check before the loop confirms.
    for (int i = 0; i < 40; ++i) scene.Frame(0.016f);
    EXPECT_FALSE(timedHandle.Alive());
}

TEST_F(LifecycleTest, RefAnswersGoneAfterDestroyAndSlotReuseDoesNotFoolIt) {
    Scene scene;
    auto& o = scene.CreateObject("A");
    Ref<Probe> ref(&o.AddComponent<Probe>("a"));
    scene.Begin();
    scene.DestroyImmediate(o);
    scene.Frame(0.016f);
    auto& again = scene.CreateObject("B");  // likely reuses the freed handle slot
    again.AddComponent<Probe>("b");
    // A live Probe may now sit in the same slot, so the reference has to tell the old occupant
    // from the new one, not just see whether the slot is filled.
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(ref.Get(), nullptr);
}
