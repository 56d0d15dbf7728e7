#include <cassert>
#include <vector>

#include "engine/Ui.h"
#include "game/screens/CanvasParts.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/UiBuild.h"
#include "ui/BottomMenu.h"

namespace game {

using namespace engine;
using namespace ui;

void BuildBottomMenu(const CanvasKit& kit) {
    constexpr float kHeight = 230;
    const Area canvas = Inside(kit.canvas);
    GameObject& menu = Box(kit.canvas, "BottomMenu", {0, canvas.bottom() - kHeight, canvas.w, kHeight});
    Fill(menu, colors::menu, 0);
    const Area bar = Inside(menu);
    Fill(Box(menu, "Edge", Stack(bar).Next(10)), colors::amber);
    menu.AddComponent<BottomMenu>(kit.gui);

    std::vector<const ScreenEntry*> entries;
    for (const ScreenEntry& e : Screens()) {
        if (e.menu.name) {
            assert(e.open && "a menu button needs a way to open its screen");
            entries.push_back(&e);
        }
    }
    const Area strip = bar.Inset(0, 26, 0, 14);
    for (size_t i = 0; i < entries.size(); ++i) {
        const ScreenEntry& e = *entries[i];
        const Area cell = Column(strip, static_cast<int>(entries.size()), static_cast<int>(i)).Inset(8, 0, 8, 0);
        GameObject& b = Box(menu, e.menu.name, cell);
        GuiController* gui = &kit.gui;
        auto open = e.open;
        MakeButton(b, {.plate = colors::honey, .fontSize = 30}, [gui, open] { open(*gui); });
        Stack down(Inside(b).Inset(0, 14, 0, 0), 6);
        Icon(b, "Icon", e.menu.sprite, down.Next(104).Centre({104, 104}));
        Label(b, "Label", down.Next(56), e.menu.label, {.size = 28, .bold = true, .fit = true});
    }
}

}  // namespace game
