// Draws small scenes offscreen at 1080 x 1920 (one pixel per canvas unit) and reads pixels back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlApp.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

using namespace engine;
using engine::sdl::Renderer;
namespace fs = std::filesystem;

const Color kBackground = Color::Rgba8(30, 34, 40);

bool Near(Color a, Color b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

bool Same(Color a, Color b) { return Near(a, b); }

std::string Show(Color c) {
    return testing::PrintToString(std::vector<int>{int(c.r * 255 + .5f), int(c.g * 255 + .5f), int(c.b * 255 + .5f)});
}

#define EXPECT_PIXEL(r, x, y, color) \
    EXPECT_PRED2(Same, (r).PixelAt(x, y), color) << "at " << (x) << "," << (y) << " got " << Show((r).PixelAt(x, y))

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("beefarm_sdl_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "sprites");
        Svg("red", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ff0000"/></svg>)");
        Svg("tall", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100"><rect width="50" height="100" fill="#00ff00"/></svg>)");
        std::string error;
        renderer_ = Renderer::Offscreen(1080, 1920, dir_.string(), &error);
        ASSERT_TRUE(renderer_) << error;
    }
    void TearDown() override {
        renderer_.reset();
        fs::remove_all(dir_);
    }
    void Svg(const std::string& name, const std::string& text) { std::ofstream(dir_ / "sprites" / (name + ".svg")) << text; }

    GameObject& MakeCanvas() {
        GameObject& c = scene_.CreateObject("Canvas");
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>();
        return c;
    }
    // An element with its top-left corner at `pos` on the canvas.
    static GameObject& Box(GameObject& parent, Vec2 pos, Vec2 size, Color color, std::string name = "Box") {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<RectTransform>().Place({0, 0}, pos, size, {0, 0});
        o.AddComponent<Image>().color = color;
        return o;
    }
    GameObject& WorldSprite(std::string sprite, Vec2 pos, Vec2 size, int order, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->AddChild("Sprite") : scene_.CreateObject("Sprite");
        o.transform.localPosition = {pos.x, pos.y, 0};
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = std::move(sprite);
        sr.size = size;
        sr.sortOrder = order;
        return o;
    }
    void Draw(double now = 0) {
        if (!scene_.begun()) scene_.Begin();
        renderer_->Draw(scene_, now);
    }

    fs::path dir_;
    Scene scene_;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererTest, WorldBelowCanvasAndSpritesInSortOrder) {
    GameObject& camObj = scene_.CreateObject("Main Camera");
    camObj.AddComponent<Camera>();
    // The higher order wins although it comes first in the hierarchy.
    GameObject& top = WorldSprite("tall", {0, 0}, {200, 200}, 5);
    top.GetComponent<SpriteRenderer>()->color = Color::Rgba8(0, 0, 255);  // tints green to black
    WorldSprite("red", {0, 0}, {400, 400}, 1);
    GameObject& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {540, 100}, Color::Rgba8(255, 255, 0));
    Draw();
    const sdl::RenderStats s = renderer_->stats();
    EXPECT_EQ(s.framesDrawn, 1u);
    // The world point (0,0) is the centre of the screen.
    EXPECT_PIXEL(*renderer_, 540, 960, Color::Rgba8(0, 0, 0));       // blue-tinted green on top
    EXPECT_PIXEL(*renderer_, 540 - 150, 960, Color::Rgba8(255, 0, 0));
    EXPECT_PIXEL(*renderer_, 540 - 250, 960, kBackground);
    EXPECT_PIXEL(*renderer_, 10, 10, Color::Rgba8(255, 255, 0));     // the canvas over everything
    EXPECT_PIXEL(*renderer_, 600, 10, kBackground);

    // Panning and zooming the camera moves the world, not the canvas.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    cam->position = {300, 0};
    cam->zoom = 2;
    Draw();
    EXPECT_PIXEL(*renderer_, 540 - 600 + 100, 960, Color::Rgba8(0, 0, 0));  // sprite centre now at x -60
    EXPECT_PIXEL(*renderer_, 540 - 600 + 350, 960, Color::Rgba8(255, 0, 0));
    EXPECT_PIXEL(*renderer_, 900, 960, kBackground);
    EXPECT_PIXEL(*renderer_, 10, 10, Color::Rgba8(255, 255, 0));
}

