/*
 * Translates key presses into holds on buttons, focus moves and scrolling, and labels the buttons
 * with their keys. OnEnable subscribes OnKey to the keyboard and ShowHints to the UI update event;
 * OnDisable drops both. OnKey works out the screen on top afresh for each press, a popup before a
 * page, and looks buttons up by name under the canvas, so it keeps no pointers to them. Only the
 * hint labels are remembered, as handles that can outlive their objects.
 */
#include "game/KeyBindings.h"

#include <string>

#include "production/GameManager.h"
#include "engine/Preferences.h"
#include "engine/Ui.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "core/PreferenceKeys.h"
#include "ui/PlayerSettings.h"
#include "ui/SettingsScreen.h"

namespace game {

using engine::Button;
using engine::FocusMove;
using engine::GameObject;
using engine::Key;

namespace {

GameObject* ChildNamed(GameObject& parent, std::string_view name) {
    for (auto& c : parent.children()) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

// The last active root of that kind: the one drawn on top.
GameObject* TopOf(GameObject& canvas, ScreenKind kind) {
    GameObject* top = nullptr;
    for (const ScreenEntry& e : Screens()) {
        if (e.kind != kind) continue;
        if (GameObject* o = ChildNamed(canvas, e.name); o && o->activeInHierarchy()) top = o;
    }
    return top;
}

// Climbs from the focused button towards `scope` and takes the nearest enabled view, so that with
// nested or several lists the one holding the focus scrolls. With no focus, or no view on the way
// up, it falls back to a view found under the scope.
engine::ScrollView* ScrollViewOf(GameObject& scope, Button* focused) {
    if (focused) {
        for (GameObject* at = &focused->gameObject(); at && at != &scope; at = at->parent()) {
            if (auto* v = at->GetComponent<engine::ScrollView>(); v && v->enabled()) return v;
        }
    }
    return scope.GetComponentInChildren<engine::ScrollView>();
}

}  // namespace

void KeyBindings::OnEnable() {
    connections_ += scene().System<engine::KeyboardInput>().onKey.Subscribe(this, &KeyBindings::OnKey);
    // The switch sits on the settings screen: the hints follow it within a step.
    connections_ += GameManager::OnUpdateUiE.Subscribe(this, &KeyBindings::ShowHints);
}

void KeyBindings::OnDisable() { connections_.Clear(); }

void KeyBindings::Start() { ShowHints(); }

GameObject* KeyBindings::Canvas() const { return &gameObject(); }

GameObject* KeyBindings::TopScreen() const {
    GameObject& canvas = *Canvas();
    if (GameObject* popUp = TopOf(canvas, ScreenKind::PopUp)) return popUp;
    return TopOf(canvas, ScreenKind::Page);
}

bool KeyBindings::PopUpOpen() const { return TopOf(*Canvas(), ScreenKind::PopUp) != nullptr; }

GameObject& KeyBindings::FocusScope() const {
    GameObject* top = TopScreen();
    return top ? *top : *Canvas();
}

// Counts only the screens that have a menu entry: if the first screen has none and the second has
// one, number 1 is the second. When the numbered entry's button is missing the result is null,
// never the next button along.
Button* KeyBindings::MenuButton(int number) const {
    GameObject* menu = ChildNamed(*Canvas(), "BottomMenu");
    if (!menu || number < 1) return nullptr;
    int n = 0;
    for (const ScreenEntry& e : Screens()) {
        if (!e.menu.name) continue;
        if (++n != number) continue;
        GameObject* b = ChildNamed(*menu, e.menu.name);
        return b ? b->GetComponent<Button>() : nullptr;
    }
    return nullptr;
}

Button* KeyBindings::ProduceButton() const {
    GameObject* o = ChildNamed(*Canvas(), "ProduceButtonUi");
    return o ? o->GetComponent<Button>() : nullptr;
}

Button* KeyBindings::CloseButton(GameObject& screen) const {
    for (Button* b : screen.GetComponentsInChildren<Button>()) {
        if (b->gameObject().name() == "CloseButton") return b;
    }
    return nullptr;
}

void KeyBindings::OnKey(engine::KeyEvent& e) {
    // Key releases, and presses another subscriber has already answered, are left alone.
    if (e.handled || !e.down) return;
    auto& keyboard = scene().System<engine::KeyboardInput>();
    // Marks the event handled even when there is no button to press, so the key is used up here;
    // `target` is set only when the keyboard accepted the hold.
    auto hold = [&](Button* b) {
        if (b && keyboard.HoldButton(*b, e.chord.key)) e.target = &b->gameObject();
        e.handled = true;
    };
    auto focus = [&](FocusMove move) {
        if (Button* b = keyboard.focus().Move(FocusScope(), move)) e.target = &b->gameObject();
        e.handled = true;
    };
    const Key key = e.chord.key;
    // A popup is answered first: what lies under it cannot be reached by a finger either.
    if (const int digit = engine::DigitOf(key); digit >= 1) {
        // Under a popup the digit does nothing and stays unhandled. A zero never gets here: it
        // falls through to the switch.
        if (!PopUpOpen()) hold(MenuButton(digit));
        return;
    }
    switch (key) {
        case Key::Space:
            if (!PopUpOpen()) hold(ProduceButton());
            break;
        case Key::M:
            // The settings' own sound switch, so the choice is kept and the settings show it.
            if (GameObject* o = ChildNamed(*Canvas(), "PlayerSettings")) {
                if (auto* settings = o->GetComponent<PlayerSettings>()) {
                    settings->SetSoundOn(!settings->soundOn());
                    if (GameObject* s = ChildNamed(*Canvas(), "SettingsScreen"); s && s->activeInHierarchy()) {
                        if (auto* screen = s->GetComponent<SettingsScreen>()) screen->Refresh();
                    }
                }
            }
            e.handled = true;
            break;
        case Key::Escape:
            // With no screen open Escape stays unhandled, so others may still answer it. A screen
            // without a close button uses it up.
            if (GameObject* top = TopScreen()) hold(CloseButton(*top));
            break;
        case Key::Tab: focus(e.chord.shift ? FocusMove::Previous : FocusMove::Next); break;
        case Key::Up: focus(FocusMove::Up); break;
        case Key::Down: focus(FocusMove::Down); break;
        case Key::Left: focus(FocusMove::Left); break;
        case Key::Right: focus(FocusMove::Right); break;
        case Key::Enter: hold(keyboard.focus().Focused(FocusScope())); break;
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End: {
            GameObject& scope = FocusScope();
            if (engine::ScrollView* view = ScrollViewOf(scope, keyboard.focus().Focused(scope))) {
                // Home and End go as far as the list goes: the scroll view clamps.
                if (key == Key::Home) view->ScrollBy(-view->MaxScroll() - view->scrollPosition);
                else if (key == Key::End) view->ScrollBy(view->MaxScroll());
                else engine::KeyboardInput::ScrollPages(*view, key == Key::PageUp ? -1.f : 1.f);
                e.target = &view->gameObject();
            }
            e.handled = true;
            break;
        }
        default: break;
    }
}

void KeyBindings::ShowHints() {
    const engine::Preferences* prefs = scene().platform().prefs;
    // With no preferences, or no stored choice, the hints are on.
    const bool on = !prefs || prefs->GetInt(PreferenceKeys::keyboardHints, 1) != 0;
    // Once labels exist this only switches them. While the preference is off and none exist,
    // nothing is built. If a pass finds no button at all, the list stays empty and the next call
    // tries again.
    if (!hints_.empty() || !on) {
        for (const engine::ObjectHandle& h : hints_) {
            // The handle gives null once its object is gone. This runs on every UI update, so
            // SetActive is called only when the state really changes.
            if (GameObject* o = h.Get(); o && o->activeSelf() != on) o->SetActive(on);
        }
        return;
    }
    using namespace ui;
    const TextLook look{.size = 26, .color = colors::white, .bold = true, .fit = true, .term = false, .plate = colors::barBrown, .plateRadius = 14};
    auto hint = [&](Button* b, const std::string& text, const Area& at, bool term = false) {
        if (!b) return;
        TextLook l = look;
        l.term = term;
        hints_.push_back(Label(b->gameObject(), "KeyHint", at, text, l).gameObject().handle());
    };
    // The space bar has a name in each language ("Leertaste"); digits and Esc read the same.
    hint(ProduceButton(), "Space", {6, 6, 150, 40}, true);
    // Numbers past the last menu entry give a null button, which `hint` skips.
    for (int n = 1; n <= 9; ++n) hint(MenuButton(n), std::to_string(n), {6, 6, 40, 40});
    // Labels the close buttons of all screens in this one pass, open or not, because later calls
    // only switch what was made here.
    for (const ScreenEntry& e : Screens()) {
        if (GameObject* root = ChildNamed(*Canvas(), e.name)) {
            for (Button* b : root->GetComponentsInChildren<Button>(true)) {
                // On the close control's corner, clear of the cross it shows.
                if (b->gameObject().name() == "CloseButton") hint(b, "Esc", {-16, -16, 58, 34});
            }
        }
    }
}

void BuildKeyBindings(const CanvasKit& kit) {
    // A second component would answer each key twice, hence the check.
    if (!kit.canvas.GetComponent<KeyBindings>()) kit.canvas.AddComponent<KeyBindings>();
}

}  // namespace game
