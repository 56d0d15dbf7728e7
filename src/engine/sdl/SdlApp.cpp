#include "engine/sdl/SdlApp.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Feedback.h"
#include "engine/FramePacing.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/sdl/Audio.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SpriteCache.h"

#ifdef __EMSCRIPTEN__
// The browser's audio (SDL keeps its context in Module.SDL2): `wanted` 0 suspends it, 1 resumes
// it once the player has touched the page (browsers refuse earlier), -1 only asks. Whether it runs.
EM_JS(int, beefarm_js_audio, (int wanted), {
    const ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!ctx) return 0;
    if (wanted === 0 && ctx.state === 'running') ctx.suspend();
    const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (wanted === 1 && ctx.state === 'suspended' && touched) ctx.resume();
    return ctx.state === 'running' ? 1 : 0;
});
#endif

namespace engine::sdl {

namespace {

// The name of the OpenGL implementation behind an accelerated renderer when it is one that
// draws on the processor; empty for a real graphics card, or a renderer that is not OpenGL.
std::string EmulatedGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!text) return {};
    const std::string gl = reinterpret_cast<const char*>(text);
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"}) {
        if (gl.find(soft) != std::string::npos) return gl;
    }
    return {};
}

// Whether OpenGL here could only be drawn by the processor, known without creating a context:
// on Linux, no graphics device node at all (a server, a container, a virtual X display on one)
// means Mesa's llvmpipe. Creating the context to ask would load it and leave its threads and
// memory in the process after the renderer is dropped. Elsewhere, and when a device exists, the
// context is created and asked (EmulatedGpu).
bool NoGraphicsDevice() {
#ifdef __linux__
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string_view(soft) != "0") return true;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return false;
    }
    if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
    return true;
#else
    return false;
#endif
}

std::string g_contentDir = "content";
std::atomic<Uint32> g_windowId{0};

