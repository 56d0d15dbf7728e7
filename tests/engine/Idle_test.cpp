// Scene::IdleFor: how long the window loop may sleep, and that a game played with the frames a
// sleeping loop takes keeps the same time as one played at 60 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Belt.h"
#include "engine/FramePacing.h"
#include "engine/Flutter.h"
#include "engine/Physics.h"
#include "engine/Pointer.h"
#include "engine/PromiseTimer.h"
#include "engine/Roller.h"
#include "engine/Scene.h"
#include "engine/ScrollingStrip.h"
#include "engine/Tween.h"
#include "engine/WaypointTraveller.h"
#include "engine/WorldCover.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

// Needs every frame: an Update that does not say otherwise.
struct Spinner : Component {
    // It leaves IdleFor alone, and a component that updates without answering must keep the loop
    // awake.
    void Update(float) override {}
};

// Says when it next needs a frame.
struct Countdown : Component {
    float left = 0;
    void Update(float dt) override { left -= dt; }
    // The answer is in game seconds; the scene turns it into real time using the time scale.
    float IdleFor() const override { return left; }
};

// One routine for each kind of wait. The two timed ones have a known end and allow sleep; the next
// frame and an open condition don't, as a condition may turn true at any moment.
struct Waiter : Component {
    Routine Seconds(float s) { co_await WaitForSeconds(s); }
    Routine RealSeconds(float s) { co_await WaitForSecondsRealtime(s); }
    Routine Frames() {
        for (;;) co_await NextFrame();
    }
    Routine Until() { co_await WaitUntil([] { return false; }); }
};

// The timer is no component, so its owner has to pass on both the time and the idle answer.
struct Timed : Component {
    PromiseTimer timer;
    void Update(float dt) override { timer.Update(dt); }
    float IdleFor() const override { return timer.IdleFor(); }
};

struct Case {
    const char* name;
    // The frame of 0 s lets new components start without using up any of their waits, so the
    // expected values are the full lengths.
    std::function<void(Scene&, GameObject&)> setup;  // after Begin, before one frame of 0 s
    float expected;
    // For changes made after that frame, which the scene has not yet had a chance to start.
    std::function<void(Scene&, GameObject&)> afterFrame = nullptr;
};

}  // namespace

