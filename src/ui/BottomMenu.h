// BottomMenu: the menu bar along the bottom. Its buttons are bound straight to the screen
// controller's page operations, so the component itself does nothing.
#pragma once

#include "engine/GameObject.h"

class GuiController;

class BottomMenu : public engine::Component {
public:
    BottomMenu() = default;
    explicit BottomMenu(GuiController& gui) : _guiController(&gui) {}

    GuiController* _guiController = nullptr;
};
