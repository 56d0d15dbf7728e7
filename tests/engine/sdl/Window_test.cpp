// The window loop under the dummy video driver: focus, quit and input arrive as SDL events.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/Pointer.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlApp.h"

namespace {

using namespace engine;
namespace sdl = engine::sdl;

// Records what the loop delivers; its Update runs a script of posted events by frame number.
class Probe : public Component {
public:
    // Called at the end of every Update, on the thread that runs the loop, so a test can push
    // events and read its own counters between frames.
    std::function<void(Probe&, int frame)> onFrame;
    std::vector<float> dts;
    std::vector<std::pair<bool, size_t>> focus;  // flag, updates seen before it
    int quits = 0;
    sdl::WindowStats* stats = nullptr;
    // Filled only while stats is set, and then in step with focus: entry i holds the frames
    // presented when focus[i] arrived.
    std::vector<uint64_t> presentedAtFocus;

    void Update(float dt) override {
        dts.push_back(dt);
        // The time step was stored just before, so frames count from 1 and dts[n - 1] belongs to
        // frame n.
        if (onFrame) onFrame(*this, static_cast<int>(dts.size()));
    }
    void OnApplicationFocus(bool f) override {
        focus.emplace_back(f, dts.size());
        if (stats) presentedAtFocus.push_back(stats->framesPresented.load());
    }
    void OnApplicationQuit() override { ++quits; }
};

// Coordinates are window points, not canvas units. SDL keeps motion and button data in different
// members of the event union, hence the two branches; a button event is sent as the left button.
void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    // Zeroing the union first leaves the members not set here at 0 instead of stack garbage.
    // SDL_PushEvent copies the event, so the local may go out of scope.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    SDL_PushEvent(&e);
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's points: 0.5, 0.5 is
// the middle at any window size.
void PushFinger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    SDL_PushEvent(&e);
}

// Pushes the events in the order given, which the cases rely on. Also runs on the waker threads,
// which SDL allows because its event queue is locked.
void PushWindowEvents(const std::vector<Uint8>& events) {
    for (Uint8 which : events) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        SDL_PushEvent(&e);
    }
}

TEST(Window, FocusLossPausesEverythingAndCloseDeliversQuit) {
    struct Case {
        const char* what;
        // The events of `away` are queued together within one frame; those of `back` follow later
        // from another thread.
        std::vector<Uint8> away, back;
    };
    const Case cases[] = {
        {"focus", {SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
        // Minimising also takes the focus: the game still hears of it once each way.
        {"minimise", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST},
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}},
        {"restored unfocused, then clicked", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_GAINED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Probe& probe = scene.CreateObject("Probe").AddComponent<Probe>();
        sdl::WindowStats stats;
        probe.stats = &stats;
        // Declared outside the callback because it must live until the join after the loop; a
        // std::thread destroyed while still joinable ends the program.
        std::thread waker;
        // Well above the 0.1 s limit checked on the next time step, so a step that included the
        // absence would be noticed.
        constexpr auto kAway = std::chrono::milliseconds(250);
        probe.onFrame = [&](Probe&, int frame) {
            if (frame == 3) {
                PushWindowEvents(c.away);
                // No update runs while the window is unfocused, so the script cannot post the
                // return itself; a second thread has to wake the loop.
                waker = std::thread([&] {
                    std::this_thread::sleep_for(kAway);
                    PushWindowEvents(c.back);
                });
            }
            // Leaves a few frames after the return, so that dts[3] exists and the loop is seen to
            // carry on.
            if (frame == 6) sdl::PostQuit();
        };
        scene.Begin();
        sdl::WindowOptions options;
        options.stats = &stats;
        options.sound = false;
        // Blocks until the posted quit has been handled; the checks below read the probe after the
        // loop has ended.
        EXPECT_EQ(sdl::RunWindow(scene, options), 0);
        // The thread uses the current case by reference, so it has to finish before the iteration
        // ends.
        waker.join();

        // Exactly one loss and one gain, even for the cases that send two or three window events
        // each way. It is an ASSERT because the lines below index both entries.
        ASSERT_EQ(probe.focus.size(), 2u);
        EXPECT_FALSE(probe.focus[0].first);
        EXPECT_TRUE(probe.focus[1].first);
        EXPECT_EQ(probe.focus[0].second, probe.focus[1].second) << "no frame runs while unfocused";
        EXPECT_EQ(probe.presentedAtFocus[0], probe.presentedAtFocus[1]) << "nothing is drawn while unfocused";
        ASSERT_GE(probe.dts.size(), 6u);
        // The focus handler accounts for the time away; the next frame must not count it again.
        EXPECT_LT(probe.dts[3], 0.1f);
        EXPECT_EQ(probe.quits, 1);
        EXPECT_FALSE(sdl::PostQuit()) << "no window is left to ask";
    }
}

TEST(Window, PostFocusActsLikeThePlayer) {
    Scene scene;
    Probe& probe = scene.CreateObject("Probe").AddComponent<Probe>();
    std::thread waker;
    probe.onFrame = [&](Probe&, int frame) {
        if (frame == 2) {
            EXPECT_TRUE(sdl::PostFocus(false));
            // As above, the gain has to come from outside the loop, which runs no update until it
            // arrives.
            waker = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                sdl::PostFocus(true);
            });
        }
        if (frame == 3) sdl::PostQuit();
    };
    scene.Begin();
    sdl::WindowOptions options;
    options.sound = false;
    // Refused, and not kept for later either: the list checked at the end holds just the two
    // changes posted while the window was open.
    EXPECT_FALSE(sdl::PostFocus(false)) << "before the window opens";
    EXPECT_EQ(sdl::RunWindow(scene, options), 0);
    waker.join();
    // Both entries carry 2 because the loss is delivered after the second update and no further
    // update runs before the gain.
    EXPECT_EQ(probe.focus, (std::vector<std::pair<bool, size_t>>{{false, 2}, {true, 2}}));
}

