#include "engine/sdl/Renderer.h"
#include "engine/PngWriter.h"
#include "engine/sdl/TextMeasure.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/sdl/AgingCache.h"
#include "engine/sdl/Damage.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/SpriteCache.h"

namespace engine::sdl {

namespace {

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct Texture {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    int w = 0, h = 0;
    bool opaque = false;
    SDL_Texture* get() const { return texture.get(); }
};

struct LabelKey {
    std::string text;
    int px, wrap;
    bool bold;
    TextAlign align;
};
struct LabelView {
    std::string_view text;
    int px, wrap;
    bool bold;
    TextAlign align;
};
struct LabelLess {
    using is_transparent = void;
    template <class K>
    static auto Tie(const K& k) {
        return std::make_tuple(k.px, k.wrap, k.bold, k.align, std::string_view(k.text));
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return Tie(a) < Tie(b); }
};

struct SpriteKey {
    std::string name;
    int w, h;
};
struct SpriteView {
    std::string_view name;
    int w, h;
};
struct SpriteLess {
    using is_transparent = void;
    template <class K>
    static auto Tie(const K& k) { return std::make_tuple(k.w, k.h, std::string_view(k.name)); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return Tie(a) < Tie(b); }
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

SDL_Rect Snap(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect Pixels(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_Rect Sdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

// Every pixel a drawing inside `r` may touch: SDL truncates where it rounds elsewhere, and
// filtering reaches a pixel further.
PixelRect Reach(const Rect& r, float margin) {
    if (!(r.w >= 0) || !(r.h >= 0) || !std::isfinite(r.x + r.y + r.w + r.h)) return {};
    const float lim = 1e8f;
    const int x0 = static_cast<int>(std::floor(std::clamp(r.x - margin, -lim, lim)));
    const int y0 = static_cast<int>(std::floor(std::clamp(r.y - margin, -lim, lim)));
    const int x1 = static_cast<int>(std::ceil(std::clamp(r.x + r.w + margin, -lim, lim)));
    const int y1 = static_cast<int>(std::ceil(std::clamp(r.y + r.h + margin, -lim, lim)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Sprites are rasterised at the size they are drawn. A GPU scales for free, so there the size
// is rounded up to one of eight steps per octave and a scale animation reuses a handful of
// rasterisations; the software renderer scales slowly, so it gets the exact size and copies
// the picture pixel for pixel.
int RasterSize(float pixels, bool exact, int maxSize) {
    const int n = std::clamp(static_cast<int>(std::lround(pixels)), 1, maxSize);
    if (exact || n <= 32) return n;
    const double steps = std::ceil(8 * std::log2(n / 32.0) - 1e-9);
    return std::min(maxSize, static_cast<int>(std::ceil(32 * std::exp2(steps / 8))));
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* renderer = nullptr;
    Color margin{0, 0, 0, 1};  // the bars beside the canvas
    SDL_Surface* surface = nullptr;  // offscreen target, owned with the renderer
    bool ttf = false;
    bool software = true;
    int maxTexture = 4096;
    std::string contentDir;
    RenderStats stats;

    DrawList list;  // keeps the canvas's commands while nothing on it changes
    bool invalid = true;
    SDL_Rect lastClip{-1, -1, -1, -1};
    double lastEvict = 0;

    // By bold and pixel size. A label keeps only its texture, which owns its pixels, so a font
    // can be closed while labels made with it are still cached and drawn.
    AgingCache<std::pair<bool, int>, FontPtr, std::less<>> fonts;
    std::set<bool> fontFailed;
    AgingCache<LabelKey, Texture, LabelLess> labels;
    AgingCache<SpriteKey, Texture, SpriteLess> sprites;
    std::map<std::string, std::string, std::less<>> svgBytes;
    std::set<std::string, std::less<>> missing;  // logged once, drawn as the placeholder
    AgingCache<int, Texture, std::less<>> corners;  // by radius in pixels
    // Progressive rasterising (windows only): the latest size of each sprite, the time spent
    // this frame, and whether a stand-in was drawn so the next frame must draw again.
    bool progressive = false;
    std::map<std::string, SpriteKey, std::less<>> lastRaster;
    std::map<std::string, std::pair<int, int>, std::less<>> lastMissed;  // the size last asked for and not cached
    double rasterSeconds = 0;
    bool incomplete = false;
    // Sprites drawn this frame and the last from a passing size's stand-in (Sprite): the frame
    // after one draws it again, so a size that stays is rasterised and shown.
    bool standIn = false;
    std::vector<uint64_t> standIns, standInsBefore;
    static constexpr double kRasterBudget = 0.008;
    static constexpr int kQuickArea = 384 * 384;
    std::map<int, Texture> placeholders;  // by squares across
    // Partial redraw (the software renderer into a target that keeps its pixels): what the
    // last frame drew, where this one differs, and what of it to present.
    bool partialRedraw = false;
    std::vector<DamageItem> items[2];  // [itemsCurrent] the last frame drawn
    int itemsCurrent = 0;
    bool haveItems = false;
    int lastW = -1, lastH = -1;
    size_t lastWorldCount = 0;
    Damage damage;
    bool clipToDamage = false;
    SDL_Rect damageClip{};
    bool lastDrawFull = true;
    std::vector<SDL_Rect> presentRects;
    // Rasterised sprites from earlier starts (windows only).
    std::unique_ptr<SpriteCache> disk;
    std::vector<uint32_t> diskPixels;

    Impl(SDL_Renderer* r, SDL_Surface* s, std::string dir) : renderer(r), surface(s), contentDir(std::move(dir)) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            if (info.max_texture_width > 0) maxTexture = std::min(info.max_texture_width, info.max_texture_height);
        }
        maxTexture = std::min(maxTexture, 4096);
        ttf = TTF_Init() == 0;
        if (!ttf) Log::Errorf("SDL_ttf failed to start: {}; labels are not drawn", TTF_GetError());
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    ~Impl() {
        labels.clear();
        sprites.clear();
        corners.clear();
        placeholders.clear();
        fonts.clear();  // closed before TTF_Quit
        if (ttf) TTF_Quit();
        if (surface) {
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    }

    // Fully opaque pictures are copied without blending, which is much cheaper in software.
    static bool Opaque(SDL_Surface* s) {
        if (!s->format->Amask) return true;
        if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
        const Uint32 mask = s->format->Amask;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                if ((row[x] & mask) != mask) return false;
            }
        }
        return true;
    }

    Texture MakeTexture(SDL_Surface* s) {
        Texture t;
        if (!s) return t;
        if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            // SDL_image hands out ABGR; the software target is ARGB, and a copy between the two
            // takes the slow generic path every frame.
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (converted) {
                SDL_FreeSurface(s);
                s = converted;
            }
        }
        t.texture.reset(SDL_CreateTextureFromSurface(renderer, s));
        t.w = s->w;
        t.h = s->h;
        if (t.texture) {
            t.opaque = Opaque(s);
            SDL_SetTextureBlendMode(t.get(), t.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(s);
        return t;
    }

    // An opaque picture drawn see-through needs blending after all.
    static void BlendFor(const Texture& t, float alpha) {
        if (t.opaque) SDL_SetTextureBlendMode(t.get(), alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }

    void SetClip(const Rect& r) {
        SDL_Rect c = Snap(r);
        if (clipToDamage) c = Sdl(Intersect(Pixels(c), Pixels(damageClip)));
        if (c.x == lastClip.x && c.y == lastClip.y && c.w == lastClip.w && c.h == lastClip.h) return;
        lastClip = c;
        SDL_RenderSetClipRect(renderer, &c);
    }

    // --- Text ---------------------------------------------------------------------------------

    // Valid until the caches are trimmed at the end of the frame.
    TTF_Font* Font(bool bold, int px, double now) {
        if (!ttf) return nullptr;
        const std::pair<bool, int> key{bold, px};
        if (FontPtr* f = fonts.Find(key, now)) return f->get();
        if (fontFailed.count(bold)) return nullptr;
        const char* path = LabelFontPath(bold);
        TTF_Font* f = TTF_OpenFont(path, px);
        if (!f) {
            fontFailed.insert(bold);
            Log::Errorf("font {} cannot be opened: {}; its labels are not drawn", path, TTF_GetError());
            return nullptr;
        }
        return fonts.Insert(key, FontPtr(f), now).get();
    }

    const Texture* Label(const DrawCmd& c, double now) {
        const LabelView view{c.name, c.fontPx, c.wrapPx, c.bold, c.align};
        if (Texture* t = labels.Find(view, now)) return t;
        Texture tex;
        if (TTF_Font* font = Font(c.bold, c.fontPx, now)) {
            TTF_SetFontWrappedAlign(font, c.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : c.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
            // White, tinted when drawn: a colour or fade animation never re-renders the text.
            tex = MakeTexture(TTF_RenderUTF8_Blended_Wrapped(font, c.name.c_str(), SDL_Color{255, 255, 255, 255},
                                                             static_cast<Uint32>(c.wrapPx)));
            ++stats.labelsRendered;
        }
        // A label that cannot be rendered is remembered too, so it is not retried every frame.
        return &labels.Insert(LabelKey{c.name, c.fontPx, c.wrapPx, c.bold, c.align}, std::move(tex), now);
    }

    static SDL_FRect LabelRect(const DrawCmd& c, const Texture& t) {
        const float w = t.w * c.labelScale.x, h = t.h * c.labelScale.y;
        float x = c.dest.x + (c.dest.w - w) / 2;
        if (c.align == TextAlign::Left) x = c.dest.x;
        if (c.align == TextAlign::Right) x = c.dest.x + c.dest.w - w;
        const float y = c.dest.y + (c.dest.h - h) / 2;
        // Whole pixels at rest keep the glyphs sharp.
        SDL_FRect dst{std::round(x), std::round(y), w, h};
        if (c.labelScale.x == 1 && c.labelScale.y == 1) dst.w = static_cast<float>(t.w), dst.h = static_cast<float>(t.h);
        return dst;
    }

    void DrawLabel(const DrawCmd& c, double now) {
        const Texture* t = Label(c, now);
        if (!t || !t->get()) return;
        const SDL_FRect dst = LabelRect(c, *t);
        SDL_SetTextureColorMod(t->get(), Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
        SDL_SetTextureAlphaMod(t->get(), Byte(c.color.a));
        SDL_RenderCopyF(renderer, t->get(), nullptr, &dst);
    }

    // --- Sprites ------------------------------------------------------------------------------

    void Missing(std::string_view name, std::string_view why) {
        auto [it, inserted] = missing.emplace(name);
        if (inserted) Log::Warnf("sprite '{}' {}; drawing a placeholder", name, why);
    }

    const std::string* SvgBytes(std::string_view name) {
        if (auto it = svgBytes.find(name); it != svgBytes.end()) return &it->second;
        const std::string path = contentDir + "/sprites/" + std::string(name) + ".svg";
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buf;
        if (in) buf << in.rdbuf();
        if (!in || buf.str().empty()) {
            Missing(name, "is missing (" + path + ")");
            return nullptr;
        }
        return &svgBytes.emplace(std::string(name), buf.str()).first->second;
    }

    // Magenta and black squares of about 64 pixels: impossible to mistake for art.
    const Texture* Placeholder(float w, float h) {
        const int cells = std::clamp(static_cast<int>(std::lround(std::max(w, h) / 64)), 2, 32);
        if (auto it = placeholders.find(cells); it != placeholders.end()) return &it->second;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cells, cells, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x) px[y * (s->pitch / 4) + x] = ((x + y) % 2) ? 0xFF000000u : 0xFFFF00FFu;
        }
        Texture& t = placeholders.emplace(cells, MakeTexture(s)).first->second;
        if (t.get()) SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
        return &t;
    }

    // The sprite rasterised for a draw of about w x h pixels, or the placeholder.
    const Texture* Sprite(std::string_view name, float w, float h, double now, bool* isPlaceholder) {
        *isPlaceholder = false;
        if (missing.count(name)) {
            *isPlaceholder = true;
            return Placeholder(w, h);
        }
        const SpriteView view{name, RasterSize(w, software, maxTexture), RasterSize(h, software, maxTexture)};
        if (Texture* t = sprites.Find(view, now)) return t;
        const std::string* bytes = SvgBytes(name);
        if (!bytes) {
            *isPlaceholder = true;
            return Placeholder(w, h);
        }
        if (progressive && software) {
            // A size asked for once, near one already rasterised, is passing (a punch, a spring
            // settling): that picture scaled stands in, and only a size asked for twice running
            // is rasterised. A tapped button otherwise kept a picture at every size of its punch.
            auto asked = lastMissed.find(name);
            const bool twice = asked != lastMissed.end() && asked->second.first == view.w && asked->second.second == view.h;
            if (!twice) {
                if (asked == lastMissed.end()) asked = lastMissed.emplace(std::string(name), std::pair<int, int>()).first;
                asked->second = {view.w, view.h};
                auto last = lastRaster.find(name);
                auto near = [](int a, int b) { return std::abs(a - b) * 10 <= b; };
                if (last != lastRaster.end() && near(view.w, last->second.w) && near(view.h, last->second.h)) {
                    if (Texture* previous = sprites.Find(last->second, now)) {
                        standIn = true;
                        return previous;
                    }
                }
            }
        }
        if (progressive) {
            // A window shows its first frame quickly and sharpens big pictures on later frames:
            // a detailed ground takes a tenth of a second to rasterise at full size.
            auto last = lastRaster.find(name);
            Texture* previous = last != lastRaster.end() ? sprites.Find(last->second, now) : nullptr;
            if (previous && rasterSeconds >= kRasterBudget) {
                incomplete = true;
                return previous;
            }
            if (!previous && view.w * view.h > kQuickArea) {
                // Pixels kept from an earlier start are as quick as a stand-in.
                if (const Texture* t = FromDisk(*bytes, view, now)) return t;
                const SpriteView quick{name, std::max(1, view.w / 4), std::max(1, view.h / 4)};
                if (const Texture* t = Rasterise(*bytes, quick, now, false)) {
                    incomplete = true;
                    return t;
                }
            }
        }
        if (const Texture* t = Rasterise(*bytes, view, now)) return t;
        *isPlaceholder = true;
        return Placeholder(w, h);
    }

    // The sprite from the disk cache, when it holds it at this size.
    const Texture* FromDisk(const std::string& bytes, const SpriteView& view, double now) {
        if (!disk) return nullptr;
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!disk->Load(bytes, view.w, view.h, diskPixels)) return nullptr;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(diskPixels.data(), view.w, view.h, 32, view.w * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        ++stats.spritesLoaded;
        return Keep(s, view, now, start);
    }

    const Texture* Rasterise(const std::string& bytes, const SpriteView& view, double now, bool store = true) {
        if (store) {
            if (const Texture* t = FromDisk(bytes, view, now)) return t;
        }
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // Checked first: the rasteriser is only ever handed something that looks like SVG.
        SDL_Surface* s = rw && IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, view.w, view.h) : nullptr;
        if (rw) SDL_RWclose(rw);
        ++stats.spritesRasterised;
        if (!s) {
            Missing(view.name, "cannot be read as SVG");
            return nullptr;
        }
        if (store && disk && s->w == view.w && s->h == view.h) {
            if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
                    SDL_FreeSurface(s);
                    s = converted;
                }
            }
            if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s)) disk->Store(bytes, s->w, s->h, s->pixels, s->pitch);
        }
        return Keep(s, view, now, start);
    }

    // Makes the surface a texture and keeps it in the memory cache.
    const Texture* Keep(SDL_Surface* s, const SpriteView& view, double now, Uint64 start) {
        if (!s) return nullptr;
        Texture t = MakeTexture(s);
        rasterSeconds += static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
        if (!t.get()) {
            Missing(view.name, std::string("cannot become a texture: ") + SDL_GetError());
            return nullptr;
        }
        SpriteKey key{std::string(view.name), view.w, view.h};
        lastRaster.insert_or_assign(std::string(view.name), key);
        return &sprites.Insert(std::move(key), std::move(t), now);
    }

    void DrawSprite(const DrawCmd& c, double now) {
        bool isPlaceholder = false;
        standIn = false;
        const Texture* t = Sprite(c.name, c.dest.w, c.dest.h, now, &isPlaceholder);
        if (standIn) standIns.push_back(c.key);
        if (!t || !t->get()) return;
        const Rect fitted = Fitted(c, *t, isPlaceholder);
        SDL_FRect dst{fitted.x, fitted.y, fitted.w, fitted.h};
        if (isPlaceholder) {
            SDL_SetTextureColorMod(t->get(), 255, 255, 255);
            SDL_SetTextureAlphaMod(t->get(), 255);
        } else {
            SDL_SetTextureColorMod(t->get(), Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
            SDL_SetTextureAlphaMod(t->get(), Byte(c.color.a));
        }
        BlendFor(*t, isPlaceholder ? 1 : c.color.a);
        if (c.angle == 0) {
            const Rect whole = OnWholePixels(fitted);
            dst = {whole.x, whole.y, whole.w, whole.h};
        }
        const Rect drawn{dst.x, dst.y, dst.w, dst.h};
        if (c.filled && c.fillMethod == FillMethod::Radial360) {
            const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
            if (software && c.angle == 0 && !c.flipX && !isPlaceholder && at.w == t->w && at.h == t->h) {
                SetClip(c.clip);
                RadialCopies(at, c.fillAmount, c.fillOrigin, t->get());
            } else {
                Radial(drawn, c, t->get());
            }
            return;
        }
        const Rect clip = c.filled ? Intersect(c.clip, FillPortion(drawn, c)) : c.clip;
        if (c.filled) SetClip(clip);
        const SDL_RendererFlip flip = c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        if (c.angle != 0) {
            SDL_RenderCopyExF(renderer, t->get(), nullptr, &dst, c.angle, nullptr, flip);
            return;
        }
        // Only the visible part is handed over: the software renderer scales the whole
        // destination before clipping, which made a screen-filling ground cost 6 ms.
        const Rect vis = Intersect(drawn, clip);
        if (!(vis.w > 0) || !(vis.h > 0)) return;
        SDL_Rect src{0, 0, t->w, t->h};
        if (vis.w < drawn.w || vis.h < drawn.h) {
            const float kx = t->w / drawn.w, ky = t->h / drawn.h;
            float u0 = (vis.x - drawn.x) * kx, u1 = (vis.x + vis.w - drawn.x) * kx;
            if (c.flipX) std::tie(u0, u1) = std::pair(t->w - u1, t->w - u0);
            const float v0 = (vis.y - drawn.y) * ky, v1 = (vis.y + vis.h - drawn.y) * ky;
            const int x0 = std::clamp(static_cast<int>(std::floor(u0)), 0, t->w);
            const int x1 = std::clamp(static_cast<int>(std::ceil(u1)), 0, t->w);
            const int y0 = std::clamp(static_cast<int>(std::floor(v0)), 0, t->h);
            const int y1 = std::clamp(static_cast<int>(std::ceil(v1)), 0, t->h);
            src = {x0, y0, x1 - x0, y1 - y0};
            // Exactly where those whole texels land, so the picture does not shift.
            dst.x = drawn.x + (c.flipX ? t->w - x1 : x0) / kx;
            dst.y = drawn.y + y0 / ky;
            dst.w = src.w / kx;
            dst.h = src.h / ky;
            const SDL_Rect whole = Snap({dst.x, dst.y, dst.w, dst.h});
            dst = {static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w),
                   static_cast<float>(whole.h)};
        }
        // The software renderer's Ex path goes through temporary surfaces: only for mirroring.
        if (flip != SDL_FLIP_NONE) SDL_RenderCopyExF(renderer, t->get(), &src, &dst, 0, nullptr, flip);
        else SDL_RenderCopyF(renderer, t->get(), &src, &dst);
    }

    // --- Boxes --------------------------------------------------------------------------------

    // The part of `r` a horizontal or vertical fill shows.
    static Rect FillPortion(const Rect& r, const DrawCmd& c) {
        const float a = c.fillAmount;
        if (c.fillMethod == FillMethod::Horizontal) {
            return c.fillOrigin == 1 ? Rect{r.x + r.w * (1 - a), r.y, r.w * a, r.h} : Rect{r.x, r.y, r.w * a, r.h};
        }
        return c.fillOrigin == 1 ? Rect{r.x, r.y, r.w, r.h * a} : Rect{r.x, r.y + r.h * (1 - a), r.w, r.h * a};
    }

    // A white disc with soft edges; its quarters are the corners of every rounded box.
    const Texture* Corner(int radius, double now) {
        if (Texture* t = corners.Find(radius, now)) return t;
        const int d = radius * 2;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < d; ++y) {
            for (int x = 0; x < d; ++x) {
                const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
                const float cover = Clamp01(radius - std::sqrt(dx * dx + dy * dy) + 0.5f);
                px[y * (s->pitch / 4) + x] = (Uint32(Byte(cover)) << 24) | 0x00FFFFFFu;
            }
        }
        return &corners.Insert(radius, MakeTexture(s), now);
    }

