// Rasterised sprites on disk: a second start draws the same pixels without rasterising, and a
// damaged or stale file is never drawn, only rebuilt.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SpriteCache.h"

namespace {

using namespace engine;
using engine::sdl::Renderer;
using engine::sdl::SpriteCache;
namespace fs = std::filesystem;

// The second test finds "e0a020" in this text and swaps it for another colour; without that
// substring, find returns npos and replace throws.
const char* const kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle cx="50" cy="50" r="40" fill="#e0a020"/></svg>)";

// The path holds the process id, so parallel runs don't share a folder. It is cleared before use
// as well as after, because a run that died could leave files under a reused id. The folder is not
// created here: Store has to make it.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("beefarm_sprite_cache_" + std::to_string(::getpid()));
    TempDir() { fs::remove_all(path); }
    ~TempDir() { fs::remove_all(path); }
};

// Opaque pixels that differ from their neighbours, so a shifted or swapped one shows up in a
// comparison. Pixel 0 is 0xFF000000; for pixel 1, 2654435761 is 0x9E3779B1, which shifted right by
// 8 gives 0xFF9E3779. Higher bits of later products land in the alpha byte, which is already full.
std::vector<uint32_t> Gradient(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w * h));
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    return px;
}

}  // namespace

TEST(SpriteCache, KeepsPixelsByContentAndSizeAndRejectsDamagedOrStaleFiles) {
    TempDir tmp;
    const int w = 7, h = 5;
    const std::vector<uint32_t> px = Gradient(w, h);
    struct Damage {
        const char* name;
        std::function<void(const fs::path& file)> spoil;
        // The writer always uses 1, so a 2 here makes an undamaged file stale.
        uint32_t rasteriser;  // of the reader
    };
    const std::vector<Damage> cases = {
        {"intact", [](const fs::path&) {}, 1},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 3); }, 1},
        {"longer", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "x"; }, 1},
        {"a pixel flipped",
         [](const fs::path& f) {
             // Opening for both in and out keeps the contents, so one byte is overwritten in place
             // and the file's length stays the same; a length check alone can't notice it.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(-5, std::ios::end);
             io.put('\x5a');
         },
         1},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }, 1},
        {"made by another rasteriser", [](const fs::path&) {}, 2},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(tmp.path);
        SpriteCache writer(tmp.path, 1);
        writer.Store(kSvg, w, h, px.data(), w * 4);
        const fs::path file = writer.PathFor(kSvg, w, h);
        ASSERT_TRUE(fs::exists(file));
        c.spoil(file);

        // A separate object from the writer, so whatever it loads has to come from the file.
        SpriteCache reader(tmp.path, c.rasteriser);
        std::vector<uint32_t> got;
        const bool intact = std::strcmp(c.name, "intact") == 0;
        EXPECT_EQ(reader.Load(kSvg, w, h, got), intact);
        if (intact) {
            EXPECT_EQ(got, px);
            // Another size or other content is another entry.
            EXPECT_FALSE(reader.Load(kSvg, w + 1, h, got));
            // The extra space draws the same picture, yet it counts as other content. Neither miss
            // may delete the valid entry, which is checked next.
            EXPECT_FALSE(reader.Load(std::string(kSvg) + " ", w, h, got));
            EXPECT_TRUE(fs::exists(file));
        } else {
            EXPECT_FALSE(fs::exists(file)) << "a bad file is removed so it is rebuilt";
            // The same reader that turned the file down must be able to write a good one in its
            // place.
            reader.Store(kSvg, w, h, px.data(), w * 4);
            EXPECT_TRUE(reader.Load(kSvg, w, h, got));
            EXPECT_EQ(got, px);
        }
    }
    // No folder, no files: the headless and test paths pass none.
    SpriteCache off({}, 1);
    std::vector<uint32_t> got;
    off.Store(kSvg, w, h, px.data(), w * 4);
    EXPECT_FALSE(off.Load(kSvg, w, h, got));
}

TEST(SpriteCache, ASecondStartDrawsTheSamePixelsWithoutRasterising) {
    TempDir tmp;
    const fs::path content = tmp.path / "content", cache = tmp.path / "cache";
    fs::create_directories(content / "sprites");
    std::ofstream(content / "sprites" / "sun.svg") << kSvg;
    // A picture big enough that a window would first show a quick stand-in of it.
    auto start = [&](uint64_t* rasterised, uint64_t* loaded) {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(target);
        std::vector<uint32_t> pixels;
        {
            // The inner scope destroys the engine's renderer before the SDL renderer it draws
            // with; the counters and pixels are copied out first.
            auto r = Renderer::ForWindow(sdlRenderer, content.string(), cache.string());
            Scene scene;
            scene.CreateObject("Main Camera").AddComponent<Camera>();
            GameObject& o = scene.CreateObject("Sun");
            auto& sr = o.AddComponent<SpriteRenderer>();
            sr.sprite = "sun";
            sr.size = {900, 900};
            scene.Begin();
            for (int i = 0; i < 10; ++i) r->Draw(scene, i / 60.0, true);
            *rasterised = r->stats().spritesRasterised;
            *loaded = r->stats().spritesLoaded;
            const auto* p = static_cast<const uint32_t*>(target->pixels);
            pixels.assign(p, p + 540 * 960);
        }
        SDL_DestroyRenderer(sdlRenderer);
        SDL_FreeSurface(target);
        return pixels;
    };
    uint64_t rasterised = 0, loaded = 0;
    const std::vector<uint32_t> first = start(&rasterised, &loaded);
    EXPECT_GT(rasterised, 0u);
    EXPECT_EQ(loaded, 0u);
    // Only the folders on disk carry over from the first start; the surface, renderer and scene
    // are all new.
    const std::vector<uint32_t> second = start(&rasterised, &loaded);
    EXPECT_EQ(rasterised, 0u) << "everything drawn came from the cache";
    EXPECT_GT(loaded, 0u);
    EXPECT_TRUE(first == second);

    // The picture changed: its old pixels are not used, whatever the file says.
    std::ofstream(content / "sprites" / "sun.svg") << std::string(kSvg).replace(std::string(kSvg).find("e0a020"), 6, "2040e0");
    // The cache folder still holds the entry for the old colour, and the new text has the same
    // length, so only the content tells them apart.
    const std::vector<uint32_t> third = start(&rasterised, &loaded);
    EXPECT_GT(rasterised, 0u);
    EXPECT_FALSE(first == third);
}
