// UiBuild: the small helpers the screens are built from (boxes, fills, texts, pictures, lists)
// and the honey palette they share, so every page looks and lays out alike.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ui.h"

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

// A child with a rect transform and nothing else.
engine::GameObject& Node(engine::GameObject& parent, std::string name);

// A fixed box by its top-left corner inside the parent.
engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Vec2 topLeft, engine::Vec2 size);

// A row of a vertical list: the layout gives it its width and place, it keeps its height.
engine::GameObject& Row(engine::GameObject& list, std::string name, float height);

engine::Image& Fill(engine::GameObject& o, engine::Color c, float radius = 0, bool catches = true);

// A sprite kept in proportion that lets taps through to what lies under it.
engine::Image& Picture(engine::GameObject& o, std::string sprite);
engine::Image& Icon(engine::GameObject& parent, std::string name, std::string sprite, engine::Vec2 topLeft, float size);

// A text exactly as given.
engine::Text& Write(engine::GameObject& o, std::string text, float size, engine::Color c = colors::ink,
                    engine::TextAlign align = engine::TextAlign::Center, bool bold = false);

// A fixed English text shown in the player's language; the English text is the term, so a text
// without a translation shows as written.
engine::Text& WriteTerm(engine::GameObject& o, std::string term, float size, engine::Color c = colors::ink,
                        engine::TextAlign align = engine::TextAlign::Center, bool bold = false);

// Labels have a fixed size and no shrinking; a long translation gets a smaller font instead of
// running into its neighbours.
engine::Text& WriteFitted(engine::GameObject& o, std::string text, float size, engine::Color c, engine::TextAlign align, bool bold = false);

// The white bold label across a button, clear of its rounded ends.
engine::Text& ButtonLabel(engine::GameObject& button, std::string text, float fontSize);

std::string Translate(engine::Scene& scene, const std::string& term);

// Where a scroll view sits inside its parent and how its list is spaced.
struct ScrollLook {
    float left = 0, top = 0, right = 0, bottom = 0;
    float spacing = 20;
    float paddingTop = 0, paddingBottom = 0;
    bool catchesDrags = false;  // a clear fill, so drags between the rows scroll too
};

// A scroll view with a vertical list that grows with its rows; returns the list.
engine::GameObject& ScrollList(engine::GameObject& parent, std::string name, const ScrollLook& look);

}  // namespace game::ui
