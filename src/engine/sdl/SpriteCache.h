// Rasterised sprites kept on disk between starts, so a second start rasterises nothing: one file
// a picture and size, named by a hash of the SVG's bytes and the size, holding a header (what it
// was made from and a checksum of the pixels) and the pixels as 32-bit ARGB. A file that does
// not match what is asked for, in any field, or whose pixels fail the checksum, is stale or
// damaged: it is removed and the picture rasterised again. Nothing here touches SDL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine::sdl {

class SpriteCache {
public:
    // `dir` empty: nothing is read or written. `rasteriser` names what made the pixels (the
    // image library's version): pixels made by another are stale.
    SpriteCache(std::filesystem::path dir, uint32_t rasteriser);

    // The user's cache folder for the game: ${XDG_CACHE_HOME:-~/.cache}/beefarm, empty when
    // neither is set.
    static std::filesystem::path DefaultDir();

    bool enabled() const { return !dir_.empty(); }
    // The pixels of `svg` at `w` x `h` into `pixels` (w * h of them, rows packed), or false.
    bool Load(std::string_view svg, int w, int h, std::vector<uint32_t>& pixels);
    // Writes them (rows `pitch` bytes apart) beside the others; a failure is logged once and
    // only costs the next start its time.
    void Store(std::string_view svg, int w, int h, const void* pixels, int pitch);

    std::filesystem::path PathFor(std::string_view svg, int w, int h) const;

    uint64_t loaded() const { return loaded_; }
    uint64_t rejected() const { return rejected_; }  // damaged or stale files removed

private:
    std::filesystem::path dir_;
    uint32_t rasteriser_;
    bool writeFailed_ = false;
    uint64_t loaded_ = 0, rejected_ = 0;
};

}  // namespace engine::sdl
