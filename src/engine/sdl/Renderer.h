// Draws a scene with SDL: the world, then the canvas. Owns the caches of rendered labels and
// rasterised sprites. SDL stays inside the .cpp so the game can include this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

struct SDL_Renderer;  // opaque here; only the .cpp files see SDL

namespace engine::sdl {

struct RenderStats {
    uint64_t framesDrawn = 0;
    uint64_t framesUnchanged = 0;    // skipped because they matched the previous frame
    uint64_t framesPartial = 0;      // drawn only where they differ from the frame before
    uint64_t pixelsDrawn = 0;        // by the last frame drawn (the whole output when full)
    uint64_t labelsRendered = 0;     // text rasterised by SDL_ttf
    uint64_t spritesRasterised = 0;  // SVGs rasterised by SDL_image
    uint64_t spritesLoaded = 0;      // taken from the disk cache instead
    size_t labelsCached = 0;
    size_t spritesCached = 0;
    size_t fontsOpen = 0;      // one per style and pixel size
    size_t cornersCached = 0;  // rounded-corner discs, one per radius in pixels
};

class Renderer {
public:
    struct Impl;

    // Draws into a 32-bit offscreen surface with the software renderer; needs no display.
    static std::unique_ptr<Renderer> Offscreen(int width, int height, const std::string& contentDir,
                                               std::string* error);
    // Draws with a window's renderer, which the caller keeps and destroys after this. With a
    // `spriteCacheDir`, rasterised sprites are kept there for the next start (SpriteCache).
    static std::unique_ptr<Renderer> ForWindow(SDL_Renderer* renderer, const std::string& contentDir,
                                               const std::string& spriteCacheDir = {});
    explicit Renderer(std::unique_ptr<Impl> impl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Lays the canvas out and draws the frame. With `skipIfUnchanged`, a frame that would draw
    // exactly what the last one drew is not drawn and false is returned. `now` (seconds, any
    // origin) ages the caches: entries unused for `kCacheMaxAge` are dropped. Fonts and corner
    // discs are also held to `kMaxFonts` and `kMaxCorners`, least recently used first; what the
    // frame just drew with always stays.
    bool Draw(Scene& scene, double now, bool skipIfUnchanged = false);
    // Makes the next Draw draw even if nothing changed (the window was exposed or resized), and
    // draw everything.
    void Invalidate();
    // With the software renderer, draw only the regions where a frame differs from the one
    // drawn before (the target must keep its pixels between frames, as a window's surface and
    // an offscreen one do); a full frame after Invalidate, a new size, or when most of it
    // changed. On by default for a window's software renderer; the GPU draws whole frames.
    void SetPartialRedraw(bool on);
    // Shows the frame just drawn in the renderer's window: only its redrawn regions when it was
    // drawn in part, else SDL_RenderPresent.
    void Present();
    // Whether the last frame drawn was drawn only where it changed.
    bool drewInPart() const;
    // The colour of the bars beside the canvas when the window's shape is not the canvas's
    // (black unless set).
    void SetMarginColor(Color color);
    // Offscreen renderers only.
    bool SavePng(const std::string& path, std::string* error) const;
    Color PixelAt(int x, int y) const;  // black outside the surface
    // Every pixel, rows packed; false without a surface.
    bool ReadPixels(std::vector<uint32_t>& out) const;

    const RenderStats& stats() const;
    Impl& impl() { return *impl_; }

    static constexpr double kCacheMaxAge = 10;
    static constexpr size_t kMaxFonts = 32;
    static constexpr size_t kMaxCorners = 32;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