double Seconds() {
    static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

// Window points to canvas units, through the letterbox of the current window size.
Vec2 ToCanvas(SDL_Window* w, float x, float y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    return Letterbox::Fit(static_cast<float>(ww), static_cast<float>(wh)).ToCanvas({x, y});
}

bool InCanvas(SDL_Window* w, float x, float y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    return Letterbox::Fit(static_cast<float>(ww), static_cast<float>(wh)).InCanvas({x, y});
}

bool PushWindowEvent(Uint8 which) {
    const Uint32 id = g_windowId.load();
    if (!id) return false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = which;
    return SDL_PushEvent(&e) == 1;
}

// One window's loop state; lives for the duration of RunWindow.
class App {
public:
    App(Scene& scene, const WindowOptions& o)
        : scene_(scene), o_(o), pointer_(scene.System<PointerInput>()), keyboard_(scene.System<KeyboardInput>()) {}

    ~App() {
        g_windowId = 0;
        scene_.SetWorldMotionPaced(false);
        TellPlace();
        if (Feedback* fb = scene_.platform().feedback; fb && o_.sound) fb->SetSoundSink(nullptr);
        renderer_.reset();
        audio_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Errorf("cannot start the video: {}", SDL_GetError());
            return false;
        }
        video_ = true;
        const bool software = o_.avoidEmulatedGpu && NoGraphicsDevice();
        if (software) {
            Log::Infof("no graphics device: the window draws with the software renderer");
            // The window's own framebuffer, not one made through an OpenGL renderer.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (!OpenWindow()) return false;
        if (!software)
            sdlRenderer_ = SDL_CreateRenderer(window_, -1,
                                              SDL_RENDERER_ACCELERATED | (o_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (sdlRenderer_ && o_.avoidEmulatedGpu) {
            // OpenGL drawn by the processor (a machine without a graphics card: Mesa's llvmpipe)
            // costs several times what SDL's own software renderer does for this 2D game, and
            // wakes a thread per core at every present. A fresh window keeps GL out of it.
            const std::string gl = EmulatedGpu(sdlRenderer_);
            if (!gl.empty()) {
                Log::Infof("the graphics driver draws on the processor ({}); the window draws with the software renderer", gl);
                SDL_DestroyRenderer(sdlRenderer_);
                sdlRenderer_ = nullptr;
                SDL_DestroyWindow(window_);
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
                if (!OpenWindow()) return false;
            }
        }
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdlRenderer_) {
            Log::Errorf("cannot create a renderer: {}", SDL_GetError());
            return false;
        }
#ifdef __EMSCRIPTEN__
        // A page's files are memory: a cache there would only copy every picture once more. (Kept
        // in the page's storage, reading it back before the first frame cost what it saved.)
        const std::string cacheDir = o_.spriteCacheDir;
#else
        const std::string cacheDir = o_.spriteCacheDir.empty() ? SpriteCache::DefaultDir().string() : o_.spriteCacheDir;
#endif
        renderer_ = Renderer::ForWindow(sdlRenderer_, o_.contentDir.empty() ? g_contentDir : o_.contentDir, cacheDir);
        renderer_->SetMarginColor(o_.marginColor);
        if (o_.sound) {
#ifdef __EMSCRIPTEN__
            // Opened after the first frame (Turn): the browser's audio takes a tenth of a second
            // to start, and no sound may play before the player's first touch anyway.
            audioLater_ = true;
            if (Feedback* fb = scene_.platform().feedback) fb->SetSoundSink([this](const std::string& name) { SoundWanted(name); });
#else
            audio_ = std::make_unique<Audio>();
            if (Feedback* fb = scene_.platform().feedback) fb->SetSoundSink(&PlaySound);
#endif
        }
        g_windowId = SDL_GetWindowID(window_);
        if (o_.stats) o_.stats->focused = true;
        // Taps and transitions run at the display's rate; the world keeps its own 30.
        scene_.SetWorldMotionPaced(true);
        return true;
    }

    int Run() {
        const FramePacing pacing{o_.fpsCap};
        double last = Seconds();
        for (;;) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) Handle(e);
            if (scene_.fault()) break;
            if (quit_) break;
            if (!Active()) {
                WaitForFocus();
                if (quit_ || scene_.fault()) break;
                // The focus handler replays the time away; the frame clock must not count it again.
                last = Seconds();
                continue;
            }
            const double now = Seconds();
            const bool ran = FrameAndPresent(now, last);
            last = now;
            if (!ran) break;
            if (quit_) break;
            WaitForNextFrame(pacing, now);
            if (quit_) break;
        }
        return Finish();
    }

#ifdef __EMSCRIPTEN__
    // One turn of the browser's frame callback, which must never block: the events so far,
    // then a frame when one is due. The desktop's sleep becomes the browser's frames stopped
    // altogether until the scene's due time, an event, the page shown again or a nudge from
    // outside (Wake): an idle page costs the browser nothing. False once the game is over
    // (then call Finish).
    bool Turn() {
        if (o_.stats) ++o_.stats->turns;
        if (audioLater_ && presented_ > 0) {
            audioLater_ = false;
            if (!audio_ && Active()) audio_ = std::make_unique<Audio>();
        }
        bool input = poked_;
        poked_ = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            Handle(e);
            input = true;
        }
        if (scene_.fault() || quit_) return false;
        if (!Active()) {
            Pause(-1);  // PageVisible wakes it
            return true;
        }
        const double now = Seconds();
        if (resumed_) {
            // The focus handler replays the time away; the frame clock must not count it again.
            last_ = now;
            due_ = 0;
            resumed_ = false;
        }
        if (input && sleeping_) due_ = std::min(due_, last_ + pacing_.Interval());
        if (now >= due_) {
            const bool ran = FrameAndPresent(now, last_);
            last_ = now;
            if (!ran) return false;
            // While the scene animates every turn runs (the browser paces them to the display);
            // otherwise the frames stop until the scene's due time.
            const float idle = scene_.IdleFor();
            sleeping_ = pacing_.Sleeps(idle);
            due_ = sleeping_ ? now + pacing_.NextFrameAfter(idle) : 0;
            if (sleeping_ && o_.stats) ++o_.stats->idleSleeps;
        }
        double wait = due_ - now;
        if (const double audio = QuietAudio(now); audio >= 0) wait = std::min(wait, audio);
        if (audioLater_ && presented_ > 0) wait = 0;  // the audio opens in the next turn
        if (sleeping_ && !quit_) Pause(wait);
        return !quit_;
    }

    // The page was hidden or shown: handled at once, since a hidden page gets no more turns.
    void PageVisible(bool visible) {
        const bool was = Active();
        minimized_ = !visible;
        SetActive(was);
        if (Active()) Wake();
    }

    // The frames run again from the browser's next one; `input`: as if an event had come (a
    // sleeping scene gets a frame within the cap's interval).
    void Wake(bool input = true) {
        poked_ = poked_ || input;
        if (timer_) {
            emscripten_clear_timeout(timer_);
            timer_ = 0;
        }
        if (!paused_) return;
        paused_ = false;
        emscripten_resume_main_loop();
    }

    // A sound about to play: the browser's audio runs again (QuietAudio stops it).
    void SoundWanted(const std::string& name) {
        soundAt_ = Seconds();
        beefarm_js_audio(1);
        PlaySound(name);
    }

    // Every event SDL queues, as the page's handlers queue it: the frames run to take it.
    static int Watch(void* a, SDL_Event*) {
        static_cast<App*>(a)->Wake(false);
        return 1;
    }