    void RoundedBox(const SDL_Rect& r, float radius, const Color& color, double now) {
        SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        // An opaque box is a plain fill; the blend path would touch every pixel twice.
        const bool opaque = Byte(color.a) == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        struct RestoreBlend {
            SDL_Renderer* r;
            bool active;
            ~RestoreBlend() {
                if (active) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            }
        } restore{renderer, opaque};
        const int rad = std::min({static_cast<int>(std::lround(radius)), r.w / 2, r.h / 2, 512});
        const Texture* corner = rad > 0 ? Corner(rad, now) : nullptr;
        if (!corner || !corner->get()) {
            SDL_RenderFillRect(renderer, &r);
            return;
        }
        SDL_SetTextureColorMod(corner->get(), Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(corner->get(), Byte(color.a));
        const int x1 = r.x + r.w - rad, y1 = r.y + r.h - rad;
        const SDL_Rect src[4] = {{0, 0, rad, rad}, {rad, 0, rad, rad}, {0, rad, rad, rad}, {rad, rad, rad, rad}};
        const SDL_Rect dst[4] = {{r.x, r.y, rad, rad}, {x1, r.y, rad, rad}, {r.x, y1, rad, rad}, {x1, y1, rad, rad}};
        for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer, corner->get(), &src[i], &dst[i]);
        // The rest in three pieces that do not overlap, so see-through colours stay even.
        const SDL_Rect middle{r.x + rad, r.y, r.w - 2 * rad, r.h};
        const SDL_Rect left{r.x, r.y + rad, rad, r.h - 2 * rad};
        const SDL_Rect right{x1, r.y + rad, rad, r.h - 2 * rad};
        if (middle.w > 0) SDL_RenderFillRect(renderer, &middle);
        if (left.h > 0) {
            SDL_RenderFillRect(renderer, &left);
            SDL_RenderFillRect(renderer, &right);
        }
    }

