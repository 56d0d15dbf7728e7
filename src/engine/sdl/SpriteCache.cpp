/*
 * Keeps rasterised pictures in files and hands them back only when the header and the pixels agree
 * with the request. The SVG's hash and the size give the file name, so Load and Store meet at the
 * same path without an index. Store writes under a temporary name and renames the file into place;
 * Load reads it back, checks it and deletes it when it does not fit. An empty folder turns both
 * off, and the first failed write turns off later writes but not reads.
 */
#include "engine/sdl/SpriteCache.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

constexpr char kMagic[8] = {'B', 'F', 'S', 'P', 'R', 'I', 'T', '1'};

struct Header {
    char magic[8];
    uint64_t svgHash;
    uint64_t svgSize;
    uint32_t w, h;
    uint32_t rasteriser;
    uint32_t reserved;
    uint64_t pixelSum;
};
// The struct goes to disk as raw bytes, so it may hold no padding: 8 + 8 + 8 + 4 * 4 + 8 = 48.
static_assert(sizeof(Header) == 48);

// FNV-1a over bytes: the key, and over the pixels the check (a torn or flipped file fails it).
uint64_t Hash(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Eight bytes a step keeps a full-screen picture's check to a millisecond or two.
    size_t i = 0;
    // A 20-byte input takes two of these steps, then four single bytes below. The copy through
    // memcpy allows input at any alignment.
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

}  // namespace

// The subfolder is added only to a folder that was given; otherwise an empty `dir` would turn into
// the relative path "sprites" and switch the cache on.
SpriteCache::SpriteCache(std::filesystem::path dir, uint32_t rasteriser)
    : dir_(dir.empty() ? dir : dir / "sprites"), rasteriser_(rasteriser) {}

std::filesystem::path SpriteCache::DefaultDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "beefarm";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "beefarm";
    return {};
}

std::filesystem::path SpriteCache::PathFor(std::string_view svg, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.argb", static_cast<unsigned long long>(Hash(svg.data(), svg.size())), w, h);
    return dir_ / name;
}

bool SpriteCache::Load(std::string_view svg, int w, int h, std::vector<uint32_t>& pixels) {
    if (!enabled() || w <= 0 || h <= 0) return false;
    const std::filesystem::path path = PathFor(svg, w, h);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    Header head{};
    // Sized and filled before the checks, so after a false return the caller's vector can hold
    // pixels that must not be used.
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    const bool read = static_cast<bool>(in.read(reinterpret_cast<char*>(&head), sizeof head)) &&
                      static_cast<bool>(in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(bytes)));
    // A file that is too long is refused as well: the pixels must end exactly where the file does.
    const bool atEnd = read && in.peek() == std::char_traits<char>::eof();
    const bool valid = atEnd && std::memcmp(head.magic, kMagic, sizeof kMagic) == 0 &&
                       head.svgHash == Hash(svg.data(), svg.size()) && head.svgSize == svg.size() &&
                       head.w == static_cast<uint32_t>(w) && head.h == static_cast<uint32_t>(h) &&
                       head.rasteriser == rasteriser_ && head.pixelSum == Hash(pixels.data(), bytes);
    if (valid) {
        ++loaded_;
        return true;
    }
    // Closed before the removal, since some systems refuse to delete an open file.
    in.close();
    ++rejected_;
    Log::Warnf("sprite cache file {} is damaged or stale; rasterising again", path.string());
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
}

void SpriteCache::Store(std::string_view svg, int w, int h, const void* pixels, int pitch) {
    if (!enabled() || writeFailed_ || w <= 0 || h <= 0) return;
    const std::filesystem::path path = PathFor(svg, w, h);
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const size_t row = static_cast<size_t>(w) * 4;
    std::string body(row * static_cast<size_t>(h), '\0');
    // Drops the padding at the row ends: with w = 3 and pitch = 16, 12 of every 16 bytes are kept.
    for (int y = 0; y < h; ++y) std::memcpy(body.data() + row * y, static_cast<const char*>(pixels) + static_cast<size_t>(pitch) * y, row);
    Header head{};
    std::memcpy(head.magic, kMagic, sizeof kMagic);
    head.svgHash = Hash(svg.data(), svg.size());
    head.svgSize = svg.size();
    head.w = static_cast<uint32_t>(w);
    head.h = static_cast<uint32_t>(h);
    head.rasteriser = rasteriser_;
    head.pixelSum = Hash(body.data(), body.size());
    // Written beside and renamed over, so another start never reads half a file; not synced:
    // a file lost to a crash is only rasterised again.
    const std::filesystem::path tmp = path.string() + "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&head), sizeof head);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        // One test covers the open, both writes and the flush, because a failed stream stays
        // failed.
        if (!out.flush()) {
            writeFailed_ = true;
            Log::Warnf("cannot write the sprite cache in {}; sprites are rasterised at every start", dir_.string());
            out.close();
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        writeFailed_ = true;
        Log::Warnf("cannot write the sprite cache in {}: {}", dir_.string(), ec.message());
        std::filesystem::remove(tmp, ec);
    }
}

}  // namespace engine::sdl
