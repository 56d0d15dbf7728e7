// Writes 32-bit pixels as a PNG quickly: screenshots are for looking at and comparing, so the
// fastest deflate level is used (a few times faster than the library's default, files a little
// larger), on up to four bands of the picture at once.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// `pixels`: rows of `width` ARGB8888 words (as the renderer's surfaces hold them), `pitch` bytes apart.
bool WritePng(const std::string& path, const void* pixels, int width, int height, int pitch, std::string* error);

}  // namespace engine
