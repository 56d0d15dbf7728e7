#include "engine/sdl/TextMeasure.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Ui.h"

namespace engine::sdl {

const char* LabelFontPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

struct TextMeasure::Impl {
    bool ttf = false;
    bool failed[2] = {false, false};
    std::map<std::pair<bool, int>, TTF_Font*> fonts;

    TTF_Font* Font(bool bold, int px) {
        if (!ttf || failed[bold]) return nullptr;
        auto [it, fresh] = fonts.try_emplace({bold, px}, nullptr);
        if (fresh) {
            it->second = TTF_OpenFont(LabelFontPath(bold), px);
            if (!it->second) {
                failed[bold] = true;
                fonts.erase(it);
                Log::Errorf("font {} cannot be opened: {}; texts are not measured", LabelFontPath(bold), TTF_GetError());
                return nullptr;
            }
        }
        return it->second;
    }
};

TextMeasure::TextMeasure() : impl_(new Impl) {
    impl_->ttf = TTF_Init() == 0;  // counted: the renderer's own start and quit are unaffected
    if (!impl_->ttf) Log::Errorf("SDL_ttf failed to start: {}; texts are not measured", TTF_GetError());
}

TextMeasure::~TextMeasure() {
    for (auto& [key, f] : impl_->fonts) TTF_CloseFont(f);
    if (impl_->ttf) TTF_Quit();
    delete impl_;
}

std::optional<Vec2> TextMeasure::Size(std::string_view text, int px, bool bold, int wrapPx) {
    TTF_Font* font = impl_->Font(bold, std::max(1, px));
    if (!font) return std::nullopt;
    if (text.empty()) return Vec2{0, 0};
    // The renderer's own call, so that breaks and widths are what it draws.
    const std::string s(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, wrapPx)));
    if (!surface) return std::nullopt;
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

void FitLabelsWithFonts() {
    static TextMeasure measure;  // outlives every scene: the fonts stay open to the end
    SetTextWidthMeasure([](std::string_view text, float size, bool bold) {
        // On the full canvas a canvas unit is a pixel; without the fonts, the estimate.
        const auto s = measure.Size(text, static_cast<int>(std::lround(size)), bold);
        return s ? s->x : -1.f;
    });
}

}  // namespace engine::sdl