#endif

    // The loop is over: the quit is delivered, and a fault is told. The exit status.
    int Finish() {
        if (o_.quit) o_.quit();
        else scene_.ApplicationQuit();
        if (scene_.fault()) {
            ShowFault();
            return 3;
        }
        return 0;
    }

private:
    // One frame from `last` to `now`, then a present when the screen changed (a still frame
    // costs no GPU work). False when the frame faulted.
    bool FrameAndPresent(double now, double last) {
        const float dt = static_cast<float>(now - last);
        if (o_.frame) o_.frame(dt);
        else scene_.Frame(dt);
        if (scene_.fault()) return false;
        if (o_.stats) ++o_.stats->framesSimulated;
        if (renderer_->Draw(scene_, now, true)) {
            renderer_->Present();
            ++presented_;
            if (o_.stats) ++o_.stats->framesPresented;
            if (o_.stats && renderer_->drewInPart()) ++o_.stats->framesPresentedInPart;
            if (o_.afterPresent) o_.afterPresent(presented_);
            if (o_.exitAfterFrames > 0 && presented_ >= static_cast<uint64_t>(o_.exitAfterFrames)) quit_ = true;
        }
        return true;
    }

    bool OpenWindow() {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = o_.width, h = o_.height;
        bool fullscreen = o_.fullscreen;
        const bool fit = w <= 0 || h <= 0;
        std::vector<ScreenRect> usable;
        if (fit) {
            usable = UsableBounds();
            const WindowPlace place = PlaceWindow(usable, o_.remembered, Rule());
            x = place.rect.x, y = place.rect.y, w = place.rect.w, h = place.rect.h;
            fullscreen = fullscreen || place.fullscreen;
            Log::Infof("the window opens at {}x{} at {},{}{}", w, h, x, y, fullscreen ? ", fullscreen" : "");
        }
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(o_.title.c_str(), x, y, w, h, flags);
        if (!window_) {
            Log::Errorf("cannot open the window: {}", SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 135, 240);
        windowed_ = {x, y, w, h};
        // The title bar is known only some events after the window is shown.
        if (fit && !fullscreen) {
            usable_ = std::move(usable);
            placeChecks_ = 50;
        }
        return true;
    }

    static PlacementRule Rule() {
        PlacementRule rule;
        rule.aspect = kCanvasWidth / kCanvasHeight;
        return rule;
    }

    // Every display's usable bounds (less panels and docks), the primary first.
    static std::vector<ScreenRect> UsableBounds() {
        std::vector<ScreenRect> out;
        const int n = SDL_GetNumVideoDisplays();
        for (int i = 0; i < n; ++i) {
            SDL_Rect r{};
            if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
            out.push_back({r.x, r.y, r.w, r.h});
        }
        if (out.empty()) Log::Warnf("no display reports its bounds: {}", SDL_GetError());
        return out;
    }

    // The windowed place, kept while the window is fullscreen or maximised so that the next
    // start opens a normal window where this one was.
    void NoteWindowed() {
        if (!window_) return;
        const Uint32 f = SDL_GetWindowFlags(window_);
        if (f & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }

    // Once the frame is known: the frame must fit on the display too, and some window managers
    // took the place asked at creation for the frame's, which put the window a title bar lower
    // at every start. The window is placed again where it was meant to be.
    void CheckPlace() {
        if (placeChecks_ <= 0) return;
        --placeChecks_;
        WindowBorders b;
        if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0 ||
            (b.top | b.left | b.bottom | b.right) == 0)
            return;
        placeChecks_ = 0;
        const WindowPlace place = PlaceWindow(usable_, WindowPlace{windowed_, false}, Rule(), b);
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &w, &h);
        if (w != place.rect.w || h != place.rect.h) SDL_SetWindowSize(window_, place.rect.w, place.rect.h);
        if (x != place.rect.x || y != place.rect.y) SDL_SetWindowPosition(window_, place.rect.x, place.rect.y);
        windowed_ = place.rect;
    }

    void TellPlace() {
        if (!window_ || !o_.placed) return;
        NoteWindowed();
        o_.placed({windowed_, (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0});
    }

    bool Active() const { return !focusLost_ && !minimized_; }

    void ShowFault() {
        const std::string text = o_.faultMessage ? o_.faultMessage() : std::string("Bee Farm ran into an error and has to close.");
        Log::Errorf("{}", text);
        if (o_.faultDialog && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, o_.title.c_str(), text.c_str(), window_) != 0)
            Log::Warnf("cannot show the message box: {}", SDL_GetError());
    }

    // Sleeps in the event queue until the next frame is due: the cap's interval while the scene
    // animates, as long as the scene can wait when that is longer. Events are handled as they
    // come; one that arrives during a long sleep brings the frame forward, though never closer
    // than the cap's interval to the last one.
    void WaitForNextFrame(const FramePacing& pacing, double frameTime) {
        const float idle = scene_.IdleFor();
        const bool sleeping = pacing.Sleeps(idle);
        double due = frameTime + pacing.NextFrameAfter(idle);
        if (sleeping && o_.stats) ++o_.stats->idleSleeps;
        for (double left = due - Seconds(); left > 0 && !quit_; left = due - Seconds()) {
            // Rounded up: waking a hair early would only cost a second, empty wait.
            const int ms = std::max(1, static_cast<int>(std::ceil(left * 1000)));
            SDL_Event e;
            if (!SDL_WaitEventTimeout(&e, ms)) continue;
            Handle(e);
            if (sleeping) due = std::min(due, frameTime + pacing.Interval());
            if (!Active()) return;  // the loop waits for the focus itself
        }
    }

    void WaitForFocus() {
        while (!Active() && !quit_) {
            SDL_Event e;
            if (SDL_WaitEvent(&e)) Handle(e);
        }
    }

    void SetActive(bool wasActive) {
        const bool active = Active();
        if (active == wasActive) return;
        // The releases of keys held while the window goes are never sent.
        if (!active) keyboard_.Cancel();
        if (o_.stats) o_.stats->focused = active;
        // Away, the audio is closed altogether, not paused: an open device keeps its thread
        // playing silence, and SDL's ALSA backend polls for new devices ten times a second.
        if (!active && audio_) {
            soundMuted_ = audio_->muted();
            audio_.reset();
        } else if (active && o_.sound && !audio_) {
            audio_ = std::make_unique<Audio>();
            audio_->SetMuted(soundMuted_);
        }
        if (o_.focus) o_.focus(active);
        else scene_.ApplicationFocus(active);
        if (active) renderer_->Invalidate();
        if (active) resumed_ = true;
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT: {
                const bool was = Active();
                CheckPlace();
                if (placeChecks_ == 0 && (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    NoteWindowed();
                switch (e.window.event) {
#ifdef __EMSCRIPTEN__
                    // In the browser only a hidden page is a lost focus (PageVisible): a page
                    // in view keeps playing while another window has the keyboard.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: break;
#else
                    case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
                    // Shown and hidden are left out: some drivers flicker them while opening.
                    case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
#endif
                    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                    default: renderer_->Invalidate(); break;  // exposed, resized, moved
                }
                SetActive(was);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {
                    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    renderer_->Invalidate();
                } else if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) {
                    quit_ = true;  // as closing the window: the game saves and quits
                } else if (auto chord = Chord(e)) {
                    keyboard_.Press(*chord);
                }
                break;
            case SDL_KEYUP:
                if (auto chord = Chord(e)) keyboard_.Release(*chord);
                break;
            // Touch arrives twice, as fingers and as a synthetic mouse: the fingers are used.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !pointerDown_)
                    Down(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && pointerDown_ && !hasFinger_)
                    pointer_.Move(ToCanvas(window_, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !hasFinger_)
                    Up(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                // Wheel up (positive) goes back towards the top of a list.
                pointer_.Wheel(ToCanvas(window_, static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                               -e.wheel.preciseY * dir);
                break;
            }
            case SDL_FINGERDOWN:
                if (!pointerDown_) {
                    Down(FingerX(e), FingerY(e));
                    hasFinger_ = pointerDown_;
                    finger_ = e.tfinger.fingerId;
                }
                break;
            case SDL_FINGERMOTION:
                if (hasFinger_ && e.tfinger.fingerId == finger_) pointer_.Move(ToCanvas(window_, FingerX(e), FingerY(e)));
                break;
            case SDL_FINGERUP:
                if (hasFinger_ && e.tfinger.fingerId == finger_) {
                    hasFinger_ = false;
                    Up(FingerX(e), FingerY(e));
                }
                break;
            default: break;
        }
    }

    // The game's keys by SDL's names, so the driver's `key` and the window agree.
    static std::optional<KeyChord> Chord(const SDL_Event& e) {
        auto chord = ParseKeyChord(SDL_GetKeyName(e.key.keysym.sym));
        if (chord) chord->shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        return chord;
    }

    float FingerX(const SDL_Event& e) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return e.tfinger.x * w;
    }
    float FingerY(const SDL_Event& e) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return e.tfinger.y * h;
    }

    void Down(float x, float y) {
        if (!InCanvas(window_, x, y)) return;  // the bars are not part of the game
        pointerDown_ = true;
        SDL_CaptureMouse(SDL_TRUE);  // the release arrives even outside the window
        pointer_.Press(ToCanvas(window_, x, y));
    }

    void Up(float x, float y) {
        if (!pointerDown_) return;
        pointerDown_ = false;
        SDL_CaptureMouse(SDL_FALSE);
        pointer_.Release(ToCanvas(window_, x, y));
    }

    Scene& scene_;
    const WindowOptions& o_;
    PointerInput& pointer_;
    KeyboardInput& keyboard_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    ScreenRect windowed_;
    std::vector<ScreenRect> usable_;
    int placeChecks_ = 0;  // window events left in which to look for the frame's size
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> audio_;
    bool soundMuted_ = false;  // kept while the audio is closed
    bool quit_ = false;
    bool focusLost_ = false;
    bool minimized_ = false;
    bool pointerDown_ = false;
    bool hasFinger_ = false;
    SDL_FingerID finger_ = 0;
    uint64_t presented_ = 0;
    bool resumed_ = false;  // focus came back since the last frame
#ifdef __EMSCRIPTEN__
    // Stops the browser's frames from the end of this turn: for `seconds` (a timer restarts
    // them), or until woken when negative. An event already queued keeps them going.
    void Pause(double seconds) {
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || poked_) return;
        if (timer_) emscripten_clear_timeout(timer_);
        timer_ = 0;
        if (seconds >= 0) {
            // Rounded up: woken early, the turn would only pause again for the rest.
            timer_ = emscripten_set_timeout(
                [](void* a) {
                    auto* app = static_cast<App*>(a);
                    app->timer_ = 0;
                    app->Wake(false);
                },
                std::ceil(seconds * 1000), this);
        }
        if (paused_) return;
        paused_ = true;
        emscripten_pause_main_loop();
    }

    // The browser's audio mixes silence as busily as sound, on the page's own thread, a few
    // hundred times a second: stopped once nothing has played for a while. The seconds until
    // that is due; negative when it is stopped (or there is none).
    double QuietAudio(double now) {
        static constexpr double kLinger = 0.5;  // the tail of the last sound, still buffered
        if (!audio_ || !beefarm_js_audio(-1)) return -1;
        if (Mix_Playing(-1) > 0) soundAt_ = now;
        const double left = soundAt_ + kLinger - now;
        if (left > 0) return left;
        beefarm_js_audio(0);
        return -1;
    }

    const FramePacing pacing_{o_.fpsCap};
    double last_ = Seconds();
    double soundAt_ = -1e9;  // when a sound last played or was asked for
    bool audioLater_ = false;  // the audio opens once the first frame is shown
    double due_ = 0;
    bool sleeping_ = false;
    bool paused_ = false;  // the browser's frames are stopped (Pause)
    bool poked_ = false;   // woken from outside the window: counts as input
    long timer_ = 0;       // the timeout that ends a pause at the scene's due time
