// UiBuild: what every screen is built from: the honey palette, boxes, fills, pictures, labels,
// the one button factory and the scrolling list, so every page looks and lays out alike.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ui.h"
#include "game/screens/Layout.h"

namespace engine {
class Scene;
}

namespace game::ui {

// The honey palette.
namespace colors {
inline const engine::Color cream = engine::Color::Rgba8(255, 246, 222);
inline const engine::Color creamDeep = engine::Color::Rgba8(252, 233, 186);
inline const engine::Color card = engine::Color::Rgba8(255, 251, 240);
inline const engine::Color videoCard = engine::Color::Rgba8(255, 250, 235);
inline const engine::Color shadow = engine::Color::Rgba8(176, 112, 30, 70);
inline const engine::Color honey = engine::Color::Rgba8(246, 180, 44);
inline const engine::Color amber = engine::Color::Rgba8(232, 140, 20);
inline const engine::Color green = engine::Color::Rgba8(104, 178, 58);
inline const engine::Color greenDeep = engine::Color::Rgba8(46, 125, 50);
inline const engine::Color track = engine::Color::Rgba8(232, 210, 160);
inline const engine::Color ink = engine::Color::Rgba8(74, 42, 15);
inline const engine::Color inkSoft = engine::Color::Rgba8(128, 86, 44);
inline const engine::Color white = engine::Color::White();
inline const engine::Color clear{0, 0, 0, 0};
// The bars are opaque: a see-through full-width box costs a blend per pixel on every frame the
// software renderer draws, and over the farm it looked the same.
inline const engine::Color barBrown = engine::Color::Rgba8(92, 54, 22);
inline const engine::Color chip = engine::Color::Rgba8(118, 84, 52);  // a light cream wash over barBrown
inline const engine::Color menu = engine::Color::Rgba8(255, 236, 190);
inline const engine::Color dim = engine::Color::Rgba8(30, 16, 4, 150);
inline const engine::Color lockShade = engine::Color::Rgba8(62, 36, 16, 236);
inline const engine::Color videoLock = engine::Color::Rgba8(60, 36, 14, 215);
}  // namespace colors

// How many letters a UTF-8 text shows (its lead bytes), to pick the longest text a label must fit.
size_t Glyphs(const std::string& s);
// Keeps the longer of the two in `longest`: labels are sized once, for the longest text they show.
void KeepLonger(std::string& longest, std::string candidate);

// A child with a rect transform and nothing else.
engine::GameObject& Node(engine::GameObject& parent, std::string name);

// A child placed in `at`.
engine::GameObject& Box(engine::GameObject& parent, std::string name, const Area& at);

// A row of a vertical list: the layout gives it its width and place, it keeps its height.
engine::GameObject& ListRow(engine::GameObject& list, std::string name, float height);

engine::Image& Fill(engine::GameObject& o, engine::Color c, float radius = 0, bool catches = true);

// How a picture looks.
struct ImageLook {
    std::string sprite{};
    engine::Color color = colors::white;
    float radius = 0;
    bool catches = false;     // a tap target; otherwise taps go through to what lies under it
    bool keepAspect = true;   // the sprite in proportion
};
engine::Image& Picture(engine::GameObject& o, const ImageLook& look);
// A child in `at` showing a sprite in proportion that lets taps through.
engine::Image& Icon(engine::GameObject& parent, std::string name, std::string sprite, const Area& at);

// How a label looks.
struct TextLook {
    float size = 40;
    engine::Color color = colors::ink;
    engine::TextAlign align = engine::TextAlign::Center;
    bool bold = false;
    bool wrap = false;
    // Labels have a fixed box: a long text (a translation, a big number) gets a smaller font
    // instead of running into its neighbours.
    bool fit = false;
    // The text is an English term shown in the player's language; off for a text that is
    // already translated or made of values.
    bool term = true;
    // A rounded plate behind the text, on the same node.
    std::optional<engine::Color> plate{};
    float plateRadius = 0;
};
// Writes the label onto `o`.
engine::Text& Write(engine::GameObject& o, std::string text, const TextLook& look);
// A child in `at` holding the label.
engine::Text& Label(engine::GameObject& parent, std::string name, const Area& at, std::string text, const TextLook& look);

std::string Translate(engine::Scene& scene, const std::string& term);

// How a button looks. Every button of the game comes from MakeButton.
struct ButtonLook {
    std::optional<engine::Color> plate{};  // a rounded plate on the button; none for a bare button
    std::string sprite{};                  // the plate's picture
    float maxRadius = 44;                  // the plate's corners: half its height, at most this
    std::string label{};                   // a term, in white bold across the button
    float fontSize = 40;
    // The plate dims while the button cannot be pressed (by its own flag or a group above).
    bool dimWhenLocked = false;
};
engine::Button& MakeButton(engine::GameObject& o, const ButtonLook& look, std::function<void()> onClick = {});

// A horizontal bar in `at`: a rounded track with a rounded fill that the slider drives.
engine::Slider& Bar(engine::GameObject& parent, std::string name, const Area& at, engine::Color fill);

// Where a scroll view's list is spaced.
struct ListLook {
    float spacing = 20;
    float paddingTop = 0, paddingBottom = 0;
    bool catchesDrags = false;  // a clear fill, so drags between the rows scroll too
};
// A scroll view over `at` with a vertical list that grows with its rows; returns the list.
engine::GameObject& ScrollList(engine::GameObject& parent, std::string name, const Area& at, const ListLook& look);

}  // namespace game::ui
