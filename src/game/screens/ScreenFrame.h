// The frame every screen of the registry is built in: a page between the bars that fades in
// with its panel growing, or a popup over a dimmed screen whose panel springs in; a title strip
// with the close control, the hint, and the screen's ScreenTransition.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "game/screens/Binder.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/ScreenTransition.h"

namespace game {

// Builds the screen's frame under the canvas, its body into it, and hands the root to the
// controller field the entry names.
engine::GameObject& BuildScreen(const CanvasKit& kit, const ScreenEntry& entry);

// Every screen of one kind, in registry order.
void BuildScreens(const CanvasKit& kit, ScreenKind kind);

// The scrolling list a page shows its rows in: the body under the title and hint, or `at`.
engine::GameObject& PageList(const ScreenBody& b);
engine::GameObject& PageList(const ScreenBody& b, const ui::Area& at);
// The scrolling list of a popup that fills itself when it opens.
engine::GameObject& PopUpList(const ScreenBody& b);
// A popup list of offer cards that touch each other, `margin` above the first and below the last.
engine::GameObject& OfferList(const ScreenBody& b, float margin);
// The row that closes an offer list, saying nothing better follows; `longest` sizes its label.
engine::GameObject& OfferEndRow(engine::GameObject& list, float width, float height, const std::string& longest);

// A wide button across a popup.
engine::Button& WideButton(engine::GameObject& panel, std::string name, const ui::Area& at, engine::Color c, std::string label,
                           std::function<void()> onClick);

// The plate and picture of an amount in a popup, named `name`+"Chip"; returns where its number goes.
ui::Area AmountChip(engine::GameObject& panel, const std::string& name, const std::string& sprite, const ui::Area& chip);

// An amount in a popup: the chip, and the big number `field` points at, named `name`.
template <class C>
engine::Text& AmountRow(ui::Binder<C>& bind, engine::Ref<engine::Text>& field, engine::GameObject& panel, const std::string& name,
                        const std::string& sprite, const ui::Area& chip) {
    const ui::Area value = AmountChip(panel, name, sprite, chip);
    return bind.Bind(field, panel, name, value, "0", {.size = 64, .align = engine::TextAlign::Left, .bold = true});
}

// The collect button of a reward popup: it pays out, then closes the popup.
template <class P>
void CollectAndCloseButton(const ScreenBody& b, P& popUp, const ui::Area& at) {
    P* p = &popUp;
    ScreenTransition* t = &b.transition;
    WideButton(b.panel, "CollectButton", at, ui::colors::green, "Collect", [p, t] {
        p->Collect();
        t->Close();
    });
}

}  // namespace game
