/*
 * Turns key names into chords, puts the buttons under a scope in an order that a focus frame can
 * walk, and lets a key press and release a button. Order collects and sorts the reachable buttons,
 * Move picks one from that list and the current focus, and Show draws the frame and scrolls to it.
 * Press sends an event to the listeners, which may call HoldButton to tie a button to the key;
 * Release of that key then finishes the press. Focus, frame and held buttons are kept as
 * generation-checked references, because handlers can destroy the objects between calls.
 */
#include "engine/Keyboard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

struct NamedKey {
    std::string_view name;
    Key key;
};

// SDL's names of the keys the game uses; the keypad's keys do what the main ones do.
constexpr NamedKey kNames[] = {
    {"Space", Key::Space},         {"Return", Key::Enter},        {"Enter", Key::Enter},
    {"Keypad Enter", Key::Enter},  {"Escape", Key::Escape},       {"Tab", Key::Tab},
    {"Up", Key::Up},               {"Down", Key::Down},           {"Left", Key::Left},
    {"Right", Key::Right},         {"PageUp", Key::PageUp},       {"PageDown", Key::PageDown},
    {"Home", Key::Home},           {"End", Key::End},             {"0", Key::Digit0},
    {"1", Key::Digit1},            {"2", Key::Digit2},            {"3", Key::Digit3},
    {"4", Key::Digit4},            {"5", Key::Digit5},            {"6", Key::Digit6},
    {"7", Key::Digit7},            {"8", Key::Digit8},            {"9", Key::Digit9},
    {"Keypad 0", Key::Digit0},     {"Keypad 1", Key::Digit1},     {"Keypad 2", Key::Digit2},
    {"Keypad 3", Key::Digit3},     {"Keypad 4", Key::Digit4},     {"Keypad 5", Key::Digit5},
    {"Keypad 6", Key::Digit6},     {"Keypad 7", Key::Digit7},     {"Keypad 8", Key::Digit8},
    {"Keypad 9", Key::Digit9},     {"M", Key::M},
};

// Walks a canvas subtree as the pointer's hit-testing does: inactive objects and groups that let
// taps through hide everything under them.
void Collect(GameObject& o, std::vector<Button*>& out) {
    // Testing activeSelf is enough here: Order has checked the scope's ancestors, and the walk
    // never goes below an inactive object.
    if (!o.activeSelf()) return;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return;
    // The rect is required because Order dereferences it for each collected button.
    if (auto* b = o.GetComponent<Button>(); b && b->enabled() && o.rect()) out.push_back(b);
    for (size_t i = 0; i < o.childCount(); ++i) Collect(o.child(i), out);
}

// An object counts as being under itself, so a button on the scope object passes.
bool Under(const GameObject& o, const GameObject& scope) {
    for (const GameObject* at = &o; at; at = at->parent()) {
        if (at == &scope) return true;
    }
    return false;
}

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The scroll view a button lies in, if any.
const ScrollView* ListOf(const Button& b) {
    // The search starts at the parent and passes over disabled scroll views, so the nearest
    // enabled one wins.
    for (const GameObject* at = b.gameObject().parent(); at; at = at->parent()) {
        if (auto* v = at->GetComponent<ScrollView>(); v && v->enabled()) return v;
    }
    return nullptr;
}

}  // namespace

std::optional<KeyChord> ParseKeyChord(std::string_view name) {
    KeyChord chord;
    constexpr std::string_view kShift = "Shift+";
    // The strict size test leaves a bare "Shift+" unstripped; it then matches no name and gives
    // nullopt.
    if (name.size() > kShift.size() && SameName(name.substr(0, kShift.size()), kShift)) {
        chord.shift = true;
        name.remove_prefix(kShift.size());
    }
    for (const NamedKey& n : kNames) {
        if (SameName(n.name, name)) {
            chord.key = n.key;
            return chord;
        }
    }
    return std::nullopt;
}

int DigitOf(Key key) {
    // Relies on Digit0 to Digit9 standing together and in order in the enum: Digit7 lies 7 after
    // Digit0, which gives 7.
    if (key < Key::Digit0 || key > Key::Digit9) return -1;
    return static_cast<int>(key) - static_cast<int>(Key::Digit0);
}

// --- focus ring ---