TEST_F(RendererTest, InactiveAndDisabledThingsAreNotDrawn) {
    scene_.CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& parent = scene_.CreateObject("Hidden");
    WorldSprite("red", {0, 0}, {200, 200}, 0, &parent);
    parent.SetActive(false);
    GameObject& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {100, 100}, Color::White()).SetActive(false);
    Box(canvas, {200, 0}, {100, 100}, Color::White()).GetComponent<Image>()->SetEnabled(false);
    Draw();
    EXPECT_PIXEL(*renderer_, 540, 960, kBackground);
    EXPECT_PIXEL(*renderer_, 50, 50, kBackground);
    EXPECT_PIXEL(*renderer_, 250, 50, kBackground);
}

TEST_F(RendererTest, CanvasOrderOpacityScaleAndClipping) {
    GameObject& canvas = MakeCanvas();
    // Later siblings and children draw on top.
    GameObject& back = Box(canvas, {0, 0}, {300, 300}, Color::Rgba8(255, 0, 0));
    Box(back, {100, 100}, {100, 100}, Color::Rgba8(0, 255, 0));
    // A half-transparent group over white gives half grey; groups multiply.
    Box(canvas, {400, 0}, {200, 200}, Color::White());
    GameObject& group = canvas.AddChild("Group");
    group.AddComponent<RectTransform>().Stretch();
    group.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = Box(group, {400, 0}, {200, 200}, Color::Rgba8(0, 0, 0));
    inner.AddComponent<CanvasGroup>().alpha = 1;
    Box(group, {400, 100}, {100, 100}, Color::Rgba8(0, 0, 0)).AddComponent<CanvasGroup>().alpha = 0.5f;
    // A scaled element scales around its pivot (top-left here): 200 x 200 at scale 0.5.
    Box(canvas, {700, 0}, {200, 200}, Color::Rgba8(0, 0, 255)).transform.localScale = {0.5f, 0.5f, 1};
    // A scroll view clips its content to its own rectangle.
    GameObject& view = Box(canvas, {0, 1000}, {400, 200}, Color::Rgba8(0, 0, 80));
    view.AddComponent<ScrollView>();
    Box(view, {-100, -100}, {600, 600}, Color::Rgba8(255, 255, 255));
    Draw();

    EXPECT_PIXEL(*renderer_, 50, 50, Color::Rgba8(255, 0, 0));
    EXPECT_PIXEL(*renderer_, 150, 150, Color::Rgba8(0, 255, 0));
    EXPECT_PIXEL(*renderer_, 450, 50, Color::Rgba8(128, 128, 128));
    EXPECT_PIXEL(*renderer_, 450, 150, Color::Rgba8(96, 96, 96));  // 0.5 then 0.25 of black
    EXPECT_PIXEL(*renderer_, 750, 50, Color::Rgba8(0, 0, 255));
    EXPECT_PIXEL(*renderer_, 850, 150, kBackground);
    EXPECT_PIXEL(*renderer_, 10, 1010, Color::White());
    EXPECT_PIXEL(*renderer_, 390, 1190, Color::White());
    EXPECT_PIXEL(*renderer_, 10, 990, kBackground);
    EXPECT_PIXEL(*renderer_, 450, 1100, kBackground);
    EXPECT_PIXEL(*renderer_, 200, 1250, kBackground);
}

