// Screenshots written as PNG read back pixel for pixel, whatever the size: the picture is
// compressed in bands side by side, joined into one stream.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/PngWriter.h"

TEST(PngWriter, WhatItWritesReadsBackExactly) {
    struct Size {
        int w, h, padding;  // padding: extra words at the end of each row
    };
    const Size sizes[] = {{1, 1, 0}, {5, 3, 2}, {7, 13, 0}, {64, 9, 1}, {1080, 1920, 0}};
    const auto path = std::filesystem::temp_directory_path() / "beefarm_pngwriter_test.png";
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const int pitchWords = s.w + s.padding;
        std::vector<uint32_t> pixels(static_cast<size_t>(pitchWords) * s.h);
        uint32_t state = 12345;
        for (int y = 0; y < s.h; ++y) {
            for (int x = 0; x < s.w; ++x) {
                // Flat runs with noise in between, as screens have: both compress differently.
                state = state * 1664525u + 1013904223u;
                pixels[static_cast<size_t>(y) * pitchWords + x] = (x / 16 + y / 32) % 3 == 0 ? 0xFF86C159u : state;
            }
        }
        std::string error;
        ASSERT_TRUE(engine::WritePng(path.string(), pixels.data(), s.w, s.h, pitchWords * 4, &error)) << error;
        SDL_Surface* read = IMG_Load(path.string().c_str());
        ASSERT_NE(read, nullptr) << IMG_GetError();
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(read);
        ASSERT_NE(argb, nullptr);
        ASSERT_EQ(argb->w, s.w);
        ASSERT_EQ(argb->h, s.h);
        int wrong = 0;
        for (int y = 0; y < s.h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < s.w; ++x) wrong += row[x] != pixels[static_cast<size_t>(y) * pitchWords + x];
        }
        SDL_FreeSurface(argb);
        EXPECT_EQ(wrong, 0);
    }
    std::filesystem::remove(path);
}