#endif
};

#ifdef __EMSCRIPTEN__
App* g_app = nullptr;
#endif

}  // namespace

bool HasDisplay(std::string* why) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // With neither variable only the console's KMSDRM could show a window; trying X11 and
    // Wayland as well would only print their own errors.
    if (!asked && !x11 && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    std::string driver;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started) {
        if (const char* d = SDL_GetCurrentVideoDriver()) driver = d;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (started && (asked || (driver != "offscreen" && driver != "dummy"))) return true;
    if (why) {
        std::string where = !x11 && !wayland ? std::string("DISPLAY and WAYLAND_DISPLAY are not set")
                            : !started       ? std::string("cannot start the video: ") + SDL_GetError()
                                             : std::string("cannot connect to ") + (wayland ? "WAYLAND_DISPLAY=" : "DISPLAY=") +
                                                   (wayland ? wayland : x11);
        *why = "no display to open the window on (" + where +
               "); run it under xvfb-run, or without a window with --headless or --screenshot FILE";
    }
    return false;
}

int RunWindow(Scene& scene, const WindowOptions& options) {
#ifdef __EMSCRIPTEN__
    // The browser calls back for each frame after this returns: the loop's state outlives it.
    static WindowOptions kept;
    kept = options;
    auto* web = new App(scene, kept);
    if (!web->Open()) {
        delete web;
        return 1;
    }
    g_app = web;
    SDL_AddEventWatch(&App::Watch, web);
    emscripten_set_main_loop_arg(
        [](void* a) {
            auto* app = static_cast<App*>(a);
            if (app->Turn()) return;
            emscripten_cancel_main_loop();
            SDL_DelEventWatch(&App::Watch, app);
            app->Finish();
            g_app = nullptr;
        },
        web, 0, false);
    return 0;
#else
    App app(scene, options);
    if (!app.Open()) return 1;
    return app.Run();
#endif
}

