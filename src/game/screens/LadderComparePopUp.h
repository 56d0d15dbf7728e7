// The part the two ladder comparison popups (the next honey, the next bee) build alike: the
// next step's side, with the arrow from the current one, and the line that stands in its place
// on the top of the ladder, hidden until then.
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "game/screens/Binder.h"
#include "game/screens/Layout.h"
#include "game/screens/UiBuild.h"

namespace game {

struct NextSideLook {
    const char* nextName;  // the nodes of the popup's nextSide and lastSide, named as its fields
    const char* lastName;
    const char* arrowSprite;
    ui::Area arrowAt;  // in the popup panel's units
    float lastRadius;  // the top-of-the-ladder line's plate
    float lastInset;
    const char* lastText;
    float lastTextSize;
};

// The next side at `at` under `panel`, bound to the popup's nextSide and filled by `nextStep`;
// then the top-of-the-ladder line at the same place, bound to its lastSide.
template <class C>
void NextAndLastSides(ui::Binder<C>& bind, engine::GameObject& panel, const ui::Area& at, const NextSideLook& look,
                      const std::function<void(engine::GameObject& next)>& nextStep) {
    using namespace ui;
    C& popUp = bind.owner();
    // The arrow belongs to the next step and goes with it on the top of the ladder.
    engine::GameObject& next = bind.Bind(popUp.nextSide, panel, look.nextName, at);
    Icon(next, "Arrow", look.arrowSprite, look.arrowAt.In(at));
    nextStep(next);
    engine::GameObject& last = bind.Bind(popUp.lastSide, panel, look.lastName, at);
    Fill(last, colors::creamDeep, look.lastRadius, false);
    Label(last, "LastTxt", Inside(last).Inset(look.lastInset), look.lastText,
          {.size = look.lastTextSize, .color = colors::inkSoft, .bold = true, .wrap = true});
    last.SetActive(false);
}

}  // namespace game
