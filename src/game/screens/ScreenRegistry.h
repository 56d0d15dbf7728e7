// The registry of screens: every page and popup on the canvas, in drawing order, with what the
// assembly needs to build it, where the screen controller keeps it and how it is opened. The
// controller's lists and page values, the bottom menu and every close control follow from it,
// so adding a screen is one entry in ScreenRegistry.cpp and one body file in this folder.
#pragma once

#include <optional>
#include <span>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "game/screens/Binder.h"
#include "game/screens/Layout.h"
#include "ui/GuiController.h"

class ScreenTransition;
class UiPage;
class timer;

namespace game {

enum class ScreenKind { Page, PopUp };

// The game around the canvas, for everything built on it.
struct CanvasKit {
    engine::Scene& scene;
    GameContext& context;
    GuiController& gui;
    timer& clock;            // the play time the statistics show
    ui::Wiring* wiring;      // where bindings are remembered, when someone asks
    engine::GameObject& canvas;
};

// What a body builder fills: its screen's frame, built from the entry.
struct ScreenBody : CanvasKit {
    engine::GameObject& root;      // the screen's root; the screen's component goes here
    engine::GameObject& panel;     // what the body fills: the page itself or the popup's panel
    ui::Area area;                 // the part of `panel` under the title (and the hint)
    UiPage* page;                  // pages only: the items that pop in after the fade
    ScreenTransition& transition;  // closes the screen with its exit

    // Binds the fields of `owner` to nodes named after them.
    template <class C>
    ui::Binder<C> Binder(C& owner) const {
        return ui::Binder<C>(owner, wiring);
    }
};

// A button of the bottom menu.
struct MenuButton {
    const char* name = nullptr;  // none: the screen has no menu button
    const char* label = "";      // English term
    const char* sprite = "";
};

struct ScreenEntry {
    const char* name = "";  // the root's object name under the canvas
    ScreenKind kind = ScreenKind::Page;
    const char* title = "";  // English term
    const char* hint = "";   // pages: a line under the title, "" for none
    void (*body)(ScreenBody&) = nullptr;
    // Opens the screen through the controller: a page's operation (its menu button does this),
    // a popup's with empty amounts. Null for a page opened by its name (ShowScreen), and, with
    // no `slot`, for a popup that a component of its own opens (its body wires that component).
    void (*open)(GuiController&) = nullptr;
    // The controller field that holds the root, for the screens the design names.
    GuiController::Root slot = nullptr;
    // Pages: the value that requests it, and what runs each time it has opened.
    std::optional<GuiController::Page> page{};
    void (*opened)(engine::GameObject& root) = nullptr;
    engine::Vec2 size{};      // popups: the panel's size
    bool closeButton = true;  // popups: a close control in the title strip
    MenuButton menu{};
};

// Every screen, in drawing order: the pages, then the popups above everything.
std::span<const ScreenEntry> Screens();
// Opens the screen as its entry says; false for a popup that opens itself.
bool OpenScreen(const ScreenEntry& entry, GuiController& gui);

}  // namespace game
