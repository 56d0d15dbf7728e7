// The window loop sleeps while the scene can wait: frames only when something is due, each
// with the whole time it slept, and an event during a sleep handled without harm.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/World.h"
#include "engine/sdl/SdlApp.h"

namespace {

using namespace engine;
namespace sdl = engine::sdl;

// Needs a frame every quarter second, and notes the dt of each.
struct Quarter : Component {
    float left = 0.25f;
    std::vector<float> dts;
    void Update(float dt) override {
        dts.push_back(dt);
        left -= dt;
        if (left <= 0) left = 0.25f;
    }
    float IdleFor() const override { return std::max(0.f, left); }
};

}  // namespace

TEST(IdleWindow, SleepsUntilTheNextDueTimeAndWakesForInput) {
    Scene scene;
    Quarter& q = scene.CreateObject("Q").AddComponent<Quarter>();
    scene.Begin();
    sdl::WindowStats stats;
    sdl::WindowOptions options;
    options.sound = false;
    options.stats = &stats;
    std::thread driver([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        // A key in the middle of a sleep.
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = SDLK_a;
        SDL_PushEvent(&e);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        sdl::PostQuit();
    });
    EXPECT_EQ(sdl::RunWindow(scene, options), 0);
    driver.join();

    // 1.2 s at 60 frames a second would be 72 frames; a quarter-second wait makes about ten.
    EXPECT_GE(q.dts.size(), 4u);
    EXPECT_LE(q.dts.size(), 20u);
    EXPECT_GE(stats.idleSleeps.load(), 3u);
    EXPECT_EQ(stats.framesSimulated.load(), q.dts.size());
    // Each sleep lasts its wait, give or take the wake-up.
    size_t fullWaits = 0;
    for (float dt : q.dts) {
        EXPECT_LE(dt, 0.25f + 0.1f);
        if (dt > 0.2f) ++fullWaits;
    }
    EXPECT_GE(fullWaits, 2u);
}

namespace {

// A world sprite moved as decorative motion is: asks for a frame every kWorldMotionInterval.
struct Drifter : Component {
    std::vector<float> dts;
    void Update(float dt) override {
        dts.push_back(dt);
        gameObject().transform.localPosition.x += 40 * dt;
    }
    float IdleFor() const override { return scene().WorldMotionIdle(); }
};

}  // namespace

TEST(IdleWindow, DecorativeMotionRunsAtItsOwnPaceAndIsPresentedInPart) {
    Scene scene;
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& mover = scene.CreateObject("Mover");
    auto& sr = mover.AddComponent<SpriteRenderer>();
    sr.sprite = "absent";  // the placeholder is enough to draw
    sr.size = {60, 60};
    Drifter& d = mover.AddComponent<Drifter>();
    scene.Begin();
    sdl::WindowStats stats;
    sdl::WindowOptions options;
    options.sound = false;
    options.stats = &stats;
    std::thread driver([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        sdl::PostQuit();
    });
    EXPECT_EQ(sdl::RunWindow(scene, options), 0);
    driver.join();

    // 1.2 s at 30 frames a second is 36; every frame would be 72.
    EXPECT_GE(d.dts.size(), 20u);
    EXPECT_LE(d.dts.size(), 48u);
    for (size_t i = 1; i < d.dts.size(); ++i) EXPECT_GE(d.dts[i], Scene::kWorldMotionInterval - 0.002f) << i;
    // The sprite moves each frame: presented, and in part (the dummy driver's window renderer
    // is the software one).
    EXPECT_GE(stats.framesPresented.load() + 2, d.dts.size());
    EXPECT_GE(stats.framesPresentedInPart.load() + 3, stats.framesPresented.load());
}