TEST_F(RendererTest, RoundedCornersAndFills) {
    GameObject& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {400, 200}, Color::White()).GetComponent<Image>()->cornerRadius = 50;
    auto fill = [&](Vec2 pos, FillMethod m, int origin, float amount) {
        Image& img = *Box(canvas, pos, {200, 200}, Color::White()).GetComponent<Image>();
        img.filled = true;
        img.fillMethod = m;
        img.fillOrigin = origin;
        img.fillAmount = amount;
    };
    fill({0, 300}, FillMethod::Horizontal, 0, 0.5f);
    fill({300, 300}, FillMethod::Horizontal, 1, 0.25f);
    fill({600, 300}, FillMethod::Vertical, 0, 0.25f);
    fill({0, 600}, FillMethod::Radial360, 0, 0.25f);  // the top-right quarter
    fill({300, 600}, FillMethod::Radial360, 2, 0.5f);  // bottom, clockwise: the left half
    fill({600, 600}, FillMethod::Radial360, 0, 0);     // nothing
    Draw();

    struct Probe {
        int x, y;
        bool lit;
    };
    const Probe probes[] = {
        {200, 100, true}, {2, 2, false}, {398, 198, false}, {8, 8, false}, {60, 4, true}, {4, 60, true},
        {50, 400, true}, {150, 400, false},
        {480, 400, true}, {420, 400, false},
        {700, 480, true}, {700, 420, false},
        {150, 650, true}, {50, 650, false}, {150, 750, false},
        {350, 700, true}, {350, 650, true}, {450, 700, false},
        {700, 700, false},
    };
    for (const Probe& p : probes) EXPECT_PIXEL(*renderer_, p.x, p.y, p.lit ? Color::White() : kBackground);
}

TEST_F(RendererTest, SpritesAreRasterisedOncePerSizeAndMissingOnesShowAPlaceholder) {
    GameObject& canvas = MakeCanvas();
    Image& img = *Box(canvas, {0, 0}, {200, 200}, Color::White()).GetComponent<Image>();
    img.sprite = "red";
    Image& aspect = *Box(canvas, {300, 0}, {200, 200}, Color::White()).GetComponent<Image>();
    aspect.sprite = "tall";
    aspect.preserveAspect = true;
    Image& missing = *Box(canvas, {0, 300}, {256, 256}, Color::White()).GetComponent<Image>();
    missing.sprite = "no_such_sprite";
    Log::StartCapture();
    Draw(0);
    EXPECT_PIXEL(*renderer_, 100, 100, Color::Rgba8(255, 0, 0));
    EXPECT_PIXEL(*renderer_, 400, 100, Color::Rgba8(0, 255, 0));
    EXPECT_PIXEL(*renderer_, 320, 100, kBackground);  // the tall sprite keeps its aspect, centred
    EXPECT_PIXEL(*renderer_, 32, 332, Color::Rgba8(255, 0, 255));
    EXPECT_PIXEL(*renderer_, 96, 332, Color::Rgba8(0, 0, 0));
    EXPECT_EQ(renderer_->stats().spritesRasterised, 2u);

    Draw(1);
    EXPECT_EQ(renderer_->stats().spritesRasterised, 2u);
    // A new size of the same sprite is a new rasterisation; the placeholder is logged once
    // however often and at whatever size it is drawn.
    img.gameObject().rect()->sizeDelta = {400, 400};
    missing.gameObject().rect()->sizeDelta = {100, 100};
    Draw(2);
    EXPECT_EQ(renderer_->stats().spritesRasterised, 3u);
    Log::StopCapture();
    int lines = 0;
    for (const std::string& l : Log::Captured()) lines += l.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(RendererTest, BrokenSvgDrawsThePlaceholder) {
    const std::pair<const char*, const char*> files[] = {
        {"not_svg", "this is not an svg"},
        {"empty", ""},
        {"truncated", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect wid)"},
    };
    GameObject& canvas = MakeCanvas();
    float x = 0;
    for (auto [name, text] : files) {
        Svg(name, text);
        Box(canvas, {x, 0}, {256, 256}, Color::White()).GetComponent<Image>()->sprite = name;
        x += 256;
    }
    Log::StartCapture();
    Draw();
    Log::StopCapture();
    x = 0;
    for (auto [name, text] : files) {
        SCOPED_TRACE(name);
        // Either the placeholder or nothing at all, but never a crash; a bad file is reported.
        const Color c = renderer_->PixelAt(static_cast<int>(x) + 32, 32);
        EXPECT_TRUE(Near(c, Color::Rgba8(255, 0, 255)) || Near(c, kBackground)) << Show(c);
        x += 256;
    }
    EXPECT_PIXEL(*renderer_, 32, 32, Color::Rgba8(255, 0, 255));
    EXPECT_TRUE(Log::CapturedContains("not_svg"));
    EXPECT_TRUE(Log::CapturedContains("empty"));
}

TEST_F(RendererTest, LabelsAreRenderedOnceAndReused) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = canvas.AddChild("Label");
    o.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {600, 100}, {0, 0});
    Text& t = o.AddComponent<Text>();
    t.text = "1,000 $";
    t.color = Color::White();
    Draw(0);
    EXPECT_EQ(renderer_->stats().labelsRendered, 1u);
    bool lit = false;  // some glyph pixel is white, centred in the box
    for (int x = 200; x < 400 && !lit; ++x) lit = Near(renderer_->PixelAt(x, 50), Color::White(), 0.1f);
    EXPECT_TRUE(lit);

    Draw(0.1);
    EXPECT_EQ(renderer_->stats().labelsRendered, 1u) << "an unchanged label is never rendered again";
    t.color = Color::Rgba8(255, 0, 0, 128);
    o.transform.localScale = {1.2f, 1.2f, 1};  // colour, fades and scale tweens reuse it too
    Draw(0.2);
    EXPECT_EQ(renderer_->stats().labelsRendered, 1u);
    t.text = "1,001 $";
    Draw(0.3);
    Draw(0.4);
    EXPECT_EQ(renderer_->stats().labelsRendered, 2u) << "changed text renders once";
    t.bold = true;
    Draw(0.5);
    t.bold = false;
    Draw(0.6);
    EXPECT_EQ(renderer_->stats().labelsRendered, 3u) << "the regular one was still cached";
    EXPECT_EQ(renderer_->stats().labelsCached, 3u);
    // Labels unused for a while are dropped; the one on screen stays.
    Draw(0.6 + Renderer::kCacheMaxAge + 1);
    EXPECT_EQ(renderer_->stats().labelsCached, 1u);
    EXPECT_EQ(renderer_->stats().labelsRendered, 3u);
}

