// The renderer's fonts and corner discs stay bounded however many sizes a window goes through,
// and closing a font never spoils the labels already made with it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <set>

#include "engine/Ui.h"
#include "engine/sdl/AgingCache.h"
#include "engine/sdl/Renderer.h"

namespace {

using namespace engine;
using engine::sdl::Renderer;

GameObject& MakeCanvas(Scene& scene) {
    GameObject& c = scene.CreateObject("Canvas");
    c.AddComponent<RectTransform>();
    c.AddComponent<Canvas>();
    return c;
}

GameObject& Element(GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& o = parent.AddChild("Element");
    o.AddComponent<RectTransform>().Place({0, 0}, pos, size, {0, 0});
    return o;
}

Text& Label(GameObject& parent, Vec2 pos, const char* text, float size, bool bold) {
    Text& t = Element(parent, pos, {800, 200}).AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    t.color = Color::White();
    return t;
}

Image& RoundedBox(GameObject& parent, Vec2 pos, float radius) {
    Image& img = Element(parent, pos, {400, 300}).AddComponent<Image>();
    img.color = Color::White();
    img.cornerRadius = radius;
    return img;
}

// A label's ink: white pixels in the band where it is drawn.
int Ink(const Renderer& r, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; ++x) n += r.PixelAt(x, y).r > 0.5f;
    return n;
}

TEST(RendererCaches, ResizingTheWindowStepByStepKeepsFontsAndCornersBounded) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("caches", 0, 0, 135, 240, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdlRenderer, nullptr) << SDL_GetError();
    {
        auto renderer = Renderer::ForWindow(sdlRenderer, std::filesystem::temp_directory_path().string());
        Scene scene;
        GameObject& canvas = MakeCanvas(scene);
        Label(canvas, {0, 0}, "1,000 $", 60, false);
        Label(canvas, {0, 300}, "Upgrades", 44, true);
        RoundedBox(canvas, {0, 600}, 50);
        RoundedBox(canvas, {0, 1000}, 120);
        scene.Begin();

        // Dragged from tiny to full size a few pixels a frame, as a window edge is.
        std::set<std::pair<int, int>> sizes;
        double now = 0;
        for (int h = 240; h <= 1920; h += 6) {
            SDL_SetWindowSize(window, h * 9 / 16, h);
            SDL_PumpEvents();
            int w = 0, oh = 0;
            SDL_GetRendererOutputSize(sdlRenderer, &w, &oh);
            sizes.emplace(w, oh);
            renderer->Draw(scene, now += 1.0 / 60);
            const sdl::RenderStats& s = renderer->stats();
            ASSERT_LE(s.fontsOpen, Renderer::kMaxFonts) << "at " << w << " x " << oh;
            ASSERT_LE(s.cornersCached, Renderer::kMaxCorners) << "at " << w << " x " << oh;
        }
        ASSERT_GT(sizes.size(), 200u) << "the window did not change size";
        EXPECT_GT(renderer->stats().labelsRendered, 2 * Renderer::kMaxFonts) << "the text was drawn at every size";

        // Left standing, only what the frame draws stays: the two corners. Its labels are
        // cached, so no font is needed any more.
        renderer->Draw(scene, now += Renderer::kCacheMaxAge + 1);
        EXPECT_EQ(renderer->stats().fontsOpen, 0u);
        EXPECT_EQ(renderer->stats().cornersCached, 2u);
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RendererCaches, LabelsOutliveTheFontTheyWereMadeWith) {
    std::string error;
    auto renderer = Renderer::Offscreen(1080, 1920, std::filesystem::temp_directory_path().string(), &error);
    ASSERT_TRUE(renderer) << error;
    Scene scene;
    GameObject& canvas = MakeCanvas(scene);
    Text& steady = Label(canvas, {0, 0}, "WWWW", 60, false);
    // A second label at a new size each frame, as text scaling with the window would be.
    Text& growing = Label(canvas, {0, 1000}, "WW", 12, false);
    Image& box = RoundedBox(canvas, {0, 1400}, 4);
    scene.Begin();

    double now = 0;
    renderer->Draw(scene, now);
    const uint64_t first = renderer->stats().labelsRendered;
    ASSERT_GT(Ink(*renderer, 0, 800, 60, 140), 0);
    for (size_t i = 0; i < Renderer::kMaxFonts + 8; ++i) {
        growing.fontSize = static_cast<float>(13 + i);  // never the steady label's size
        box.cornerRadius = static_cast<float>(5 + i);
        renderer->Draw(scene, now += 0.1);
    }
    // The steady label's font went first (least recently used) and its label stays drawn from
    // the cache.
    EXPECT_EQ(renderer->stats().fontsOpen, Renderer::kMaxFonts);
    EXPECT_EQ(renderer->stats().cornersCached, Renderer::kMaxCorners);
    EXPECT_EQ(renderer->stats().labelsRendered, first + Renderer::kMaxFonts + 8);
    EXPECT_GT(Ink(*renderer, 0, 800, 60, 140), 0);
    // New text at that size opens the font again.
    steady.text = "MMMM";
    renderer->Draw(scene, now += 0.1);
    EXPECT_EQ(renderer->stats().labelsRendered, first + Renderer::kMaxFonts + 9);
    EXPECT_GT(Ink(*renderer, 0, 800, 60, 140), 0);
    EXPECT_LE(renderer->stats().fontsOpen, Renderer::kMaxFonts);
}

struct Less {
    using is_transparent = void;
    bool operator()(int a, int b) const { return a < b; }
};

TEST(AgingCache, DropsTheOldAndTheLeastRecentlyUsedButNeverWhatTheFrameUses) {
    sdl::AgingCache<int, int, Less> cache;
    for (int k = 0; k < 6; ++k) cache.Insert(k, k * 10, k);  // key k last used at time k
    ASSERT_NE(cache.Find(0, 6), nullptr);                     // 0 is now the most recent
    EXPECT_EQ(*cache.Find(0, 6), 0);

    EXPECT_EQ(cache.Trim(4, 6), 2u);  // 1 and 2 were the least recently used
    EXPECT_EQ(cache.Find(1, 6), nullptr);
    EXPECT_EQ(cache.Find(2, 6), nullptr);
    EXPECT_EQ(cache.size(), 4u);

    // Everything used at `now` stays, even over the limit.
    for (int k : {0, 3, 4, 5}) cache.Find(k, 7);
    EXPECT_EQ(cache.Trim(1, 7), 0u);
    EXPECT_EQ(cache.size(), 4u);

    // Age: unused for more than the limit goes, whatever the count.
    cache.Find(5, 20);
    EXPECT_EQ(cache.Evict(20, 10), 3u);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.Find(5, 20), nullptr);
}

}  // namespace
