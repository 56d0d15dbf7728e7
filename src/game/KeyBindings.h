// KeyBindings: what the keys do in this game. Space taps the production button, the digits
// press the bottom menu's buttons, Escape presses the close control of the popup or page on
// top, Tab and the arrows walk the focus ring over the buttons of that screen (the farm's when
// none is open), Enter presses the focused button, PageUp and PageDown scroll its list.
// Sits on the canvas, beside the screen controller.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"

namespace game {

struct CanvasKit;

class KeyBindings : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnKey(engine::KeyEvent& e);

    // The screen on top: the open popup, else the open page, else nullptr (only the farm).
    engine::GameObject* TopScreen() const;
    bool PopUpOpen() const;
    // Where the focus ring walks: the screen on top, or the whole canvas over the farm.
    engine::GameObject& FocusScope() const;

private:
    engine::GameObject* Canvas() const;
    engine::Button* MenuButton(int number) const;  // 1 for the leftmost
    engine::Button* ProduceButton() const;
    engine::Button* CloseButton(engine::GameObject& screen) const;
    // Made the first time the preference asks for them, then shown and hidden with it.
    void ShowHints();

    engine::ConnectionList connections_;  // held while enabled
    std::vector<engine::ObjectHandle> hints_;
};

// Puts the key bindings on the canvas once, however often it is asked.
void BuildKeyBindings(const CanvasKit& kit);

}  // namespace game
