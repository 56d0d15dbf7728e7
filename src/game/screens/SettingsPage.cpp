// The statistics page: one row per figure, its name on the left and its value on the right.
#include <utility>

#include "game/screens/Bodies.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/SettingsPage.h"
#include "ui/timer.h"

namespace game {

using namespace ui;
using engine::TextAlign;

namespace {

// The row's plate and caption; the value goes into the returned box.
Area StatRow(engine::GameObject& page, const std::string& field, const std::string& caption, const Area& band) {
    Fill(Box(page, field + "Row", band), colors::creamDeep, 30);
    Row across(band.Inset(30, 0, 40, 0));
    Label(page, field + "Lbl", across.Next(520), caption, {.size = 38, .color = colors::inkSoft, .align = TextAlign::Left});
    return across.Last(384);
}

}  // namespace

void SettingsPageBody(ScreenBody& b) {
    auto& stats = b.root.AddComponent<SettingsPage>(b.context.gameData);
    auto bind = b.Binder(stats);
    const TextLook value{.size = 44, .align = TextAlign::Right, .bold = true};
    Stack down(b.area.Inset(40, 20, 40, 0), 20);
    const std::pair<engine::Ref<engine::Text>*, std::pair<const char*, const char*>> rows[] = {
        {&stats.bees, {"bees", "Bees"}},
        {&stats.HoneyPerMinute, {"HoneyPerMinute", "Honey per minute"}},
        {&stats.BeesPerMinute, {"BeesPerMinute", "Bees per minute"}},
        {&stats.GoldPerMinute, {"GoldPerMinute", "Gold per minute"}},
        {&stats.GoldPerProduct, {"GoldPerProduct", "Gold with this honey"}},
        {&stats.GoldAllTimes, {"GoldAllTimes", "Gold of all time"}},
    };
    for (auto& [field, names] : rows) {
        bind.Bind(*field, b.panel, names.first, StatRow(b.panel, names.first, names.second, down.Next(110)), "-", value);
    }
    // The play time is the canvas clock's label; the row is named for the page.
    b.clock.TimerText = &Label(b.panel, "PlayTime", StatRow(b.panel, "PlayTime", "Play time", down.Next(110)), "-", value);
    // The settings open over this page; built with the popups, so found when tapped.
    engine::GameObject* canvas = &b.canvas;
    GuiController* gui = &b.gui;
    WideButton(b.panel, "OpenSettingsButton", down.Skip(10).Next(130).Inset(120, 0, 120, 0), colors::honey, "Settings", [canvas, gui] {
        if (engine::GameObject* screen = canvas->FindChild("SettingsScreen")) {
            gui->DeselectAllModals();
            screen->SetActive(true);
        }
    });
    Label(b.panel, "VersionLbl", down.Next(60), "Bee Farm " BEEFARM_VERSION, {.size = 30, .color = colors::inkSoft, .term = false});
}

}  // namespace game
