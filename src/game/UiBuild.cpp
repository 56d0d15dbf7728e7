/*
 * Builds UI objects in layers: Node adds a child with a RectTransform, Box and Row position it,
 * and Fill, Picture and Write attach what it shows. Each helper returns a reference to what it
 * added, so callers can go on adjusting it. Text goes in as given, after translation, or at a size
 * fitted to the box, which therefore needs its size before WriteFitted runs.
 */
#include "game/UiBuild.h"

#include <algorithm>

#include "engine/Localization.h"
#include "engine/Scene.h"

namespace game::ui {

using namespace engine;

namespace {

// About 0.6 em per character in the bold face.
float FitFont(const std::string& text, float width, float size, bool bold) {
    size_t glyphs = 0;
    for (unsigned char ch : text) glyphs += (ch & 0xC0) != 0x80;  // UTF-8 lead bytes only
    const float em = bold ? 0.62f : 0.56f;
    if (glyphs == 0) return size;
    // For 20 bold glyphs in a width of 310, 310 / (20 * 0.62) gives 25, so a size of 30 drops to
    // 25. The floor is 24, or the requested size if smaller, which keeps the lower bound from
    // passing the upper one as std::clamp requires.
    return std::clamp(width / (static_cast<float>(glyphs) * em), std::min(size, 24.f), size);
}

}  // namespace

GameObject& Node(GameObject& parent, std::string name) {
    GameObject& o = parent.AddChild(std::move(name));
    o.AddComponent<RectTransform>();
    return o;
}

GameObject& Box(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size) {
    GameObject& o = Node(parent, std::move(name));
    o.rect()->Place({0, 0}, topLeft, size, {0, 0});
    return o;
}

GameObject& Row(GameObject& list, std::string name, float height) {
    GameObject& o = Node(list, std::move(name));
    // Anchors from 0 to 1 in x with a zero width delta span the parent's full width, which
    // ScrollList's content relies on.
    o.rect()->anchorMin = {0, 0};
    o.rect()->anchorMax = {1, 0};
    o.rect()->pivot = {0.5f, 0};
    o.rect()->sizeDelta = {0, height};
    return o;
}

Image& Fill(GameObject& o, Color c, float radius, bool catches) {
    auto& img = o.AddComponent<Image>();
    img.color = c;
    img.cornerRadius = radius;
    img.raycastTarget = catches;
    return img;
}

Image& Picture(GameObject& o, std::string sprite) {
    auto& img = Fill(o, colors::white, 0, false);
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    return img;
}

Image& Icon(GameObject& parent, std::string name, std::string sprite, Vec2 topLeft, float size) {
    return Picture(Box(parent, std::move(name), topLeft, {size, size}), std::move(sprite));
}

Text& Write(GameObject& o, std::string text, float size, Color c, TextAlign align, bool bold) {
    auto& t = o.AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = c;
    t.align = align;
    t.bold = bold;
    return t;
}

Text& WriteTerm(GameObject& o, std::string term, float size, Color c, TextAlign align, bool bold) {
    std::string text = term.empty() ? std::move(term) : Translate(o.scene(), term);
    return Write(o, std::move(text), size, c, align, bold);
}

Text& WriteFitted(GameObject& o, std::string text, float size, Color c, TextAlign align, bool bold) {
    // Measured before the text is moved away; without a rect the requested size stands.
    const float fitted = o.rect() ? FitFont(text, o.rect()->Size().x, size, bold) : size;
    return Write(o, std::move(text), fitted, c, align, bold);
}

Text& ButtonLabel(GameObject& button, std::string text, float fontSize) {
    GameObject& l = Node(button, "Label");
    l.rect()->Stretch(12, 0, 12, 0);
    return Write(l, std::move(text), fontSize, colors::white, TextAlign::Center, true);
}

std::string Translate(Scene& scene, const std::string& term) {
    const Localization* loc = scene.platform().localization;
    // Without a localization the term itself is shown.
    return loc ? loc->Translate(term) : term;
}

GameObject& ScrollList(GameObject& parent, std::string name, const ScrollLook& look) {
    GameObject& view = Node(parent, std::move(name));
    view.rect()->Stretch(look.left, look.top, look.right, look.bottom);
    if (look.catchesDrags) Fill(view, colors::clear);
    auto& sv = view.AddComponent<ScrollView>();
    // Starts at height 0; the fitter added below sizes it to its rows.
    GameObject& content = Row(view, "Content", 0);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = look.spacing;
    layout.paddingTop = look.paddingTop;
    layout.paddingBottom = look.paddingBottom;
    content.AddComponent<ContentSizeFitter>();
    sv.content = content.rect();
    // Callers add rows to the content, not to the view that scrolls it.
    return content;
}

}  // namespace game::ui
