// The web build's SVG rasteriser (SDL_image's, built by scripts/web.sh) on the empty bee stock's
// dashed, round-capped arch: nothing may be drawn away from the arch, whatever the memory it is
// given held before. Its last dash was once stroked from such leftovers, which drew stray lines
// across the farm. Every allocation here comes filled with large numbers, as reused memory may.
// Exits 1 and says where when something is drawn away from the arch.
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char kArch[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='180' height='200' viewBox='0 0 180 200'>"
    "<path d='M50 146 C50 98 66 70 90 70 C114 70 130 98 130 146' fill='none' stroke='#a1887f'"
    " stroke-width='4' stroke-dasharray='10 8' stroke-linecap='round'/></svg>";

// Each block carries its size in front, so a grown block's new part can be filled too.
typedef struct { size_t size; size_t pad; } Header;

static void Fill(unsigned char* p, size_t n) {
    const float junk = 3.0e4f;
    for (size_t i = 0; i + sizeof junk <= n; i += sizeof junk) memcpy(p + i, &junk, sizeof junk);
}

static void* JunkMalloc(size_t n) {
    Header* h = malloc(sizeof(Header) + n);
    if (!h) return NULL;
    h->size = n;
    Fill((unsigned char*)(h + 1), n);
    return h + 1;
}

static void* JunkCalloc(size_t count, size_t n) {
    void* p = JunkMalloc(count * n);
    if (p) memset(p, 0, count * n);
    return p;
}

static void JunkFree(void* p) {
    if (p) free((Header*)p - 1);
}

static void* JunkRealloc(void* p, size_t n) {
    if (!p) return JunkMalloc(n);
    Header* h = (Header*)p - 1;
    const size_t old = h->size;
    h = realloc(h, sizeof(Header) + n);
    if (!h) return NULL;
    if (n > old) Fill((unsigned char*)(h + 1) + old, n - old);
    h->size = n;
    return h + 1;
}

int main(void) {
    if (SDL_SetMemoryFunctions(JunkMalloc, JunkCalloc, JunkRealloc, JunkFree) != 0) return 2;
    int failures = 0;
    for (int scale = 1; scale <= 3; ++scale) {
        SDL_RWops* rw = SDL_RWFromConstMem(kArch, (int)sizeof kArch - 1);
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 180 * scale, 200 * scale);
        SDL_RWclose(rw);
        if (!s) {
            printf("scale %d: not rasterised: %s\n", scale, SDL_GetError());
            return 2;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return 2;
        int stray = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < rgba->h; ++y) {
            const Uint8* row = (const Uint8*)rgba->pixels + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                // Away from the arch: above its top (y 70, less half the stroke and a margin)
                // and beside its legs (x 50 and 130).
                const float u = (float)x / scale, v = (float)y / scale;
                const int away = v < 64 || (v < 150 && (u < 44 || u > 136));
                if (away && row[x * 4 + 3] > 0 && stray++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
        if (stray) {
            printf("scale %d: %d pixels drawn away from the arch, the first at %d,%d\n", scale, stray, firstX, firstY);
            ++failures;
        }
        SDL_FreeSurface(rgba);
    }
    if (!failures) printf("the dashed arch is drawn where it is, and nowhere else\n");
    return failures ? 1 : 0;
}