TEST(Window, ExitsAfterTheRequestedFrames) {
    Scene scene;
    Probe& probe = scene.CreateObject("Probe").AddComponent<Probe>();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    scene.Begin();
    sdl::WindowOptions options;
    options.sound = false;
    options.exitAfterFrames = 1;
    std::vector<uint64_t> presents;
    // The count handed to the callback starts at 1 for the first presented frame, so one requested
    // frame gives exactly {1}.
    options.afterPresent = [&](uint64_t n) { presents.push_back(n); };
    EXPECT_EQ(sdl::RunWindow(scene, options), 0);
    EXPECT_EQ(presents, std::vector<uint64_t>{1});
    // Leaving by frame count still delivers the quit, though nothing here posts one.
    EXPECT_EQ(probe.quits, 1);
}

class Counter : public Component {
public:
    int clicks = 0;
    void Click() { ++clicks; }
};

// A wide window: the canvas is 540 x 960 points in the middle, with 270-point bars either side.
TEST(Window, MouseAndTouchReachTheCanvasThroughTheLetterbox) {
    // Window points map to canvas units as x = (px - 270) * 2 and y = py * 2. The mouse at 540,
    // 480 is therefore canvas 540, 960, the centre of the button.
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& b = canvas.AddChild("Button");
    b.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {100, 100});  // 490..590 x 910..1010
    b.AddComponent<Image>();
    Counter& counter = b.AddComponent<Counter>();
    counter.Hold(b.AddComponent<Button>().onClick.Subscribe(&counter, &Counter::Click));
    GameObject& list = canvas.AddChild("List");
    // Covers canvas x 140..940 and y 100..500, clear of the button, so the wheel and the clicks do
    // not meet the same target.
    list.AddComponent<RectTransform>().Place({0.5f, 0}, {0, 100}, {800, 400}, {0.5f, 0});
    list.AddComponent<Image>();
    auto& view = list.AddComponent<ScrollView>();
    GameObject& content = list.AddChild("Content");
    auto& contentRect = content.AddComponent<RectTransform>();
    // Taller than the 400-unit list, so there is something to scroll.
    contentRect.sizeDelta = {0, 2000};
    view.content = Ref<RectTransform>(&contentRect);

    Probe& probe = scene.CreateObject("Probe").AddComponent<Probe>();
    // Each sample is taken before its frame pushes anything, so it shows the effect of the
    // previous frame's events: the sample from frame 3 is the result of the click pushed in frame
    // 2.
    std::vector<int> clicksAt;
    // Starts at a value no downward scroll gives, so a run that never reaches frame 7 fails the
    // check.
    float scrollAfterWheel = -1;
    probe.onFrame = [&](Probe&, int frame) {
        switch (frame) {
            case 2:  // a click in the middle of the window is a click in the middle of the canvas
                PushMouse(SDL_MOUSEBUTTONDOWN, 540, 480);
                // Released one point away, which is 2 canvas units: small enough to remain a
                // click.
                PushMouse(SDL_MOUSEBUTTONUP, 541, 481);
                break;
            case 3:  // a press in the bar, even when released over the button, is nothing
                clicksAt.push_back(counter.clicks);
                // x 100 lies left of the canvas edge at 270.
                PushMouse(SDL_MOUSEBUTTONDOWN, 100, 480);
                PushMouse(SDL_MOUSEBUTTONUP, 540, 480);
                break;
            case 4:  // 12 points is 24 canvas units: a drag, no click
                clicksAt.push_back(counter.clicks);
                // 530 and 542 are canvas 520 and 544, both within the button's 490..590. It is the
                // distance moved that cancels the click, not leaving the button.
                PushMouse(SDL_MOUSEBUTTONDOWN, 530, 480);
                PushMouse(SDL_MOUSEMOTION, 542, 480);
                PushMouse(SDL_MOUSEBUTTONUP, 542, 480);
                break;
            case 5:  // a finger, with the mouse event SDL makes of it, clicks once
                clicksAt.push_back(counter.clicks);
                PushFinger(SDL_FINGERDOWN, 0.5f, 0.5f, 7);
                // SDL_TOUCH_MOUSEID marks a mouse event made from a touch. If the loop acted on
                // both, the tally would reach 3 instead of 2.
                PushMouse(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_TOUCH_MOUSEID);
                PushFinger(SDL_FINGERUP, 0.5f, 0.5f, 7);
                PushMouse(SDL_MOUSEBUTTONUP, 540, 480, SDL_TOUCH_MOUSEID);
                break;
            case 6: {
                clicksAt.push_back(counter.clicks);
                SDL_Event e{};
                e.type = SDL_MOUSEWHEEL;
                e.wheel.y = -1;  // towards the user: further down the list
                e.wheel.preciseY = -1;
                e.wheel.mouseX = 540;
                e.wheel.mouseY = 150;  // canvas y 300, inside the list
                SDL_PushEvent(&e);
                break;
            }
            case 7:
                scrollAfterWheel = view.scrollPosition;
                sdl::PostQuit();
                break;
        }
    };
    scene.Begin();
    sdl::WindowOptions options;
    options.sound = false;
    options.width = 1080;
    options.height = 960;
    EXPECT_EQ(sdl::RunWindow(scene, options), 0);
    EXPECT_EQ(clicksAt, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_FLOAT_EQ(scrollAfterWheel, view.wheelStep);
}

}  // namespace