TEST(IdleTest, AnswersTheNearestDueTimeOrZeroWhileAnythingMoves) {
    const std::vector<Case> cases = {
        {"an empty scene", [](Scene&, GameObject&) {}, kIdleForever},
        {"an Update that says nothing", [](Scene&, GameObject& o) { o.AddComponent<Spinner>(); }, 0},
        {"a countdown", [](Scene&, GameObject& o) { o.AddComponent<Countdown>().left = 2.5f; }, 2.5f},
        {"the nearer of two countdowns",
         [](Scene&, GameObject& o) {
             o.AddComponent<Countdown>().left = 2.5f;
             o.AddComponent<Countdown>().left = 0.5f;
         },
         0.5f},
        {"a countdown at half speed",
         [](Scene& s, GameObject& o) {
             s.time().timeScale = 0.5f;
             o.AddComponent<Countdown>().left = 2.5f;
         },
         5},
        {"a countdown with the clock stopped",
         [](Scene& s, GameObject& o) {
             s.time().timeScale = 0;
             o.AddComponent<Countdown>().left = 2.5f;
         },
         kIdleForever},
        {"a countdown that answers NaN", [](Scene&, GameObject& o) { o.AddComponent<Countdown>().left = NAN; }, 0},
        {"a routine waiting for game seconds",
         [](Scene&, GameObject& o) { o.AddComponent<Waiter>().StartRoutine(o.GetComponent<Waiter>()->Seconds(1.5f)); }, 1.5f},
        {"a routine waiting for real seconds at half speed",
         [](Scene& s, GameObject& o) {
             s.time().timeScale = 0.5f;
             auto& w = o.AddComponent<Waiter>();
             w.StartRoutine(w.RealSeconds(2));
         },
         2},
        {"a routine waiting a frame",
         [](Scene&, GameObject& o) {
             auto& w = o.AddComponent<Waiter>();
             w.StartRoutine(w.Seconds(5));
             w.StartRoutine(w.Frames());
         },
         0},
        {"a routine waiting on a condition",
         [](Scene&, GameObject& o) {
             auto& w = o.AddComponent<Waiter>();
             w.StartRoutine(w.Until());
         },
         0},
        {"a delayed destroy", [](Scene& s, GameObject& o) { s.Destroy(o.AddChild("Later"), 3); }, 3},
        {"a delayed call", [](Scene& s, GameObject& o) { s.System<TweenRunner>().DelayedCall(1.25f, [] {}, &o); }, 1.25f},
        {"a running tween", [](Scene& s, GameObject& o) { s.System<TweenRunner>().ScaleTo(o, 2.f, 1); }, 0},
        {"a tween still in its delay", [](Scene& s, GameObject& o) { s.System<TweenRunner>().ScaleTo(o, 2.f, 1).SetDelay(0.75f); },
         0.75f},
        {"a promise timer's WaitFor", [](Scene&, GameObject& o) { o.AddComponent<Timed>().timer.WaitFor(0.4f); }, 0.4f},
        {"a promise timer's WaitWhile",
         [](Scene&, GameObject& o) {
             auto& t = o.AddComponent<Timed>();
             t.timer.WaitFor(3);
             t.timer.WaitWhile([](float e) { return e < 0.4f; });
         },
         0},
        {"a held pointer", [](Scene& s, GameObject&) { s.System<PointerInput>().Press({10, 10}); }, 0},
        {"a flier in view", [](Scene&, GameObject& o) { o.AddComponent<Flutter>(); }, Scene::kWorldMotionInterval},
        {"a flier in view while the pointer is held",
         [](Scene& s, GameObject& o) {
             o.AddComponent<Flutter>();
             s.System<PointerInput>().Press({10, 10});
         },
         0},
        {"a flier in view during a tween",
         [](Scene& s, GameObject& o) {
             o.AddComponent<Flutter>();
             s.System<TweenRunner>().ScaleTo(o, 2.f, 1);
         },
         0},
        {"a flier under a cover",
         [](Scene& s, GameObject& o) {
             o.AddComponent<Flutter>();
             s.CreateObject("Page").AddComponent<WorldCover>();
         },
         kIdleForever},
        {"a flier once the cover has closed",
         [](Scene& s, GameObject& o) {
             o.AddComponent<Flutter>();
             s.CreateObject("Page").AddComponent<WorldCover>().gameObject().SetActive(false);
         },
         Scene::kWorldMotionInterval},
        {"a component enabled since the last frame, not started yet",
         [](Scene&, GameObject& o) { o.AddComponent<Countdown>().left = 5; }, 0,
         [](Scene&, GameObject& o) { o.AddComponent<Countdown>().left = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject& o = scene.CreateObject("O");
        scene.Begin();
        c.setup(scene, o);
        scene.Frame(0);
        if (c.afterFrame) c.afterFrame(scene, o);
        const float idle = scene.IdleFor();
        if (std::isinf(c.expected)) EXPECT_TRUE(std::isinf(idle)) << idle;
        else EXPECT_NEAR(idle, c.expected, 1e-5f);
    }
}

// A wait is slept through only when it is longer than a frame, and the wake-up is set kWakeLate
// after the due time: 0.5 s gives 0.5 + kWakeLate. An endless wait is cut to kMaxSleep, and NaN
// falls back to the normal pace. Without a cap the next frame is due at once, unless the wait is
// long enough to sleep.
TEST(IdleTest, PacingSleepsOnlyThroughWaitsLongerThanAFrame) {
    const FramePacing capped{60}, uncapped{0};
    struct Row {
        const FramePacing* pacing;
        float idle;
        bool sleeps;
        double next;
    };
    const Row rows[] = {
        {&capped, 0, false, 1.0 / 60},
        {&capped, 0.01f, false, 1.0 / 60},   // shorter than a frame: the cap's pace
        {&capped, 0.5f, true, 0.5 + FramePacing::kWakeLate},
        {&capped, kIdleForever, true, FramePacing::kMaxSleep},
        {&capped, NAN, false, 1.0 / 60},
        {&uncapped, 0, false, 0},
        {&uncapped, 0.002f, false, 0},
        {&uncapped, 0.25f, true, 0.25 + FramePacing::kWakeLate},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "cap " << r.pacing->fpsCap << ", idle " << r.idle);
        EXPECT_EQ(r.pacing->Sleeps(r.idle), r.sleeps);
        EXPECT_NEAR(r.pacing->NextFrameAfter(r.idle), r.next, 1e-6);
    }
}

namespace {

// What fired when, in game time, by source.
using Firings = std::map<std::string, std::vector<double>>;

// Game-like timers, each in one of the game's own styles, all reporting their due times.
struct Clockwork : Component {
    Firings* log = nullptr;
    // Play replaces this template with one whose bubbles also report when they are destroyed.
    Template bubble = [](GameObject& parent) -> GameObject& { return parent.AddChild("Bubble"); };
    float tickLeft = 1;       // tested, then counted down: fires in the frame after it runs out
    float saveLeft = 5;       // counted down, then tested
    float spawnElapsed = 0;   // counted up to its length
    PromiseTimer timer;
    int spawned = 0;

    // Firings are logged in game time, not by frame number, so runs with frames of very different
    // lengths can be compared.
    void Note(const char* what) { (*log)[what].push_back(scene().time().time); }

    void Start() override {
        StartRoutine(Blink());
        Arm();
        Call();
    }
    Routine Blink() {
        for (;;) {
            co_await WaitForSeconds(0.7f);
            Note("routine");
        }
    }
    // A promise is kept once, so its handler arms the next one, from inside the timer's own
    // update. The new 2.5 s count from the firing, not from the ideal due time.
    void Arm() {
        timer.WaitFor(2.5f).Then([this] {
            Note("promise");
            Arm();
        });
    }
    void Call() {
        scene().System<TweenRunner>().DelayedCall(4, [this] {
            Note("delayed call");
            Call();
        }, &gameObject());
    }
    void Update(float dt) override {
        // Tested before the countdown, so a tick that runs out in one frame fires in the next.
        // After a long sleep the remaining time is at or below 0, IdleFor answers 0, and the
        // following frame comes at the normal pace and fires.
        if (tickLeft <= 0) {
            tickLeft = 1;
            Note("tick");
        }
        tickLeft -= dt;
        saveLeft -= dt;
        if (saveLeft <= 0) {
            saveLeft = 5;
            Note("save");
        }
        if (spawnElapsed >= 10) {
            spawnElapsed = 0;
            ++spawned;
            Note("spawn");
            // Lives 3 s, as a butterfly lives its thirty.
            scene().Destroy(scene().Instantiate(bubble, gameObject()), 3);
        }
        // The frame that spawned counts towards the next 10 s as well, because the reset comes
        // before this line.
        spawnElapsed += dt;
        timer.Update(dt);
    }
    // Gives the shortest of the waits this component counts itself. After 1.6 s they are about 0.4
    // for the tick, 3.4 for the save, 8.4 for the spawn and 0.9 for the promise, so the answer is
    // 0.4. The routine and the delayed call are left out because the scene takes account of those
    // itself. A timer that has run over answers 0 rather than a negative time.
    float IdleFor() const override {
        float wait = std::max(0.f, tickLeft);
        wait = std::min(wait, std::max(0.f, saveLeft));
        wait = std::min(wait, std::max(0.f, 10 - spawnElapsed));
        return std::min(wait, timer.IdleFor());
    }
};

struct Played {
    Firings log;
    size_t frames = 0;
    size_t bubblesLeft = 0;
    std::vector<double> bubbleGone;  // when each bubble was destroyed
};

struct BubbleWatch : Component {
    std::vector<double>* gone = nullptr;
    // The scene's time at this moment, less the spawn time, is how long the bubble lived.
    void OnDestroy() override { gone->push_back(scene().time().time); }
};

// `flier`: decorative motion in view as well, which asks for a frame every kWorldMotionInterval;
// `paced`: it moves at its own pace as in the window (Scene::SetWorldMotionPaced).
Played Play(bool sleeping, double seconds, bool flier = false, bool paced = false) {
    Played p;
    Scene scene;
    scene.SetWorldMotionPaced(paced);
    if (flier) scene.CreateObject("Butterfly").AddComponent<Flutter>();
    auto& clock = scene.CreateObject("Clock").AddComponent<Clockwork>();
    clock.log = &p.log;
    std::vector<double>* gone = &p.bubbleGone;
    clock.bubble = [gone](GameObject& parent) -> GameObject& {
        GameObject& b = parent.AddChild("Bubble");
        b.AddComponent<BubbleWatch>().gone = gone;
        return b;
    };
    scene.Begin();
    const FramePacing pacing{60};
    while (scene.time().time < seconds) {
        scene.Frame(sleeping ? static_cast<float>(pacing.NextFrameAfter(scene.IdleFor())) : kFrame);
        ++p.frames;
    }
    p.bubblesLeft = clock.gameObject().childCount();
    return p;
}

}  // namespace

// Every wait lasts as long in game time, to within the frame it ends in, and nothing fires more
// or less often. A wait that starts from the last firing carries that frame on (at 60 frames a
// second too), so the firings are compared wait by wait rather than against the clock.
TEST(IdleTest, ASleepingLoopKeepsEveryWaitAsLongAsAt60FramesASecond) {
    struct World {
        const char* name;
        bool flier, pacedMotion;
    };
    for (const World& world : {World{"nothing in view moving", false, false}, World{"with a flier in view", true, false},
                               World{"with a flier moving at its own pace", true, true}}) {
        SCOPED_TRACE(world.name);
        const bool flier = world.flier;
        const double kSeconds = 45;
        const Played paced = Play(false, kSeconds, flier, world.pacedMotion);
        const Played slept = Play(true, kSeconds, flier, world.pacedMotion);
        // A wait that ends between two 30 Hz frames ends in the later one.
        const double kSlack = (flier ? Scene::kWorldMotionInterval : kFrame) + 1e-3;

        if (flier) {
            // The flier's frames, and the few the timers add between them.
            EXPECT_GE(slept.frames * 2, paced.frames);
            EXPECT_LT(slept.frames * 10, paced.frames * 6) << "decorative motion should take about 30 frames a second";
        } else {
            EXPECT_LT(slept.frames * 10, paced.frames) << "the sleeping loop should take a fraction of the frames";
        }
        ASSERT_EQ(paced.log.size(), 6u);
        for (const auto& [what, times] : paced.log) {
            SCOPED_TRACE(what);
            const std::vector<double>& other = slept.log.at(what);
            ASSERT_GE(times.size(), 4u);
            ASSERT_NEAR(static_cast<double>(other.size()), static_cast<double>(times.size()), 1);
            EXPECT_NEAR(other[0], times[0], kSlack);
            for (size_t i = 1; i < std::min(times.size(), other.size()); ++i)
                EXPECT_NEAR(other[i] - other[i - 1], times[i] - times[i - 1], kSlack) << "wait " << i;
        }
        // Delayed destroys are due at a time, not after a frame: each bubble lives its 3 s.
        for (const Played* p : {&paced, &slept}) {
            const std::vector<double>& spawns = p->log.at("spawn");
            ASSERT_EQ(p->bubbleGone.size(), spawns.size());
            for (size_t i = 0; i < spawns.size(); ++i) EXPECT_NEAR(p->bubbleGone[i] - spawns[i], 3, kSlack);
        }
        EXPECT_EQ(slept.log.at("spawn").size(), paced.log.at("spawn").size());
        EXPECT_EQ(slept.bubblesLeft, paced.bubblesLeft);
    }
}

TEST(IdleTest, TheWorldsMotionStandsStillUnderACover) {
  for (const bool paced : {false, true}) {
    SCOPED_TRACE(paced ? "paced" : "every frame");
    Scene scene;
    scene.SetWorldMotionPaced(paced);
    GameObject& flier = scene.CreateObject("Flier");
    flier.AddComponent<Flutter>();
    GameObject& page = scene.CreateObject("Page");
    page.AddComponent<WorldCover>();
    scene.Begin();
    scene.Frame(kFrame);
    const Vec3 before = flier.transform.localPosition;
    for (int i = 0; i < 30; ++i) scene.Frame(kFrame);
    EXPECT_EQ(flier.transform.localPosition, before) << "nothing under the page should change what is drawn";
    page.SetActive(false);
    EXPECT_EQ(scene.IdleFor(), Scene::kWorldMotionInterval);
    for (int i = 0; i < 30; ++i) scene.Frame(kFrame);
    EXPECT_NE(flier.transform.localPosition, before);
  }
}

namespace {

// One kind of the world's decorative motion, on an object called "Moving", and what of it is
// drawn.
struct Motion {
    const char* name;
    std::function<void(Scene&)> build;
    const char* drawn = "Moving";  // the object whose place is looked at
    float period = 0;              // > 0: places this far apart look the same (a slat's step)
};

std::vector<float> Drawn(Scene& s, const char* name) {
    const GameObject* o = s.Find(name);
    if (!o) return {};
    const Transform& t = o->transform;
    return {t.localPosition.x, t.localPosition.y, t.localRotation, t.localScale.x};
}

}  // namespace

// Paced, the world moves only in the frames that come an interval's most after it last moved,
// by all the time since: at 60 or 144 frames a second the frames between leave it as it was, a
// 30 Hz loop woken a hair early still moves it in each. Where it moves it is where it would be
// had it moved every frame; fixed steps (belts) wait for those frames and catch up exactly.
TEST(IdleTest, PacedWorldMotionMovesAtItsOwnRateAndKeepsUpWithTheClock) {
    const Motion motions[] = {
        {"a flier", [](Scene& s) { s.CreateObject("Moving").AddComponent<Flutter>(); }},
        {"a roller", [](Scene& s) { s.CreateObject("Moving").AddComponent<Roller>(); }},
        {"a belt's slats",
         [](Scene& s) {
             auto& strip = s.CreateObject("Strip").AddComponent<ScrollingStrip>();
             strip.sprite = "slat";
         },
         "Tile0", 40},
        {"a truck on its way",
         [](Scene& s) {
             auto& truck = s.CreateObject("Moving").AddComponent<WaypointTraveller>();
             truck.waypoints = {{0, 0}, {1000, 0}};
             truck.speed = 100;
         }},
        {"a barrel on a belt, moved in fixed steps",
         [](Scene& s) {
             auto& belt = s.CreateObject("Belt").AddComponent<Belt>();
             belt.size = {2000, 100};
             belt.surfaceVelocity = {80, 0};
             s.CreateObject("Moving").AddComponent<Rigidbody>();
         }},
    };
    struct Rate {
        const char* name;
        float dt;
        int framesPerMove;
    };
    const Rate rates[] = {
        {"60 frames a second", 1.f / 60, 2},
        {"144 frames a second", 1.f / 144, 4},
        {"30 frames a second, woken early", 0.031f, 1},
    };
    for (const Motion& m : motions) {
        for (const Rate& r : rates) {
            SCOPED_TRACE(std::string(m.name) + " at " + r.name);
            const bool fixedSteps = std::string(m.name).find("fixed steps") != std::string::npos;
            Scene paced, everyFrame;
            paced.SetWorldMotionPaced(true);
            for (Scene* s : {&paced, &everyFrame}) {
                m.build(*s);
                s->Begin();
                s->Frame(0);  // the Starts: a strip lays its slats
            }
            std::vector<float> before = Drawn(paced, m.drawn);
            ASSERT_FALSE(before.empty());
            int moves = 0;
            const int frames = static_cast<int>(2 / r.dt);
            for (int i = 1; i <= frames; ++i) {
                paced.Frame(r.dt);
                everyFrame.Frame(r.dt);
                const std::vector<float> now = Drawn(paced, m.drawn);
                const bool due = i % r.framesPerMove == 0;
                if (!due) {
                    EXPECT_EQ(now, before) << "frame " << i << " should leave the world as it was";
                    continue;
                }
                // Fixed steps of 0.02 s may not fall due in every frame that moves the world.
                if (now != before) ++moves;
                const std::vector<float> exact = Drawn(everyFrame, m.drawn);
                // Only the rounding of many small sums against fewer large ones apart.
                for (size_t k = 0; k < now.size(); ++k) {
                    float apart = std::abs(now[k] - exact[k]);
                    if (m.period > 0) apart = std::min(std::fmod(apart, m.period), m.period - std::fmod(apart, m.period));
                    EXPECT_LE(apart, 1e-3f + 1e-4f * std::abs(exact[k])) << "frame " << i << ", value " << k;
                }
                before = now;
            }
            const int due = frames / r.framesPerMove;
            if (fixedSteps) EXPECT_GE(moves, due / 2);
            else EXPECT_EQ(moves, due);
        }
    }
}