    void DrawBox(const DrawCmd& c, double now) {
        if (c.filled && c.fillMethod == FillMethod::Radial360) {
            Radial(c.dest, c, nullptr);
            return;
        }
        if (c.filled) SetClip(Intersect(c.clip, FillPortion(c.dest, c)));
        RoundedBox(Snap(c.dest), c.radius, c.color, now);
    }

    // A clockwise pie from the origin side (0 top, 1 right, 2 bottom, 3 left), as a fan of
    // triangles out to the rectangle's edge; with a texture, each point samples where it lies.
    void Radial(const Rect& r, const DrawCmd& c, SDL_Texture* tex) {
        SetClip(c.clip);
        const float hw = r.w / 2, hh = r.h / 2;
        if (!(hw > 0) || !(hh > 0)) return;
        const Vec2 centre = r.Center();
        const float pi = 3.14159265f;
        const float start = -pi / 2 + (c.fillOrigin & 3) * (pi / 2);
        const float end = start + c.fillAmount * 2 * pi;
        float angles[8];
        int n = 0;
        angles[n++] = start;
        // Corners the sweep passes, so every triangle lies along one straight edge.
        for (float a : {std::atan2(-hh, hw), std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw)}) {
            for (int k = -1; k <= 2; ++k) {
                const float cand = a + k * 2 * pi;
                if (cand > start && cand < end && n < 6) angles[n++] = cand;
            }
        }
        for (int i = 2; i < n; ++i) {  // a handful of values: insertion sort
            for (int j = i; j > 1 && angles[j] < angles[j - 1]; --j) std::swap(angles[j], angles[j - 1]);
        }
        angles[n++] = end;
        SDL_Vertex v[9];
        const SDL_Color col{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a)};
        auto vertex = [&](Vec2 p) {
            SDL_Vertex out;
            out.position = {p.x, p.y};
            out.color = col;
            out.tex_coord = {Clamp01((p.x - r.x) / r.w), Clamp01((p.y - r.y) / r.h)};
            return out;
        };
        v[0] = vertex(centre);
        for (int i = 0; i < n; ++i) {
            const float dx = std::cos(angles[i]), dy = std::sin(angles[i]);
            const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f,
                                     std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
            v[i + 1] = vertex({centre.x + dx * t, centre.y + dy * t});
        }
        int idx[24];
        int ni = 0;
        for (int i = 1; i < n; ++i) {
            idx[ni++] = 0;
            idx[ni++] = i;
            idx[ni++] = i + 1;
        }
        if (tex) {
            // Vertex colours tint the texture here; the modulation would tint it twice.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        SDL_RenderGeometry(renderer, tex, v, n + 1, idx, ni);
    }

