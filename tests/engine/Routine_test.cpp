// Routines: waits across frames, and stopping when their object is disabled or destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

// Notes a number after each wait, so steps shows how far the routine has come.
struct Stepper : Component {
    std::vector<int> steps;
    bool* finished = nullptr;
    Routine Run() {
        steps.push_back(0);
        co_await NextFrame();
        steps.push_back(1);
        co_await WaitForSeconds(0.1f);
        steps.push_back(2);
        // steps holds three entries here, so its size alone can't end the wait: the routine goes
        // on only once a test sets done.
        co_await WaitWhile([this] { return steps.size() < 4 && !done; });
        steps.push_back(3);
        if (finished) *finished = true;
    }
    bool done = false;
};

}  // namespace

// Each frame passes at most one wait. The first ends NextFrame and begins the 0.1 s wait, whose
// time counts from the following frame, so two more frames of 0.05 are needed.
TEST(RoutineTest, WaitsResumeOncePerFrameInOrder) {
    Scene scene;
    auto& s = scene.CreateObject("S").AddComponent<Stepper>();
    scene.Begin();
    bool finished = false;
    s.finished = &finished;
    s.StartRoutine(s.Run());
    EXPECT_EQ(s.steps, (std::vector<int>{0})) << "runs up to its first wait at once";
    scene.Frame(0.05f);
    EXPECT_EQ(s.steps, (std::vector<int>{0, 1}));
    scene.Frame(0.05f);  // 0.05 of 0.1 s
    EXPECT_EQ(s.steps.size(), 2u);
    scene.Frame(0.05f);  // 0.1 s reached
    EXPECT_EQ(s.steps, (std::vector<int>{0, 1, 2}));
    scene.Frame(0.05f);
    // The predicate was asked and still holds, since done is false.
    EXPECT_FALSE(finished);
    s.done = true;
    scene.Frame(0.05f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

// Both ways must remove the routine at once, before another frame runs. The component is looked at
// again only in the disabled case, because after destruction it is gone.
TEST(RoutineTest, DisablingOrDestroyingTheObjectStopsTheRoutine) {
    for (bool destroy : {false, true}) {
        Scene scene;
        auto& o = scene.CreateObject("S");
        auto& s = o.AddComponent<Stepper>();
        scene.Begin();
        s.StartRoutine(s.Run());
        if (destroy) {
            scene.DestroyImmediate(o);
        } else {
            o.SetActive(false);
        }
        EXPECT_EQ(scene.RunningRoutineCount(), 0u);
        scene.Frame(0.05f);
        if (!destroy) {
            EXPECT_EQ(s.steps, (std::vector<int>{0}));
            // Enabling the object again must not revive the routine; it would have to be started
            // anew.
            o.SetActive(true);
            scene.Frame(0.05f);
            EXPECT_EQ(s.steps, (std::vector<int>{0})) << "a stopped routine does not come back";
        }
    }
}

// A stopped routine is never resumed, so only its first step remains. Starting on an inactive
// object gives an id that tests false, which is how a caller can tell that nothing runs.
TEST(RoutineTest, StopByIdAndStartingOnAnInactiveObjectDoesNothing) {
    Scene scene;
    auto& o = scene.CreateObject("S");
    auto& s = o.AddComponent<Stepper>();
    scene.Begin();
    RoutineId id = s.StartRoutine(s.Run());
    s.StopRoutine(id);
    scene.Frame(0.05f);
    EXPECT_EQ(s.steps, (std::vector<int>{0}));
    o.SetActive(false);
    EXPECT_FALSE(s.StartRoutine(s.Run()));
}