bool Screenshot(Scene& scene, const std::string& pngPath, std::string* error) {
    // The software renderer needs no display; the hint keeps any later video start headless.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Kept between shots, and on purpose never torn down at exit (after SDL may be gone):
    // building it again would rasterise every picture again.
    static Renderer* r = nullptr;
    static std::string rDir;
    // BEEFARM_PARTIAL_SCREENSHOTS=1: each shot redraws only what changed since the one before,
    // as the software window does, to show that this leaves the pixels a whole redraw makes.
    static const bool partial = [] {
        const char* v = std::getenv("BEEFARM_PARTIAL_SCREENSHOTS");
        return v && std::string_view(v) == "1";
    }();
    if (!r || rDir != g_contentDir) {
        delete r;
        r = Renderer::Offscreen(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), g_contentDir, error).release();
        rDir = g_contentDir;
        if (!r) return false;
        if (partial) r->SetPartialRedraw(true);
    }
    if (!partial) r->Invalidate();
    r->Draw(scene, Seconds());
    return r->SavePng(pngPath, error);
}

bool ShowErrorMessage(const std::string& title, const std::string& text) {
    // Needs no SDL_Init; the dummy video driver has no message boxes and says so.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
    Log::Warnf("cannot show the message box: {}", SDL_GetError());
    return false;
}

void SetContentDir(std::string dir) { g_contentDir = std::move(dir); }
const std::string& ContentDir() { return g_contentDir; }

bool PostQuit() {
    if (!g_windowId.load()) return false;
    SDL_Event e{};
    e.type = SDL_QUIT;
    return SDL_PushEvent(&e) == 1;
}

void PageVisible(bool visible) {
#ifdef __EMSCRIPTEN__
    if (g_app) g_app->PageVisible(visible);
#else
    (void)visible;
#endif
}

void Wake() {
#ifdef __EMSCRIPTEN__
    if (g_app) g_app->Wake();
#endif
}

bool PostFocus(bool focused) {
    return PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

}  // namespace engine::sdl
