/*
 * Builds the nodes, pictures, labels, buttons, bars and lists that the screens are put together
 * from. The helpers stack on each other: a node gets a rect transform, then a place, then an image
 * or a text, and the larger pieces combine these. Size matters to the order of calls, since labels
 * and button plates read the rect of their object while they are being built, so it has to be
 * placed first. The returned references point to objects and components that belong to the tree
 * under the parent.
 */
#include "game/screens/UiBuild.h"

#include <algorithm>

#include "engine/Localization.h"
#include "engine/Scene.h"
#include "ui/InteractableTint.h"

namespace game::ui {

using namespace engine;


GameObject& Node(GameObject& parent, std::string name) {
    GameObject& o = parent.AddChild(std::move(name));
    o.AddComponent<RectTransform>();
    return o;
}

GameObject& Box(GameObject& parent, std::string name, const Area& at) {
    GameObject& o = Node(parent, std::move(name));
    Place(o, at);
    return o;
}

// The anchors span the parent's width, so a sizeDelta of 0 across means full width, while the
// height is taken as given. ScrollList builds its content the same way, starting at height 0.
GameObject& ListRow(GameObject& list, std::string name, float height) {
    GameObject& o = Node(list, std::move(name));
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

Image& Picture(GameObject& o, const ImageLook& look) {
    auto& img = Fill(o, look.color, look.radius, look.catches);
    img.sprite = look.sprite;
    img.preserveAspect = look.keepAspect;
    return img;
}

Image& Icon(GameObject& parent, std::string name, std::string sprite, const Area& at) {
    return Picture(Box(parent, std::move(name), at), {.sprite = std::move(sprite)});
}

// The plate is added before the text so that it lies behind it, and it lets taps through.
Text& Write(GameObject& o, std::string text, const TextLook& look) {
    if (look.plate) Fill(o, *look.plate, look.plateRadius, false);
    auto& t = o.AddComponent<Text>();
    t.fontSize = look.size;
    t.color = look.color;
    t.align = look.align;
    t.bold = look.bold;
    t.wrap = look.wrap;
    // The width is read once, here, so the object needs its final size before Write is called; a
    // later resize does not change fitWidth.
    if (look.fit && o.rect()) {
        t.fitWidth = o.rect()->Size().x;
        t.fitSize = look.size;
    }
    if (look.term && !text.empty()) {
        t.SetTerm(o.scene().platform().localization, std::move(text));
    } else {
        // The fitting has to measure the text before the next line moves it away. An empty text
        // also takes this branch, even when it is marked as a term.
        if (t.fitWidth > 0) t.fontSize = FitFontSize(text, t.fitWidth, t.fitSize, t.bold);
        t.text = std::move(text);
    }
    return t;
}

Text& Label(GameObject& parent, std::string name, const Area& at, std::string text, const TextLook& look) {
    return Write(Box(parent, std::move(name), at), std::move(text), look);
}

std::string Translate(Scene& scene, const std::string& term) {
    const Localization* loc = scene.platform().localization;
    // Without a localization the term itself is shown, in English.
    return loc ? loc->Translate(term) : term;
}

Button& MakeButton(GameObject& o, const ButtonLook& look, std::function<void()> onClick) {
    Image* plate = nullptr;
    if (look.plate) {
        // A plate 60 tall gets corners of 30; one 100 tall would get 50 and is held to the default
        // 44. The height comes from sizeDelta, so a button with a plate needs a fixed height, not
        // a stretched one.
        plate = &Fill(o, *look.plate, std::min(o.rect()->sizeDelta.y * 0.5f, look.maxRadius));
        plate->sprite = look.sprite;
    }
    auto& b = o.AddComponent<Button>();
    if (plate && look.dimWhenLocked) o.AddComponent<InteractableTint>(b, *plate, *look.plate);
    if (!look.label.empty()) {
        GameObject& l = Node(o, "Label");
        // Clear of the rounded ends.
        l.rect()->Stretch(12, 0, 12, 0);
        Write(l, look.label, {.size = look.fontSize, .color = colors::white, .bold = true, .fit = true});
    }
    // The button's own event: it goes with the button, and what it calls lives above it.
    if (onClick) b.Hold(b.onClick.Subscribe(&b, std::move(onClick)));
    return b;
}

Slider& Bar(GameObject& parent, std::string name, const Area& at, Color fill) {
    GameObject& o = Box(parent, std::move(name), at);
    Fill(o, colors::track, at.h / 2, false);
    GameObject& f = Node(o, "Fill");
    f.rect()->Stretch();
    // Half the height as radius gives round ends, the same as the track's: 20 for a bar 40 tall.
    // The fill starts empty and the slider drives it from there.
    auto& img = Fill(f, fill, at.h / 2, false);
    img.filled = true;
    img.fillMethod = FillMethod::Horizontal;
    img.fillAmount = 0;
    auto& s = o.AddComponent<Slider>();
    s.fill = &img;
    return s;
}

GameObject& ScrollList(GameObject& parent, std::string name, const Area& at, const ListLook& look) {
    GameObject& view = Node(parent, std::move(name));
    StretchOver(view, at);
    if (look.catchesDrags) Fill(view, colors::clear);
    auto& sv = view.AddComponent<ScrollView>();
    GameObject& content = ListRow(view, "Content", 0);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.spacing = look.spacing;
    layout.paddingTop = look.paddingTop;
    layout.paddingBottom = look.paddingBottom;
    content.AddComponent<ContentSizeFitter>();
    sv.content = content.rect();
    // Rows belong in the content, so that is what callers get; the view that clips and scrolls it
    // is its parent.
    return content;
}

size_t Glyphs(const std::string& s) {
    // Continuation bytes have the form 10xxxxxx and are skipped. An é is stored as C3 A9: C3
    // counts, A9 does not, so it makes one letter.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

void KeepLonger(std::string& longest, std::string candidate) {
    // On a tie the text already held stays.
    if (Glyphs(candidate) > Glyphs(longest)) longest = std::move(candidate);
}

}  // namespace game::ui