    // A pie of a picture placed pixel for pixel, as copies of its pixels rather than triangles
    // (a gauge filling up is redrawn every frame, and SDL's software triangles cost several
    // times a copy): the quarters the sweep has passed whole, one copy each, and the quarter it
    // ends in line by line, each line as far as the pie covers its pixels' middles (lines alike
    // are one copy). Any part of it drawn alone matches the whole.
    void RadialCopies(const SDL_Rect& at, float amount, int origin, SDL_Texture* tex) {
        const int w = at.w, h = at.h;
        const double cx = w / 2.0, cy = h / 2.0;
        // The first column and row of the right and lower halves; a middle line goes right or down.
        const int sx = static_cast<int>(std::ceil(cx - 0.5)), sy = static_cast<int>(std::ceil(cy - 0.5));
        const SDL_Rect quarters[4] = {{sx, 0, w - sx, sy}, {sx, sy, w - sx, h - sy}, {0, sy, sx, h - sy}, {0, 0, sx, sy}};
        const double sweep = std::clamp(static_cast<double>(amount), 0.0, 1.0) * 4;
        const int whole = static_cast<int>(std::floor(sweep));
        auto copy = [&](const SDL_Rect& src) {
            if (src.w <= 0 || src.h <= 0) return;
            const SDL_Rect d{at.x + src.x, at.y + src.y, src.w, src.h};
            if (lastClip.w >= 0 && !Overlaps(Pixels(d), Pixels(lastClip))) return;
            SDL_RenderCopy(renderer, tex, &src, &d);
        };
        for (int k = 0; k < std::min(whole, 4); ++k) copy(quarters[((origin & 3) + k) & 3]);
        if (whole >= 4) return;
        const double part = (sweep - whole) * 1.5707963267948966;
        if (!(part > 0)) return;
        const double slope = part >= 1.5707 ? 1e7 : std::tan(part);
        const int q = ((origin & 3) + whole) & 3;
        const SDL_Rect& r = quarters[q];
        // The quarter from the start ray d to the next ray e: a pixel is covered when its
        // distance along e is at most its distance along d times tan(part). Lines across d.
        const bool rows = q == 0 || q == 2;
        const int lines = rows ? r.h : r.w, first = rows ? r.y : r.x;
        SDL_Rect run{0, 0, 0, 0};
        auto flush = [&] {
            copy(run);
            run = {0, 0, 0, 0};
        };
        for (int i = 0; i < lines; ++i) {
            const int line = first + i;
            double a = 0;            // the line's distance along d
            int from = 0, to = -1;   // the pixels along e it covers
            switch (q) {
                case 0:  // up, then right: rows above the middle, spans rightwards
                    a = cy - (line + 0.5);
                    from = sx;
                    to = std::min(w - 1, static_cast<int>(std::floor(std::min(a * slope + cx - 0.5, 1e7))));
                    break;
                case 1:  // right, then down: columns, spans downwards
                    a = line + 0.5 - cx;
                    from = sy;
                    to = std::min(h - 1, static_cast<int>(std::floor(std::min(a * slope + cy - 0.5, 1e7))));
                    break;
                case 2:  // down, then left: rows below, spans leftwards
                    a = line + 0.5 - cy;
                    from = std::max(0, static_cast<int>(std::ceil(std::max(cx - 0.5 - a * slope, -1e7))));
                    to = sx - 1;
                    break;
                default:  // left, then up: columns, spans upwards
                    a = cx - (line + 0.5);
                    from = std::max(0, static_cast<int>(std::ceil(std::max(cy - 0.5 - a * slope, -1e7))));
                    to = sy - 1;
                    break;
            }
            if (to < from) {
                if (run.w > 0) flush();
                continue;
            }
            const SDL_Rect span = rows ? SDL_Rect{from, line, to - from + 1, 1} : SDL_Rect{line, from, 1, to - from + 1};
            const bool continues = run.w > 0 && (rows ? run.x == span.x && run.w == span.w && run.y + run.h == line
                                                      : run.y == span.y && run.h == span.h && run.x + run.w == line);
            if (continues) {
                if (rows) ++run.h;
                else ++run.w;
            } else {
                if (run.w > 0) flush();
                run = span;
            }
        }
        if (run.w > 0) flush();
    }