std::vector<Button*> FocusRing::Order(GameObject& scope) {
    std::vector<Button*> buttons;
    if (!scope.activeInHierarchy()) return buttons;
    Collect(scope, buttons);
    UiLayout::Apply(scope.scene());
    TransformFreeze freeze(scope.scene());
    struct Item {
        Button* button;
        Rect rect;
        size_t index;  // tree order breaks ties, so the order is the same on every machine
    };
    std::vector<Item> items;
    items.reserve(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) items.push_back({buttons[i], buttons[i]->gameObject().rect()->CanvasRect(), i});
    // std::sort is not stable, so equal positions need the index to keep a fixed order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.rect.y != b.rect.y) return a.rect.y < b.rect.y;
        return a.index < b.index;
    });
    // Rows: a button whose middle lies beside the first button of the row joins it.
    std::vector<Button*> out;
    out.reserve(items.size());
    for (size_t start = 0; start < items.size();) {
        // Suppose the first button has y 100 and height 60. One at y 120 with height 50 has its
        // middle at 145, above 160, and joins the row; one at y 140 has its middle at 165 and
        // starts the next. The reference is only good until the sort below, which may move another
        // item into that slot.
        const Rect& first = items[start].rect;
        size_t end = start + 1;
        while (end < items.size() && Centre(items[end].rect).y < first.y + first.h) ++end;
        std::sort(items.begin() + static_cast<long>(start), items.begin() + static_cast<long>(end), [](const Item& a, const Item& b) {
            if (a.rect.x != b.rect.x) return a.rect.x < b.rect.x;
            return a.index < b.index;
        });
        for (size_t i = start; i < end; ++i) out.push_back(items[i].button);
        start = end;
    }
    return out;
}

Button* FocusRing::Focused(GameObject& scope) const {
    Button* b = focused_.Get();
    // The focus can go stale between key presses, so it is checked again here, not when the button
    // changes. Under also guarantees that the parent walk below reaches the scope.
    if (!b || !b->enabled() || !b->gameObject().activeInHierarchy() || !Under(b->gameObject(), scope)) return nullptr;
    for (GameObject* at = &b->gameObject(); at && at != &scope; at = at->parent()) {
        if (auto* g = at->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return nullptr;
    }
    return b;
}

Button* FocusRing::Move(GameObject& scope, FocusMove move) {
    const std::vector<Button*> order = Order(scope);
    if (order.empty()) return nullptr;
    Button* current = Focused(scope);
    const bool backwards = move == FocusMove::Previous || move == FocusMove::Up || move == FocusMove::Left;
    Button* next = nullptr;
    if (!current) {
        next = backwards ? order.back() : order.front();
    } else if (move == FocusMove::Next || move == FocusMove::Previous) {
        const auto at = std::find(order.begin(), order.end(), current) - order.begin();
        const auto n = static_cast<long>(order.size());
        // Adding n - 1 steps back without going negative: with 3 buttons, back from index 0 is (0
        // + 2) % 3 = 2, the last one.
        next = order[static_cast<size_t>((at + (backwards ? n - 1 : 1)) % n)];
    } else {
        // The nearest button on that side, a sideways step counting twice a straight one; within
        // the current button's list first, so a step up a scrolled list is not caught by a
        // button fixed above it. None there keeps the focus where it is.
        TransformFreeze freeze(scope.scene());
        const Vec2 from = Centre(current->gameObject().rect()->CanvasRect());
        const ScrollView* list = ListOf(*current);
        // The first pass takes only buttons with the same list as the current one; with no list,
        // that means buttons outside all lists. The second pass runs only if the first found
        // nothing, and considers every button.
        for (int pass = 0; pass < 2 && !next; ++pass) {
            float best = 0;
            for (Button* b : order) {
                if (b == current || (pass == 0 && ListOf(*b) != list)) continue;
                const Vec2 d = Centre(b->gameObject().rect()->CanvasRect()) - from;
                float along = 0, across = 0;
                switch (move) {
                    case FocusMove::Up: along = -d.y, across = d.x; break;
                    case FocusMove::Down: along = d.y, across = d.x; break;
                    case FocusMove::Left: along = -d.x, across = d.y; break;
                    default: along = d.x, across = d.y; break;
                }
                // Canvas y grows downwards, so along is positive on the wanted side. Less than one
                // unit does not count, which leaves out buttons level with the current one.
                if (along < 1) continue;
                // A button 100 ahead and 30 to the side scores 160, so one 150 straight ahead wins
                // with 150. On a tie the earlier button in reading order stays.
                const float score = along + 2 * std::abs(across);
                if (!next || score < best) {
                    next = b;
                    best = score;
                }
            }
        }
        // Show still runs in this case, so a focused button that was scrolled out of sight comes
        // back into view.
        if (!next) next = current;
    }
    Show(*next);
    return next;
}

void FocusRing::Show(Button& b) {
    GameObject& target = b.gameObject();
    GameObject* frame = frame_.Get();
    // The frame is rebuilt only when it is gone or hangs on another button. A change to color,
    // margin or thickness therefore shows only once the focus moves to another button or the ring
    // is cleared.
    if (!frame || frame->parent() != &target) {
        if (frame) target.scene().DestroyImmediate(*frame);
        frame = &target.AddChild("FocusRing");
        auto& r = frame->AddComponent<RectTransform>();
        r.Stretch(-margin, -margin, -margin, -margin);
        // Four bars, so the frame keeps its thickness whatever the button's size.
        struct Bar {
            const char* name;
            Vec2 anchorMin, anchorMax, pivot, size;
        };
        const Bar bars[] = {
            {"Top", {0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}},
            {"Bottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}},
            {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}},
            {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}},
        };
        for (const Bar& bar : bars) {
            GameObject& o = frame->AddChild(bar.name);
            auto& br = o.AddComponent<RectTransform>();
            br.anchorMin = bar.anchorMin;
            br.anchorMax = bar.anchorMax;
            br.pivot = bar.pivot;
            br.sizeDelta = bar.size;
            auto& img = o.AddComponent<Image>();
            img.color = color;
            img.raycastTarget = false;
        }
        frame_ = frame->handle();
    }
    focused_ = &b;

    // Into view: the scroll view the button lies in moves just enough to show it whole.
    for (GameObject* at = target.parent(); at; at = at->parent()) {
        auto* view = at->GetComponent<ScrollView>();
        if (!view || !view->enabled()) continue;
        // The layout is applied before the rects are read, so the distances come from current
        // positions.
        UiLayout::Apply(target.scene());
        TransformFreeze freeze(target.scene());
        const Rect shown = at->rect()->CanvasRect();
        const Rect r = target.rect()->CanvasRect();
        const float pad = margin + thickness;
        float dy = 0;
        // With the default sizes pad is 18. In a view from 0 to 600, a button at y 580 with height
        // 50 needs min(562, 48) = 48. For a button taller than the view the smaller value is the
        // one that aligns its top, so its start stays visible.
        if (r.y - pad < shown.y) dy = r.y - pad - shown.y;
        else if (r.y + r.h + pad > shown.y + shown.h) dy = std::min(r.y - pad - shown.y, r.y + r.h + pad - shown.y - shown.h);
        if (dy != 0) view->ScrollBy(dy);
        // Only the nearest enabled scroll view is moved, not one that encloses it.
        break;
    }
}

