// The floors of bench_frontend: what SDL alone costs for each thing the game's front end does,
// in a program that links SDL2 and nothing of the game, so the game's libraries, content and
// scene are what the ratios measure.
//
//   bench_floor_sdl window       the game's window with SDL's software renderer, one cleared
//                                frame presented, then exit (start-up to first frame, peak
//                                memory: what a bare software window costs)
//   bench_floor_sdl render [N]   N software frames (1 by default) at 1080 x 1920 into a surface,
//                                then exit (the floor of `beefarm --screenshot FILE`; the extra
//                                frames are the floor of the driver's later `screenshot`s)
//   bench_floor_sdl vsync        the window presenting a cleared frame every frame, vsync'd and
//                                held to 60 Hz like the game's loop (the idle window's floor)
//   bench_floor_sdl wait         the window blocked in SDL_WaitEvent (the unfocused floor)
//   bench_floor_sdl rects        the software window drawing 50 moving blended rectangles and
//                                presenting the whole frame at 60 Hz (the floor of the farm's
//                                CPU; its peak memory and threads the open window's floor)
//
// `vsync` and `wait` print "ready" once the first frame is presented and run until SDL_QUIT,
// which SDL raises on SIGTERM: the parent measures them from /proc and then stops them.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The canvas of the game's screenshots, and its window's size (the canvas at half scale).
constexpr int kCanvasWidth = 1080, kCanvasHeight = 1920;
constexpr int kWindowWidth = 540, kWindowHeight = 960;

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

long VmHwmKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
    }
    std::fclose(f);
    return kb;
}

int Fail(const char* what) {
    std::fprintf(stderr, "bench_floor_sdl: %s: %s\n", what, SDL_GetError());
    return 1;
}

// The window and renderer as the game's loop opens them (SdlApp.cpp); `software`: straight to
// SDL's software renderer, with the window's own framebuffer, as the game does without a GPU.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    bool Open(bool software = false) {
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("Bee Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                  kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
        SDL_SetWindowMinimumSize(window, 135, 240);
        if (!software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        return renderer != nullptr;
    }

    void Present() {
        SDL_SetRenderDrawColor(renderer, 30, 34, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }

    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

int FirstFrame() {
    Window w;
    if (!w.Open(true)) return Fail("cannot open the window");
    w.Present();
    std::printf("presented %lld\nhwm %ld\n", MonotonicNs(), VmHwmKb());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer, &info);
    std::printf("renderer %s\nvideo %s\n", info.name, SDL_GetCurrentVideoDriver());
    std::fflush(stdout);
    return 0;
}

// As the game's offscreen renderer: a 32-bit surface and SDL's software renderer, no video.
int Render(int frames) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) return Fail("cannot create a software renderer");
    const SDL_Rect band{0, kCanvasHeight / 4, kCanvasWidth, kCanvasHeight / 2};
    for (int i = 0; i < frames; ++i) {
        // Every pixel written once and a blended band, so the frame is not a plain memset.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 30, 34, 40, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 240, 190, 60, static_cast<Uint8>(128 + i % 64));
        SDL_RenderFillRect(r, &band);
        SDL_RenderPresent(r);
    }
    const Uint32 probe = static_cast<const Uint32*>(s->pixels)[kCanvasWidth * kCanvasHeight / 2];
    std::printf("hwm %ld\npixel %08x\n", VmHwmKb(), static_cast<unsigned>(probe));
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return 0;
}

bool Quit(const SDL_Event& e) {
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

void Ready() {
    std::printf("ready\n");
    std::fflush(stdout);
}

int VsyncLoop() {
    Window w;
    if (!w.Open()) return Fail("cannot open the window");
    w.Present();
    Ready();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    for (;;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (Quit(e)) return 0;
        }
        w.Present();
        // Not every driver waits for vsync (Xvfb has none): held to 60 Hz as the game's cap does.
        const Uint64 due = start + freq / 60;
        for (Uint64 now; (now = SDL_GetPerformanceCounter()) + freq / 2000 < due;)
            SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>((due - now) * 1000 / freq)));
    }
}

// 50 rectangles of a third opacity drifting across the window, each frame drawn whole.
int RectsLoop() {
    Window w;
    if (!w.Open(true)) return Fail("cannot open the window");
    w.Present();
    Ready();
    SDL_SetRenderDrawBlendMode(w.renderer, SDL_BLENDMODE_BLEND);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    for (long frame = 0;; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (Quit(e)) return 0;
        }
        SDL_SetRenderDrawColor(w.renderer, 30, 34, 40, 255);
        SDL_RenderClear(w.renderer);
        for (int i = 0; i < 50; ++i) {
            const SDL_Rect r{static_cast<int>((i * 97 + frame * (1 + i % 5)) % kWindowWidth),
                             static_cast<int>((i * 181 + frame * (1 + i % 3)) % kWindowHeight), 40, 40};
            SDL_SetRenderDrawColor(w.renderer, static_cast<Uint8>(i * 40), static_cast<Uint8>(255 - i * 3), 90, 85);
            SDL_RenderFillRect(w.renderer, &r);
        }
        SDL_RenderPresent(w.renderer);
        const Uint64 due = start + freq / 60;
        for (Uint64 now; (now = SDL_GetPerformanceCounter()) + freq / 2000 < due;)
            SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>((due - now) * 1000 / freq)));
    }
}

int WaitLoop() {
    Window w;
    if (!w.Open()) return Fail("cannot open the window");
    w.Present();
    Ready();
    for (SDL_Event e; SDL_WaitEvent(&e);) {
        if (Quit(e)) return 0;
    }
    return Fail("SDL_WaitEvent failed");
}

int Usage() {
    std::fprintf(stderr, "usage: bench_floor_sdl window | render [FRAMES] | vsync | wait | rects\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const char* mode = argv[1];
    if (std::strcmp(mode, "window") == 0) return FirstFrame();
    if (std::strcmp(mode, "render") == 0) {
        const int frames = argc >= 3 ? std::atoi(argv[2]) : 1;
        if (frames < 1 || frames > 100000) return Usage();
        return Render(frames);
    }
    if (std::strcmp(mode, "vsync") == 0) return VsyncLoop();
    if (std::strcmp(mode, "wait") == 0) return WaitLoop();
    if (std::strcmp(mode, "rects") == 0) return RectsLoop();
    return Usage();
}