    // A polyline as one quad per segment, with a square at each joint to close the gaps.
    void DrawLine(const DrawCmd& c) {
        if (c.points.size() < 2) return;
        SetClip(c.clip);
        const SDL_Color col{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a)};
        const float half = c.radius / 2;
        lineVerts.clear();
        lineIndices.clear();
        auto quad = [&](Vec2 a, Vec2 b, Vec2 cc, Vec2 d) {
            const int base = static_cast<int>(lineVerts.size());
            for (Vec2 p : {a, b, cc, d}) lineVerts.push_back({{p.x, p.y}, col, {0, 0}});
            for (int k : {0, 1, 2, 0, 2, 3}) lineIndices.push_back(base + k);
        };
        for (size_t i = 0; i + 1 < c.points.size(); ++i) {
            const Vec2 p = c.points[i], q = c.points[i + 1];
            const float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
            if (!(len > 0)) continue;
            const float nx = -dy / len * half, ny = dx / len * half;
            quad({p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny});
        }
        // Joints only where see-through colours would not show the overlap.
        if (col.a == 255) {
            for (size_t i = 1; i + 1 < c.points.size(); ++i) {
                const Vec2 p = c.points[i];
                quad({p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half}, {p.x - half, p.y + half});
            }
        }
        if (!lineIndices.empty()) {
            SDL_RenderGeometry(renderer, nullptr, lineVerts.data(), static_cast<int>(lineVerts.size()), lineIndices.data(),
                               static_cast<int>(lineIndices.size()));
        }
    }
    std::vector<SDL_Vertex> lineVerts;  // kept between frames, so a steady chart allocates nothing
    std::vector<int> lineIndices;

