// The statistics page: one row per figure, its name on the left and its value on the right.
#include <utility>

#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "engine/LineChart.h"
#include "ui/SettingsPage.h"
#include "ui/StatsHistory.h"
#include "ui/timer.h"

namespace game {

using namespace ui;
using engine::TextAlign;

namespace {

// The row's plate and caption; the value goes into the returned box.
Area StatRow(engine::GameObject& page, const std::string& field, const std::string& caption, const Area& band) {
    Fill(Box(page, field + "Row", band), colors::creamDeep, 30);
    Row across(band.Inset(30, 0, 40, 0));
    Label(page, field + "Lbl", across.Next(520), caption, {.size = 36, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true});
    return across.Last(384);
}

}  // namespace

void SettingsPageBody(ScreenBody& b) {
    auto& stats = b.root.AddComponent<SettingsPage>(b.context.gameData);
    auto bind = b.Binder(stats);
    const TextLook value{.size = 40, .align = TextAlign::Right, .bold = true, .fit = true};
    Stack down(b.area.Inset(40, 10, 40, 0), 12);
    const std::pair<engine::Ref<engine::Text>*, std::pair<const char*, const char*>> rows[] = {
        {&stats.bees, {"bees", "Bees"}},
        {&stats.HoneyPerMinute, {"HoneyPerMinute", "Honey per minute"}},
        {&stats.BeesPerMinute, {"BeesPerMinute", "Bees per minute"}},
        {&stats.GoldPerMinute, {"GoldPerMinute", "Gold per minute"}},
        {&stats.GoldPerProduct, {"GoldPerProduct", "Gold with this honey"}},
        {&stats.GoldAllTimes, {"GoldAllTimes", "Gold of all time"}},
    };
    for (auto& [field, names] : rows) {
        bind.Bind(*field, b.panel, names.first, StatRow(b.panel, names.first, names.second, down.Next(84)), "-", value);
    }
    // The play time is the canvas clock's label; the row is named for the page.
    b.clock.TimerText = &Label(b.panel, "PlayTime", StatRow(b.panel, "PlayTime", "Play time", down.Next(84)), "-", value);
    // Money per minute and bees over the last hour of play, one point a minute.
    const Area chartAt = down.Skip(8).Next(250);
    engine::GameObject& chartBox = Box(b.panel, "StatsChart", chartAt);
    Fill(chartBox, colors::creamDeep, 30);
    engine::GameObject& lines = Box(chartBox, "Lines", Inside(chartBox).Inset(24, 20, 24, 20));
    auto& chart = lines.AddComponent<engine::LineChart>();
    // The money line wider and under the bees', so both show where they run together.
    chart.series = {{.color = colors::amber, .width = 14}, {.color = colors::greenDeep, .width = 6}};
    Label(chartBox, "EmptyTxt", Inside(chartBox), "The chart fills as you play.", {.size = 32, .color = colors::inkSoft});
    auto& history = Node(b.canvas, "StatsHistory").AddComponent<StatsHistory>(b.context.gameData);
    history.chart = &chart;
    history.emptyNote = chartBox.FindChild("EmptyTxt")->GetComponent<engine::Text>();
    Row legend(down.Next(44), 16);
    const TextLook key{.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true};
    Fill(Box(b.panel, "MoneyKey", legend.Next(44).Centre({40, 12})), colors::amber, 6);
    Label(b.panel, "MoneyKeyLbl", legend.Next(300), "Gold per minute", key);
    Fill(Box(b.panel, "BeesKey", legend.Next(44).Centre({40, 12})), colors::greenDeep, 6);
    Label(b.panel, "BeesKeyLbl", legend.Next(160), "Bees", key);
    Label(b.panel, "ChartSpanLbl", legend.Rest(), "last hour", {.size = 30, .color = colors::inkSoft, .align = TextAlign::Right, .fit = true});

    // The settings open over this page; built with the popups, so found when tapped.
    engine::GameObject* canvas = &b.canvas;
    GuiController* gui = &b.gui;
    WideButton(b.panel, "OpenSettingsButton", down.Skip(8).Next(110).Inset(160, 0, 160, 0), colors::honey, "Settings", [canvas, gui] {
        if (engine::GameObject* screen = canvas->FindChild("SettingsScreen")) {
            gui->DeselectAllModals();
            screen->SetActive(true);
        }
    });
    Label(b.panel, "VersionLbl", down.Next(44), "Bee Farm " BEEFARM_VERSION, {.size = 30, .color = colors::inkSoft, .term = false});
}

}  // namespace game
