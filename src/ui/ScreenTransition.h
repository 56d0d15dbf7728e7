// ScreenTransition: opens and closes a page or popup with its own transition. Becoming active
// (which is how the screen controller opens it) runs the entrance of the UiPage or PopUpPage on
// the same object; Close runs the exit and deactivates the screen once it has played.
#pragma once

#include "engine/GameObject.h"
#include "engine/Tween.h"

class ScreenTransition : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The close control of the screen.
    void Close();

private:
    // A screen opened again before its exit has finished must not be hidden by it.
    engine::TweenHandle pendingClose_;
};