    // --- Frame --------------------------------------------------------------------------------

    // Whether the first thing drawn (the ground, usually) paints every pixel of `area` opaquely,
    // so clearing first would be wasted: that is a tenth of a software frame.
    bool CoveredByFirst(const SDL_Rect& area, double now) {
        if (list.size() == 0) return false;
        const DrawCmd& c = list[0];
        if (c.kind != DrawCmd::Kind::Sprite || c.filled || c.preserveAspect || c.angle != 0 || c.color.a < 1) return false;
        const SDL_Rect clip = Snap(c.clip), dest = Snap(c.dest);
        const bool contains = [](const SDL_Rect& outer, const SDL_Rect& inner) {
            return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
                   outer.y + outer.h >= inner.y + inner.h;
        }(dest, area);
        if (!contains || clip.x > area.x || clip.y > area.y || clip.x + clip.w < area.x + area.w ||
            clip.y + clip.h < area.y + area.h)
            return false;
        bool isPlaceholder = false;
        const Texture* t = Sprite(c.name, c.dest.w, c.dest.h, now, &isPlaceholder);
        return t && t->get() && t->opaque;
    }

    // Marks the cached textures a command draws with as used now, without drawing it.
    void Touch(const DrawCmd& c, double now) {
        switch (c.kind) {
            case DrawCmd::Kind::Sprite: {
                const SpriteView view{c.name, RasterSize(c.dest.w, software, maxTexture), RasterSize(c.dest.h, software, maxTexture)};
                if (!sprites.Find(view, now)) {
                    if (auto last = lastRaster.find(c.name); last != lastRaster.end()) sprites.Find(last->second, now);
                }
                break;
            }
            case DrawCmd::Kind::Label: labels.Find(LabelView{c.name, c.fontPx, c.wrapPx, c.bold, c.align}, now); break;
            case DrawCmd::Kind::Box: {
                const SDL_Rect r = Snap(c.dest);
                const int rad = std::min({static_cast<int>(std::lround(c.radius)), r.w / 2, r.h / 2, 512});
                if (rad > 0) corners.Find(rad, now);
                break;
            }
            case DrawCmd::Kind::Line: break;
        }
    }

    void DrawCommand(const DrawCmd& c, double now) {
        SetClip(c.clip);
        switch (c.kind) {
            case DrawCmd::Kind::Box: DrawBox(c, now); break;
            case DrawCmd::Kind::Sprite: DrawSprite(c, now); break;
            case DrawCmd::Kind::Label: DrawLabel(c, now); break;
            case DrawCmd::Kind::Line: DrawLine(c); break;
        }
    }

    // Where a sprite's picture goes: its rectangle, or fitted in it in the picture's shape.
    static Rect Fitted(const DrawCmd& c, const Texture& t, bool isPlaceholder) {
        if (!c.preserveAspect || t.w <= 0 || t.h <= 0 || isPlaceholder) return c.dest;
        const float s = std::min(c.dest.w / t.w, c.dest.h / t.h);
        const float w = t.w * s, h = t.h * s;
        return {c.dest.x + (c.dest.w - w) / 2, c.dest.y + (c.dest.h - h) / 2, w, h};
    }

