// The size a label takes when the renderer draws it: the same fonts and the same wrapped
// layout, without a window. For checks that a text fits its box, and for fitting fonts to
// boxes where the fonts are at hand.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine::sdl {

// The font files labels are drawn in.
const char* LabelFontPath(bool bold);

class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // Width and height in pixels of the texture the renderer makes for `text` at `px` pixels,
    // broken at `wrapPx` when above 0 and at newlines always; none without the fonts.
    std::optional<Vec2> Size(std::string_view text, int px, bool bold, int wrapPx = 0);

private:
    struct Impl;
    Impl* impl_;
};

// Makes FitFontSize measure with the label fonts, in canvas units, for the rest of the run.
void FitLabelsWithFonts();

}  // namespace engine::sdl