TEST_F(RendererTest, TextWrapsAndAligns) {
    GameObject& canvas = MakeCanvas();
    auto label = [&](float y, TextAlign align, bool wrap, const char* text) {
        GameObject& o = canvas.AddChild("Label");
        o.AddComponent<RectTransform>().Place({0, 0}, {100, y}, {400, 200}, {0, 0});
        Text& t = o.AddComponent<Text>();
        t.text = text;
        t.color = Color::White();
        t.align = align;
        t.wrap = wrap;
        t.fontSize = 40;
    };
    label(0, TextAlign::Left, false, "WWWW");
    label(300, TextAlign::Right, false, "WWWW");
    label(600, TextAlign::Center, true, "WWW WWW WWW WWW WWW WWW WWW WWW");
    Draw();
    auto inkInRows = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; ++x) n += renderer_->PixelAt(x, y).r > 0.5f;
        return n;
    };
    EXPECT_GT(inkInRows(100, 200, 80, 120), 0);   // left-aligned starts at the left edge
    EXPECT_EQ(inkInRows(350, 500, 80, 120), 0);
    EXPECT_EQ(inkInRows(100, 250, 380, 420), 0);  // right-aligned ends at the right edge
    EXPECT_GT(inkInRows(400, 500, 380, 420), 0);
    EXPECT_EQ(inkInRows(500, 1080, 600, 800), 0);  // wrapped: nothing beyond the box
    int lines = 0;                                 // and several lines of ink
    bool inLine = false;
    for (int y = 600; y < 800; ++y) {
        const bool ink = inkInRows(100, 500, y, y + 1) > 0;
        lines += ink && !inLine;
        inLine = ink;
    }
    EXPECT_GE(lines, 3);
}