    // Whole-pixel edges: SDL truncates a rectangle's place and size apart, and filtering
    // half-covers a fractional edge, so abutting tiles showed a dark seam between them.
    static Rect OnWholePixels(const Rect& r) {
        const SDL_Rect whole = Snap(r);
        return {static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w), static_cast<float>(whole.h)};
    }

    // Whether the software renderer draws this sprite pixel for pixel, so that any part of it
    // drawn alone matches the whole: the picture kept for it lands on exactly its own size (the
    // rasteriser keeps a picture's shape, so one stretched out of it, as a butterfly's wing beat
    // does, is scaled), at a place that truncates like it floors (whole, or not left of or above
    // the screen), not turned, mirrored or a placeholder. Not rasterised yet counts as not.
    bool DrawnPixelForPixel(const DrawCmd& c, double now) {
        if (!software || c.angle != 0 || c.flipX || missing.count(c.name)) return false;
        const Texture* t = sprites.Find(SpriteView{c.name, RasterSize(c.dest.w, true, maxTexture), RasterSize(c.dest.h, true, maxTexture)}, now);
        if (!t || !t->get()) return false;
        const Rect fitted = Fitted(c, *t, false);
        auto truncates = [](float v) { return v >= 0 || v == std::floor(v); };
        if (!truncates(fitted.x) || !truncates(fitted.y)) return false;
        const Rect at = OnWholePixels(fitted);
        return static_cast<int>(at.w) == t->w && static_cast<int>(at.h) == t->h;
    }

    DamageItem ItemFor(const DrawCmd& c, double now) {
        DamageItem item;
        item.key = c.key;
        item.content = HashCommand(c);
        PixelRect reach;
        switch (c.kind) {
            case DrawCmd::Kind::Box:
                reach = Reach(c.dest, 1);
                item.whole = c.filled && c.fillMethod == FillMethod::Radial360;
                break;
            case DrawCmd::Kind::Sprite:
                if (c.angle != 0) {
                    const float r = std::sqrt(c.dest.w * c.dest.w + c.dest.h * c.dest.h) / 2;
                    const Vec2 m = c.dest.Center();
                    reach = Reach({m.x - r, m.y - r, 2 * r, 2 * r}, 2);
                } else {
                    reach = Reach(c.dest, 1);
                }
                item.whole = !DrawnPixelForPixel(c, now);
                // Drawn from a stand-in last frame: changed, so it is drawn again at its own size.
                if (std::find(standInsBefore.begin(), standInsBefore.end(), c.key) != standInsBefore.end()) item.content = ~item.content;
                if (c.filled && c.fillMethod == FillMethod::Radial360 && !item.whole) {
                    // Drawn by RadialCopies: a gauge filling up damages only the slice it grew by.
                    item.form = HashCommand(c, false);
                    item.pie = Pixels(Snap(c.dest));
                    item.fill = c.fillAmount;
                    item.fillOrigin = c.fillOrigin;
                }
                break;
            case DrawCmd::Kind::Label:
                if (const Texture* t = Label(c, now); t && t->get()) {
                    const SDL_FRect d = LabelRect(c, *t);
                    reach = Reach({d.x, d.y, d.w, d.h}, 1);
                }
                item.whole = c.labelScale.x != 1 || c.labelScale.y != 1;
                break;
            case DrawCmd::Kind::Line:
                reach = Reach(c.dest, c.radius + 2);
                item.whole = true;
                break;
        }
        item.bounds = Intersect(reach, Pixels(Snap(c.clip)));
        return item;
    }

    bool Draw(Scene& scene, double now, bool skipIfUnchanged) {
        UiLayout::Apply(scene);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        const Letterbox box = Letterbox::Fit(static_cast<float>(w), static_cast<float>(h));
        list.Build(scene, box);
        standInsBefore.swap(standIns);
        standIns.clear();
        if (skipIfUnchanged && !invalid && !list.changed() && standInsBefore.empty()) {
            ++stats.framesUnchanged;
            return false;
        }
        // What was on screen before is known only after a frame drawn at this size.
        const bool whole = invalid || !partialRedraw || !haveItems || w != lastW || h != lastH;
        invalid = false;
        rasterSeconds = 0;
        incomplete = false;
        lastW = w;
        lastH = h;

        std::vector<DamageItem>& drawn = items[1 - itemsCurrent];
        drawn.clear();
        if (partialRedraw) {
            // A canvas taken as it was draws what it drew last time: its items are copied.
            const std::vector<DamageItem>& before = items[itemsCurrent];
            const size_t worldCount = list.worldCount();
            const bool keepCanvas = list.canvasKept() && haveItems && standInsBefore.empty() && lastWorldCount <= before.size() &&
                                    before.size() - lastWorldCount == list.size() - worldCount;
            for (size_t i = 0; i < (keepCanvas ? worldCount : list.size()); ++i) drawn.push_back(ItemFor(list[i], now));
            if (keepCanvas) drawn.insert(drawn.end(), before.begin() + static_cast<long>(lastWorldCount), before.end());
            lastWorldCount = worldCount;
        }
        bool full = whole;
        if (!full) {
            damage.Clear();
            damage.Compare(items[itemsCurrent], drawn);
            damage.HoldWhole(drawn);
            // Most of the screen changed: one pass over it is cheaper than many clipped ones.
            full = damage.area() * 2 > static_cast<int64_t>(w) * h;
        }
        itemsCurrent = 1 - itemsCurrent;
        haveItems = partialRedraw;
        lastDrawFull = full;
        presentRects.clear();

        SDL_RenderSetClipRect(renderer, nullptr);
        lastClip = {-1, -1, -1, -1};
        // The canvas area shows a dark ground where nothing is drawn; the bars their own colour.
        const SDL_Rect area = Snap(box.Area());
        const bool bars = area.x > 0 || area.y > 0 || area.w < w || area.h < h;
        if (full) {
            if (bars || !CoveredByFirst(area, now)) {
                if (bars) SDL_SetRenderDrawColor(renderer, Byte(margin.r), Byte(margin.g), Byte(margin.b), 255);
                else SDL_SetRenderDrawColor(renderer, 30, 34, 40, 255);
                SDL_RenderClear(renderer);
            }
            if (bars) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, 30, 34, 40, 255);
                SDL_RenderFillRect(renderer, &area);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
            for (const DrawCmd& c : list) DrawCommand(c, now);
            presentRects.push_back({0, 0, w, h});
            stats.pixelsDrawn = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
        } else {
            // Each region as the whole frame would draw it: the ground (every region lies
            // inside the canvas area), then every command that reaches into it, clipped to it.
            const bool ground = CoveredByFirst(area, now);
            stats.pixelsDrawn = 0;
            for (const PixelRect& r : damage.rects()) {
                const PixelRect region = Intersect(r, PixelRect{0, 0, w, h});
                if (region.empty()) continue;
                damageClip = Sdl(region);
                clipToDamage = true;
                if (!ground) {
                    SDL_RenderSetClipRect(renderer, &damageClip);
                    lastClip = damageClip;
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer, 30, 34, 40, 255);
                    SDL_RenderFillRect(renderer, &damageClip);
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                }
                for (size_t i = 0; i < list.size(); ++i) {
                    if (Overlaps(drawn[i].bounds, region)) DrawCommand(list[i], now);
                }
                clipToDamage = false;
                presentRects.push_back(damageClip);
                stats.pixelsDrawn += static_cast<uint64_t>(region.area());
            }
            ++stats.framesPartial;
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        lastClip = {-1, -1, -1, -1};

        if (now - lastEvict >= 1 || now < lastEvict) {
            lastEvict = now;
            // What a partial frame left standing is still on screen: its pictures stay cached.
            if (!full) {
                for (const DrawCmd& c : list) Touch(c, now);
            }
            labels.Evict(now, kCacheMaxAge);
            sprites.Evict(now, kCacheMaxAge);
            fonts.Evict(now, kCacheMaxAge);
            corners.Evict(now, kCacheMaxAge);
        }
        // Every frame, not every second: a window being dragged larger asks for new font and
        // corner sizes each frame, and every open font holds its file open.
        fonts.Trim(kMaxFonts, now);
        corners.Trim(kMaxCorners, now);
        if (incomplete) invalid = true;
        ++stats.framesDrawn;
        stats.labelsCached = labels.size();
        stats.spritesCached = sprites.size();
        stats.fontsOpen = fonts.size();
        stats.cornersCached = corners.size();
        return true;
    }
};

