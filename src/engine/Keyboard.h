// Keyboard input: key presses handed to whoever listens, buttons pressed from the keyboard the
// way a finger presses them, and a focus ring that walks the buttons of one part of the canvas,
// so that everything a tap can do, a key can do. Knows nothing of the game.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace engine {

enum class Key {
    None,
    Space,
    Enter,
    Escape,
    Tab,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    M,
};

struct KeyChord {
    Key key = Key::None;
    bool shift = false;
    bool operator==(const KeyChord&) const = default;
};

// A key by SDL's name for it ("Space", "Return", "Escape", "Tab", "1", "PageDown", "Keypad 3"),
// in any case, with "Shift+" in front for the shifted key; nullopt for a key the game has no
// use for. "Enter" is taken for "Return".
std::optional<KeyChord> ParseKeyChord(std::string_view name);
// 1 for Digit1 ... 9 for Digit9, 0 for Digit0, -1 for any other key.
int DigitOf(Key key);

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// The focus ring: one focused button among those of a scope (the open screen), drawn as a
// frame around it. The frame is a child of the focused button, so it is drawn, scrolled, clipped
// and hidden with it; it exists only once the ring has been used.
class FocusRing {
public:
    Color color = Color::Rgba8(24, 96, 230);
    float thickness = 8;
    float margin = 10;  // how far the frame stands outside the button

    // The buttons a key can reach under `scope`: on active objects, enabled, outside groups
    // that let taps through, in reading order (rows from the top, each from the left). Dimmed
    // buttons are included, so the order does not change as money comes and goes.
    static std::vector<Button*> Order(GameObject& scope);

    // Moves the focus within `scope` and shows the frame there, scrolling it into view. With no
    // focus in the scope yet, forward moves start at the first button, backward at the last.
    // Returns the button now focused, or nullptr when the scope has none.
    Button* Move(GameObject& scope, FocusMove move);
    // The focused button when it is still under `scope` and reachable, else nullptr.
    Button* Focused(GameObject& scope) const;
    Button* focused() const { return focused_.Get(); }
    void Clear();

private:
    void Show(Button& b);
    Ref<Button> focused_;
    ObjectHandle frame_;
};

// What a key event is; listeners set `handled` and name what they acted on in `target`.
struct KeyEvent {
    KeyChord chord;
    bool down = true;
    bool handled = false;
    GameObject* target = nullptr;
};

class KeyboardInput : public SceneSystem {
public:
    // Raised for every press and release, inside the scene's dispatch (tree changes deferred,
    // exceptions caught), in subscription order; a listener skips an event already handled.
    Event<KeyEvent&> onKey{"KeyboardInput.onKey"};

    // A press: listeners first. Returns what a listener acted on, or nullptr.
    GameObject* Press(KeyChord chord);
    // A release: a button held by this key gets its release and, when it can still be pressed,
    // its click, as under a finger; then the listeners hear of it. Returns the clicked button's
    // object, or nullptr.
    GameObject* Release(KeyChord chord);
    // Focus lost: every held button gets its release without a click.
    void Cancel();

    // For listeners: the button gets its press now, and its release and click when `key` goes
    // up. False when it cannot be pressed (dimmed, or under a group that is not interactable).
    bool HoldButton(Button& button, Key key);

    // Scrolls a list by `pages` of its own height (less a little, so a row stays in sight).
    static void ScrollPages(ScrollView& view, float pages);

    FocusRing& focus() { return focus_; }

    // A held key holds its button as a finger does.
    float IdleFor(const Scene&) const override { return held_.empty() ? kIdleForever : 0.f; }
    void Attached(Scene& scene) override { scene_ = &scene; }

private:
    Scene* scene_ = nullptr;
    FocusRing focus_;
    std::vector<std::pair<Key, Ref<Button>>> held_;
};

}  // namespace engine
