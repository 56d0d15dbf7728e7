// Every shipped picture rasterises to the same pixels whatever the memory it is given held:
// SDL_image's rasteriser reads memory it never wrote on some strokes (dashes along curves), and
// such a picture draws stray lines that change from start to start.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/Ui.h"
#include "engine/sdl/Renderer.h"

#include <SDL2/SDL.h>

namespace {

using namespace engine;
using engine::sdl::Renderer;
namespace fs = std::filesystem;

// Fresh memory handed out by SDL (SDL_image allocates through it) holds this byte, as a heap
// that held other data would.
unsigned char gFill = 0;

void* FilledMalloc(size_t n) {
    void* p = std::malloc(n);
    if (p) std::memset(p, gFill, n);
    return p;
}
void* FilledCalloc(size_t n, size_t size) { return std::calloc(n, size); }
void* FilledRealloc(void* old, size_t n) {
    if (!old) return FilledMalloc(n);
    void* p = FilledMalloc(n);
    if (!p) return nullptr;
    std::memcpy(p, old, std::min(malloc_usable_size(old), n));
    std::free(old);
    return p;
}

// SDL's allocation functions, filling fresh memory, for the life of the object. The functions
// wrap the C library's, so memory allocated before or after is freed by either.
class FilledHeap {
public:
    FilledHeap() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions(FilledMalloc, FilledCalloc, FilledRealloc, std::free);
    }
    ~FilledHeap() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    FilledHeap(const FilledHeap&) = delete;
    FilledHeap& operator=(const FilledHeap&) = delete;

private:
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
};

// The picture's own size, from the width and height of its root element.
Vec2 NaturalSize(const fs::path& svg) {
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string s = text.str();
    static const std::regex size(R"re(<svg[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)")re");
    if (!std::regex_search(s, m, size)) return {100, 100};
    return {std::stof(m[1].str()), std::stof(m[2].str())};
}

// The pixels of each picture drawn alone at its own size, by a fresh renderer (so nothing is
// cached) while fresh memory holds `fill`.
std::map<std::string, std::vector<uint32_t>> DrawEach(const fs::path& content, const std::vector<std::string>& names,
                                                      unsigned char fill) {
    gFill = fill;
    FilledHeap heap;
    std::string error;
    auto renderer = Renderer::Offscreen(1080, 1920, content.string(), &error);
    EXPECT_TRUE(renderer) << error;
    std::map<std::string, std::vector<uint32_t>> drawn;
    if (!renderer) return drawn;
    for (const std::string& name : names) {
        Scene scene;
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& box = canvas.AddChild(name);
        box.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, NaturalSize(content / "sprites" / (name + ".svg")), {0, 0});
        box.AddComponent<Image>().sprite = name;
        scene.Begin();
        renderer->Draw(scene, 0);
        renderer->ReadPixels(drawn[name]);
    }
    return drawn;
}

TEST(SpriteRaster, ShippedPicturesDrawTheSameWhateverFreshMemoryHolds) {
    const fs::path content = fs::path(BEEFARM_TEST_DIR) / ".." / "content";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(content / "sprites")) {
        if (e.path().extension() == ".svg") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    const auto zeros = DrawEach(content, names, 0x00);
    for (unsigned char fill : {0xff, 0x5a}) {
        const auto other = DrawEach(content, names, fill);
        for (const std::string& name : names) {
            EXPECT_TRUE(zeros.at(name) == other.at(name)) << name << ".svg drew differently with fresh memory holding " << int(fill);
        }
    }
}

}  // namespace
