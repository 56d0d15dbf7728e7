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
    Stack down(b.area.Inset(40, 10, 40, 0), 10);
    const std::pair<engine::Ref<engine::Text>*, std::pair<const char*, const char*>> rows[] = {
        {&stats.bees, {"bees", "Bees"}},
        {&stats.HoneyPerMinute, {"HoneyPerMinute", "Honey per minute"}},
        {&stats.BeesPerMinute, {"BeesPerMinute", "Bees per minute"}},
        {&stats.GoldPerMinute, {"GoldPerMinute", "Gold per minute"}},
        {&stats.GoldPerProduct, {"GoldPerProduct", "Gold with this honey"}},
        {&stats.GoldAllTimes, {"GoldAllTimes", "Gold of all time"}},
    };
    for (auto& [field, names] : rows) {
        bind.Bind(*field, b.panel, names.first, StatRow(b.panel, names.first, names.second, down.Next(76)), "-", value);
    }
    // The play time is the canvas clock's label; the row is named for the page.
    b.clock.TimerText = &Label(b.panel, "PlayTime", StatRow(b.panel, "PlayTime", "Play time", down.Next(76)), "-", value);
    // Money per minute and bees over the last hour of play, one point a minute, each on its own
    // scale from zero: the gold's on the left in its colour, the bees' on the right in theirs.
    const Area chartAt = down.Skip(8).Next(320);
    engine::GameObject& chartBox = Box(b.panel, "StatsChart", chartAt);
    Fill(chartBox, colors::creamDeep, 30);
    Row across(Inside(chartBox).Inset(16, 18, 16, 0), 8);
    const Area moneyScale = across.Next(150), beesScale = across.Last(150);
    const Area plot = across.Rest();
    const float timeBand = 44;
    const Area lines{plot.x, plot.y, plot.w, plot.h - timeBand};
    const float padding = 10;  // the chart's, so its thick lines stay whole at the edges
    auto& history = Node(b.canvas, "StatsHistory").AddComponent<StatsHistory>(b.context.gameData);
    // The scale's lines (under the chart's) and values: its top, its middle and zero, where the
    // chart draws them.
    const float inner = lines.h - 2 * padding;
    const char* levels[] = {"Top", "Middle", "Zero"};
    engine::Ref<engine::Text>* moneyLevels[] = {&history.captions.moneyTop, &history.captions.moneyMiddle, &history.captions.moneyZero};
    engine::Ref<engine::Text>* beesLevels[] = {&history.captions.beesTop, &history.captions.beesMiddle, &history.captions.beesZero};
    const TextLook scaleLook{.size = 28, .bold = true, .fit = true, .term = false};
    for (int i = 0; i < 3; ++i) {
        const float y = lines.y + padding + inner * static_cast<float>(i) / 2;
        Fill(Box(chartBox, std::string("Grid") + levels[i], {lines.x, y - 1, lines.w, 2}), colors::track, 0, false);
        TextLook money = scaleLook, bees = scaleLook;
        money.color = colors::amber;
        money.align = TextAlign::Right;
        bees.color = colors::greenDeep;
        bees.align = TextAlign::Left;
        *moneyLevels[i] = &Label(chartBox, std::string("MoneyScale") + levels[i], {moneyScale.x, y - 20, moneyScale.w, 40}, "", money);
        *beesLevels[i] = &Label(chartBox, std::string("BeesScale") + levels[i], {beesScale.x, y - 20, beesScale.w, 40}, "", bees);
    }
    auto& chart = Box(chartBox, "Lines", lines).AddComponent<engine::LineChart>();
    // The money line wider and under the bees', so both show where they run together.
    chart.series = {{.color = colors::amber, .width = 14}, {.color = colors::greenDeep, .width = 6}};
    chart.padding = padding;
    history.chart = &chart;
    // How far back the left edge lies, and the right edge now.
    const Area time{plot.x, lines.bottom(), plot.w, timeBand};
    const TextLook timeLook{.size = 28, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true, .term = false};
    history.captions.since = &Label(chartBox, "SinceLbl", {time.x, time.y, time.w / 2, time.h}, "", timeLook);
    Label(chartBox, "NowLbl", {time.x + time.w / 2, time.y, time.w / 2, time.h}, "now",
          {.size = 28, .color = colors::inkSoft, .align = TextAlign::Right, .fit = true});
    Label(chartBox, "EmptyTxt", Inside(chartBox), "The chart fills as you play.", {.size = 32, .color = colors::inkSoft});
    history.emptyNote = chartBox.FindChild("EmptyTxt")->GetComponent<engine::Text>();

    // The key, with the newest sample of each.
    Row legend(down.Next(48), 12);
    const TextLook key{.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true};
    const TextLook latest{.size = 32, .align = TextAlign::Left, .bold = true, .fit = true, .term = false};
    Fill(Box(b.panel, "MoneyKey", legend.Next(40).Centre({40, 12})), colors::amber, 6);
    Label(b.panel, "MoneyKeyLbl", legend.Next(250), "Gold per minute", key);
    history.captions.moneyLatest = &Label(b.panel, "MoneyLatestTxt", legend.Next(200), "-", latest);
    Fill(Box(b.panel, "BeesKey", legend.Next(40).Centre({40, 12})), colors::greenDeep, 6);
    Label(b.panel, "BeesKeyLbl", legend.Next(130), "Bees", key);
    history.captions.beesLatest = &Label(b.panel, "BeesLatestTxt", legend.Rest(), "-", latest);

    // The settings open over this page; built with the popups, so found when tapped.
    engine::GameObject* canvas = &b.canvas;
    GuiController* gui = &b.gui;
    WideButton(b.panel, "OpenSettingsButton", down.Skip(8).Next(100).Inset(160, 0, 160, 0), colors::honey, "Settings", [canvas, gui] {
        if (engine::GameObject* screen = canvas->FindChild("SettingsScreen")) {
            gui->DeselectAllModals();
            screen->SetActive(true);
        }
    });
    Label(b.panel, "VersionLbl", down.Next(44), "Bee Farm " BEEFARM_VERSION, {.size = 30, .color = colors::inkSoft, .term = false});
}

}  // namespace game