TEST_F(RendererTest, AnUnchangedFrameIsSkippedOnRequest) {
    GameObject& canvas = MakeCanvas();
    GameObject& box = Box(canvas, {0, 0}, {100, 100}, Color::White());
    scene_.Begin();
    EXPECT_TRUE(renderer_->Draw(scene_, 0, true));
    EXPECT_FALSE(renderer_->Draw(scene_, 0.1, true));
    box.GetComponent<Image>()->color.a = 0.9f;
    EXPECT_TRUE(renderer_->Draw(scene_, 0.2, true));
    EXPECT_FALSE(renderer_->Draw(scene_, 0.3, true));
    renderer_->Invalidate();
    EXPECT_TRUE(renderer_->Draw(scene_, 0.4, true));
    EXPECT_EQ(renderer_->stats().framesDrawn, 3u);
    EXPECT_EQ(renderer_->stats().framesUnchanged, 2u);
}

TEST_F(RendererTest, ScreenshotWritesAPortraitPng) {
    GameObject& canvas = MakeCanvas();
    Box(canvas, {0, 0}, {100, 100}, Color::White());
    scene_.Begin();
    const std::string path = (dir_ / "shot.png").string();
    std::string error;
    ASSERT_TRUE(sdl::Screenshot(scene_, path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    ASSERT_EQ(head.substr(1, 3), "PNG");
    auto be32 = [&](int at) {
        return (uint8_t(head[at]) << 24) | (uint8_t(head[at + 1]) << 16) | (uint8_t(head[at + 2]) << 8) | uint8_t(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 1080u);
    EXPECT_EQ(be32(20), 1920u);

    EXPECT_FALSE(sdl::Screenshot(scene_, (dir_ / "no/such/dir/shot.png").string(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

// The farm's ground is laid in tiles: at a scale that puts their shared edge between pixels,
// no pixel there may be darker than the tiles (the background showing through a seam).
TEST_F(RendererTest, AbuttingTilesShowNoSeamAtAnyScale) {
    Svg("tile", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#c8b478"/></svg>)");
    const Color tile = Color::Rgba8(200, 180, 120);
    GameObject& camObj = scene_.CreateObject("Main Camera");
    Camera& cam = camObj.AddComponent<Camera>();
    WorldSprite("tile", {-50.5f, 0}, {101, 101}, 0);
    WorldSprite("tile", {50.5f, 0}, {101, 101}, 0);
    WorldSprite("tile", {-50.5f, 101}, {101, 101}, 0);
    for (const float zoom : {0.73f, 1.37f, 2.61f, 3.3f}) {
        for (const float pan : {0.f, 0.3f, 0.77f}) {
            cam.zoom = zoom;
            cam.position = {pan, pan};
            Draw();
            // World point (wx, wy) is at pixel 540 + (wx - pan) * zoom, 960 + (wy - pan) * zoom.
            auto px = [&](float w, float centre) { return static_cast<int>(std::lround(centre + (w - pan) * zoom)); };
            // From tile centre to tile centre: across the pair, then down the column.
            for (int x = px(-50.5f, 540); x <= px(50.5f, 540); ++x)
                ASSERT_PRED2(Same, renderer_->PixelAt(x, 960), tile)
                    << "zoom " << zoom << " pan " << pan << " at x " << x << ": " << Show(renderer_->PixelAt(x, 960));
            const int cx = px(-50.5f, 540);
            for (int y = px(0, 960); y <= px(101, 960); ++y)
                ASSERT_PRED2(Same, renderer_->PixelAt(cx, y), tile)
                    << "zoom " << zoom << " pan " << pan << " at y " << y << ": " << Show(renderer_->PixelAt(cx, y));
        }
    }
}

TEST_F(RendererTest, AScreenshotReadsBackPixelForPixel) {
    GameObject& canvas = MakeCanvas();
    Box(canvas, {100, 200}, {300, 400}, Color::Rgba8(200, 40, 90));
    Box(canvas, {600, 1200}, {50, 50}, Color::Rgba8(10, 220, 30));
    renderer_->Draw(scene_, 0);
    const fs::path png = dir_ / "shot.png";
    std::string error;
    ASSERT_TRUE(renderer_->SavePng(png.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(rgba->w, 1080);
    ASSERT_EQ(rgba->h, 1920);
    for (auto [x, y] : {std::pair{0, 0}, {150, 250}, {399, 599}, {620, 1220}, {1079, 1919}}) {
        const Uint32 p = static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, rgba->format, &r, &g, &b, &a);
        EXPECT_PIXEL(*renderer_, x, y, Color::Rgba8(r, g, b)) << "in the file";
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

// A picture drawn out of its own shape (a wing beat squeezes a butterfly) is rasterised in its
// shape and stretched to the box. Stretched in part it does not match itself stretched whole,
// so a change beside it must not leave a seam of part-stretched pixels.
TEST_F(RendererTest, APictureStretchedOutOfItsShapeMatchesItselfDrawnWholeAfterAPartialRedraw) {
    Svg("shade", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100"><defs><linearGradient id="g">)"
                 R"(<stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>)"
                 R"svg(<rect width="50" height="100" fill="url(#g)"/></svg>)svg");
    std::string error;
    auto reference = Renderer::Offscreen(1080, 1920, dir_.string(), &error);
    ASSERT_TRUE(reference) << error;
    Scene whole;
    {
        GameObject& c = whole.CreateObject("Canvas");
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>();
        Box(c, {10, 10}, {100, 100}, Color::White()).GetComponent<Image>()->sprite = "shade";
        whole.Begin();
    }
    reference->Draw(whole, 0);

    GameObject& canvas = MakeCanvas();
    Box(canvas, {10, 10}, {100, 100}, Color::White()).GetComponent<Image>()->sprite = "shade";
    GameObject& spot = Box(canvas, {57, 40}, {7, 7}, Color::Rgba8(0, 0, 255));
    renderer_->SetPartialRedraw(true);
    Draw(0);
    // Rasterised now, so what the picture's pixels are is known when the canvas is next looked at.
    spot.GetComponent<Image>()->color = Color::Rgba8(0, 255, 0);
    Draw(0.5);
    spot.SetActive(false);
    Draw(1);
    std::vector<uint32_t> got, want;
    ASSERT_TRUE(renderer_->ReadPixels(got) && reference->ReadPixels(want));
    int differing = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x) differing += got[y * 1080 + x] != want[y * 1080 + x];
    EXPECT_EQ(differing, 0) << "pixels unlike the picture stretched whole";
}

// A gauge is a pie of a picture filling up, redrawn every frame while it fills. Drawn in part
// it must match itself drawn whole at every fill, from each side, at even and odd sizes and
// over what lies under it, and a small step redraws only the slice it grew by.
TEST_F(RendererTest, APieOfAPictureFillingUpMatchesItDrawnWholeAndRedrawsOnlyItsSlice) {
    Svg("shade", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><defs><linearGradient id="g" x2="1" y2="1">)"
                 R"(<stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#0f0"/></linearGradient></defs>)"
                 R"svg(<rect width="100" height="100" fill="url(#g)"/></svg>)svg");
    std::string error;
    auto reference = Renderer::Offscreen(1080, 1920, dir_.string(), &error);
    ASSERT_TRUE(reference) << error;
    GameObject& canvas = MakeCanvas();
    Box(canvas, {0, 40}, {600, 30}, Color::Rgba8(0, 0, 255));  // under the pies
    struct Pie {
        int origin;
        float size;
    };
    const Pie pies[] = {{0, 100}, {1, 101}, {2, 100}, {3, 101}};
    std::vector<Image*> images;
    for (int i = 0; i < 4; ++i) {
        Image& img = *Box(canvas, {10.f + 140 * i, 10}, {pies[i].size, pies[i].size}, Color::White()).GetComponent<Image>();
        img.sprite = "shade";
        img.filled = true;
        img.fillMethod = FillMethod::Radial360;
        img.fillOrigin = pies[i].origin;
        img.fillAmount = 0;
        images.push_back(&img);
    }
    renderer_->SetPartialRedraw(true);
    double now = 0;
    const float steps[] = {0.03f, 0.2f, 0.26f, 0.49f, 0.5f, 0.74f, 0.9f, 0.999f, 1, 0.1f, 0.11f, 0.45f, 0.95f, 0.3f};
    std::vector<uint32_t> got, want;
    for (float amount : steps) {
        SCOPED_TRACE(testing::Message() << "filled " << amount);
        for (Image* img : images) img->fillAmount = amount;
        Draw(now += 0.1);
        reference->Invalidate();
        reference->Draw(scene_, now);
        ASSERT_TRUE(renderer_->ReadPixels(got) && reference->ReadPixels(want));
        int differing = 0;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 600; ++x) differing += got[y * 1080 + x] != want[y * 1080 + x];
        EXPECT_EQ(differing, 0) << "pixels unlike the pies drawn whole";
        if (amount == 0.5f || amount == 0.11f) {
            EXPECT_TRUE(renderer_->drewInPart());
            EXPECT_LT(renderer_->stats().pixelsDrawn, 4u * 101 * 101 / 4) << "a small step should redraw only its slice";
        }
    }
    // A quarter from the top is the top-right quarter.
    for (Image* img : images) img->fillAmount = 0.25f;
    Draw(now += 0.1);
    EXPECT_PRED2(Same, renderer_->PixelAt(35, 15), kBackground);
    EXPECT_FALSE(Same(renderer_->PixelAt(85, 15), kBackground));
    EXPECT_PRED2(Same, renderer_->PixelAt(85, 105), kBackground);
}

// A punched button passes through a new size every frame for a moment. In a window such a
// passing size is drawn from the picture already rasterised, so a tap keeps no picture per size
// of its punch; a size that stays is rasterised on the next frame and shown as if drawn whole.
TEST_F(RendererTest, AWindowDrawsAPassingSizeFromThePictureItHasAndRasterisesASizeThatStays) {
    Svg("shade", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><defs><linearGradient id="g" x2="1" y2="1">)"
                 R"(<stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#0f0"/></linearGradient></defs>)"
                 R"svg(<rect width="100" height="100" fill="url(#g)"/></svg>)svg");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* sw = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sw, nullptr);
    {
        auto window = Renderer::ForWindow(sw, dir_.string(), "");
        GameObject& canvas = MakeCanvas();
        GameObject& button = Box(canvas, {10, 10}, {100, 100}, Color::White());
        button.GetComponent<Image>()->sprite = "shade";
        scene_.Begin();
        ASSERT_TRUE(window->Draw(scene_, 0, true));
        window->Present();
        const uint64_t rasterised = window->stats().spritesRasterised;

        button.rect()->sizeDelta = {104, 104};  // a punch's size, near the one rasterised
        ASSERT_TRUE(window->Draw(scene_, 0.1, true));
        window->Present();
        EXPECT_EQ(window->stats().spritesRasterised, rasterised) << "a passing size should be drawn from the picture there is";

        // Nothing else changes: the size stays, so the next frame rasterises it and shows it.
        ASSERT_TRUE(window->Draw(scene_, 0.2, true));
        window->Present();
        EXPECT_EQ(window->stats().spritesRasterised, rasterised + 1);
        EXPECT_FALSE(window->Draw(scene_, 0.3, true)) << "then nothing is left to draw";

        std::string error;
        auto reference = Renderer::Offscreen(1080, 1920, dir_.string(), &error);
        ASSERT_TRUE(reference) << error;
        reference->Draw(scene_, 0.3);
        std::vector<uint32_t> want;
        ASSERT_TRUE(reference->ReadPixels(want));
        int differing = 0;
        for (int y = 0; y < 130; ++y)
            for (int x = 0; x < 130; ++x)
                differing += static_cast<const uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] != want[y * 1080 + x];
        EXPECT_EQ(differing, 0) << "pixels unlike the picture drawn whole at its new size";
    }
    SDL_DestroyRenderer(sw);
    SDL_FreeSurface(target);
}