void FocusRing::Clear() {
    // The frame is a child of the button, so it may already have gone with it; the handle then
    // gives null.
    if (GameObject* f = frame_.Get()) f->scene().DestroyImmediate(*f);
    frame_ = ObjectHandle();
    focused_ = Ref<Button>();
}

// --- keyboard ---

GameObject* KeyboardInput::Press(KeyChord chord) {
    if (!scene_ || chord.key == Key::None) return nullptr;
    // Listeners write to this local event through the reference, which is how target gets back to
    // the caller.
    KeyEvent e{chord, true};
    scene_->Dispatch("a key press", [this, &e] { onKey.Raise(e); });
    return e.target;
}

GameObject* KeyboardInput::Release(KeyChord chord) {
    if (!scene_ || chord.key == Key::None) return nullptr;
    GameObject* clicked = nullptr;
    for (size_t i = 0; i < held_.size(); ++i) {
        // Only the key is compared, not shift, so letting go of shift first does not leave the
        // button held.
        if (held_[i].first != chord.key) continue;
        Button* b = held_[i].second.Get();
        // Removed before any handler runs, so a handler that changes the held list cannot upset
        // this loop.
        held_.erase(held_.begin() + static_cast<long>(i));
        // A button destroyed while held gets no events, but the listeners below still hear of the
        // key release.
        if (!b) break;
        ObjectHandle h = b->gameObject().handle();
        scene_->Dispatch("a key release on " + b->gameObject().Path(), [b] { b->onRelease.Raise(); });
        // The release may have destroyed or dimmed the button.
        if (!h.Alive() || !b->IsInteractable() || !b->gameObject().activeInHierarchy()) break;
        scene_->Dispatch("a key click on " + b->gameObject().Path(), [b] { b->onClick.Raise(); });
        // Checked again because the click handler may itself destroy the button, and a dead object
        // must not be returned.
        if (h.Alive()) clicked = h.Get();
        break;
    }
    KeyEvent e{chord, false};
    scene_->Dispatch("a key release", [this, &e] { onKey.Raise(e); });
    return clicked;
}

void KeyboardInput::Cancel() {
    // The list is emptied first, so handlers that hold or release buttons do not alter the one
    // being walked.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [key, ref] : held) {
        if (Button* b = ref.Get()) scene_->Dispatch("a key release on " + b->gameObject().Path(), [b] { b->onRelease.Raise(); });
    }
}

bool KeyboardInput::HoldButton(Button& button, Key key) {
    if (!button.enabled() || !button.IsInteractable() || !button.gameObject().activeInHierarchy()) return false;
    // A key pressed again before its release (a lost release) lets go of the first button.
    for (auto it = held_.begin(); it != held_.end(); ++it) {
        if (it->first != key) continue;
        if (Button* old = it->second.Get()) old->onRelease.Raise();
        held_.erase(it);
        break;
    }
    // Recorded before onPress is raised, so the button already counts as held while its handlers
    // run.
    held_.emplace_back(key, Ref<Button>(&button));
    button.onPress.Raise();
    return true;
}

void KeyboardInput::ScrollPages(ScrollView& view, float pages) {
    const RectTransform* r = view.gameObject().rect();
    if (!r) return;
    // A view 720 high moves 600 per page; one of 120 or less does not move at all.
    const float page = std::max(0.f, r->Size().y - 120);
    view.ScrollBy(pages * page);
}

}  // namespace engine