std::unique_ptr<Renderer> Renderer::Offscreen(int width, int height, const std::string& contentDir,
                                              std::string* error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        if (error) *error = std::string("cannot create an offscreen renderer: ") + SDL_GetError();
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<Renderer>(std::make_unique<Impl>(r, s, contentDir));
}

namespace {

bool SetClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> GetClipboard() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Renderer* renderer, const std::string& contentDir,
                                             const std::string& spriteCacheDir) {
    // A window means the video is up, which SDL's clipboard needs.
    Clipboard::setText = &SetClipboard;
    Clipboard::getText = &GetClipboard;
    auto impl = std::make_unique<Impl>(renderer, nullptr, contentDir);
    impl->progressive = true;
    impl->partialRedraw = impl->software;
    if (!spriteCacheDir.empty()) {
        const SDL_version* v = IMG_Linked_Version();
        impl->disk = std::make_unique<SpriteCache>(spriteCacheDir, v->major * 10000u + v->minor * 100u + v->patch);
    }
    return std::make_unique<Renderer>(std::move(impl));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() {
    // The video goes with the window.
    if (impl_ && impl_->progressive && Clipboard::setText == &SetClipboard) {
        Clipboard::setText = nullptr;
        Clipboard::getText = nullptr;
    }
}

bool Renderer::Draw(Scene& scene, double now, bool skipIfUnchanged) {
    return impl_->Draw(scene, now, skipIfUnchanged);
}

void Renderer::Invalidate() { impl_->invalid = true; }

void Renderer::SetPartialRedraw(bool on) {
    impl_->partialRedraw = on && impl_->software;
    impl_->invalid = true;
}

bool Renderer::drewInPart() const { return !impl_->lastDrawFull; }

void Renderer::Present() {
    Impl& i = *impl_;
    SDL_Window* window = SDL_RenderGetWindow(i.renderer);
    if (!window || i.lastDrawFull || !i.partialRedraw) {
        SDL_RenderPresent(i.renderer);
        return;
    }
    // The software renderer draws into the window's surface; only what was redrawn goes out.
    SDL_RenderFlush(i.renderer);
    if (!i.presentRects.empty() &&
        SDL_UpdateWindowSurfaceRects(window, i.presentRects.data(), static_cast<int>(i.presentRects.size())) != 0) {
        Log::Warnf("cannot show the redrawn regions: {}; showing the whole frame", SDL_GetError());
        SDL_RenderPresent(i.renderer);
    }
}

void Renderer::SetMarginColor(Color color) {
    impl_->margin = color;
    impl_->invalid = true;
}

bool Renderer::SavePng(const std::string& path, std::string* error) const {
    if (!impl_->surface) {
        if (error) *error = "only an offscreen renderer saves to a file";
        return false;
    }
    SDL_Surface* s = impl_->surface;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (IMG_SavePNG(s, path.c_str()) == 0) return true;
        if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    std::string why;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const bool ok = WritePng(path, s->pixels, s->w, s->h, s->pitch, &why);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (!ok && error) *error = "cannot write " + path + ": " + why;
    return ok;
}

Color Renderer::PixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 1};
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return Color::Rgba8(r, g, b, a);
}

bool Renderer::ReadPixels(std::vector<uint32_t>& out) const {
    SDL_Surface* s = impl_->surface;
    if (!s || s->format->BytesPerPixel != 4) return false;
    out.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * s->w, static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    return true;
}

const RenderStats& Renderer::stats() const { return impl_->stats; }

}  // namespace engine::sdl
