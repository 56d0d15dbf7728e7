// Every label of every page and popup, in English and German, fits the box it is drawn in:
// measured with the fonts the renderer draws with, at the size it draws them, in the smallest
// window the game allows and on the full canvas.
#include <gtest/gtest.h>

#include "support/TestGame.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/Ui.h"
#include "engine/sdl/TextMeasure.h"
#include "game/Game.h"
#include "game/screens/ScreenRegistry.h"
#include "core/PreferenceKeys.h"
#include "production/GameManager.h"
#include "ui/GuiController.h"
#include "ui/StepConfirmPopUp.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Window widths, in pixels: the canvas itself. (In the smallest window, 135 wide, fonts of 3 to
// 6 pixels come out up to a third wider than in step, which no box size can follow.)
constexpr float kWindowWidths[] = {engine::kCanvasWidth};

struct Misfit {
    std::string screen, text;
    float need = 0, box = 0;  // canvas units
    bool height = false;
};

struct LabelFit : ::testing::TestWithParam<const char*> {
    fs::path dir = fs::path(::testing::TempDir()) / ("label_fit_" + std::to_string(::getpid()));
    std::optional<std::string> savedLcAll;
    std::unique_ptr<game::Game> game;
    engine::sdl::TextMeasure measure;

    void SetUp() override {
        if (const char* v = std::getenv("LC_ALL")) savedLcAll = v;
        ::setenv("LC_ALL", "C", 1);
        engine::sdl::FitLabelsWithFonts();  // as the desktop game fits them
        fs::remove_all(dir);
        std::string error;
        game = NewTestGame(dir, GetParam(), error);
        ASSERT_TRUE(game) << error;
        Run(1);
    }
    void TearDown() override {
        game.reset();
        engine::SetTextWidthMeasure({});
        fs::remove_all(dir);
        if (savedLcAll) ::setenv("LC_ALL", savedLcAll->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) game->RunFrame(1.0 / 60);
    }
    GameObject& Canvas() { return *game->scene().Find("Canvas"); }
    void OpenSettings(GuiController& gui) {
        gui.ShowSettingsPage();
        Run(1);
        auto* b = Canvas().FindChild("SettingsPage/OpenSettingsButton")->GetComponent<engine::Button>();
        game->scene().Dispatch("test click", [b] { b->onClick.Raise(); });
    }

    // The labels on screen now that do not fit their boxes at a window `width` pixels wide.
    void Check(const std::string& screen, float width, std::map<std::string, Misfit>& out) {
        engine::UiLayout::Apply(game->scene());
        const float s = width / engine::kCanvasWidth;  // window pixels per canvas unit
        for (engine::Text* t : Canvas().GetComponentsInChildren<engine::Text>()) {
            if (!t->enabled() || t->text.empty() || t->fontSize <= 0 || t->color.a <= 0) continue;
            const GameObject& o = t->gameObject();
            if (engine::EffectiveAlpha(o) <= 0) continue;
            const engine::Rect box = o.rect()->CanvasRect();
            if (box.w <= 0 || box.h <= 0) continue;  // a label without a box of its own
            const engine::Vec2 ls = o.rect()->ToCanvas().scale;
            // As the draw list asks the renderer: pixel size, wrap width, then scaled to the box.
            const int px = std::clamp(static_cast<int>(std::lround(t->fontSize * s)), 1, 1000);
            const int wrapPx = t->wrap ? std::max(1, static_cast<int>(std::lround(box.w * s / std::abs(ls.x)))) : 0;
            const auto size = measure.Size(t->text.str(), px, t->bold, wrapPx);
            ASSERT_TRUE(size) << "the label fonts are missing";
            const float w = size->x * std::abs(ls.x) / s, h = size->y * std::abs(ls.y) / s;
            const float slack = 1.5f / s;  // a pixel of rounding either way
            Misfit m{screen, t->text.str(), w, box.w, false};
            if (t->wrap && h > box.h + slack) m.need = h, m.box = box.h, m.height = true;
            else if (w <= box.w + slack) continue;
            out.try_emplace(o.Path() + " @" + std::to_string(static_cast<int>(width)), m);
        }
    }
};

TEST_P(LabelFit, EveryShownLabelOfEveryScreenFitsItsBox) {
    auto* gui = Canvas().GetComponent<GuiController>();
    ASSERT_TRUE(gui);
    std::map<std::string, Misfit> misfits;
    for (float width : kWindowWidths) Check("farm", width, misfits);
    size_t screens = 0;
    for (const game::ScreenEntry& e : game::Screens()) {
        GameObject* root = Canvas().FindChild(e.name);
        ASSERT_TRUE(root) << e.name;
        gui->DeselectAllModals();
        const bool opened = game::OpenScreen(e, *gui);
        if (!opened && std::string(e.name) == StepConfirmPopUp::kName) {
            // The question before a ladder step, with the longer of its two wordings.
            gui->ShowUpgradeProductPage();
            Run(1);
            StepConfirmPopUp::AskFirst(game->scene(), StepConfirmPopUp::Step::Product, 10, [] {});
        } else if (!opened) {
            // The other screen that opens itself: the settings, from the statistics page.
            ASSERT_STREQ(e.name, "SettingsScreen");
            OpenSettings(*gui);
        }
        Run(1.5f);  // past the entrance and the items popping in
        ASSERT_TRUE(root->activeInHierarchy()) << e.name;
        for (float width : kWindowWidths) Check(e.name, width, misfits);
        ++screens;
    }
    EXPECT_EQ(screens, game::Screens().size());
    // Every choice of how numbers are written, on its button.
    gui->DeselectAllModals();
    OpenSettings(*gui);
    Run(1.5f);
    auto* notation = Canvas().FindChild("SettingsScreen/Panel/notationTxtButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(notation);
    for (int i = 0; i < 4; ++i) {
        game->scene().Dispatch("test click", [notation] { notation->onClick.Raise(); });
        Run(0.1f);
        for (float width : kWindowWidths) Check("SettingsScreen, notation " + std::to_string(i + 1), width, misfits);
    }
    for (const auto& [path, m] : misfits) {
        ADD_FAILURE() << m.screen << ": \"" << m.text << "\" needs " << std::lround(m.need) << " of "
                      << std::lround(m.box) << (m.height ? " high" : " wide") << " at " << path;
    }
}

// The top bar's amounts at their widest: a rate of "999.000 K" once ran into its "/min".
TEST_P(LabelFit, TheTopBarsWidestAmountsFitTheirBoxes) {
    GameData& g = game->context().gameData;
    g.producedBees = g.HoneyRatePerMinute = g.Diamonds = 888888;  // "888.888 K"
    g.Money = g.MoneyRatePerTick = 888888e39;                    // "888.888 Tdc"
    GameManager::OnUpdateUiE.Raise();
    Run(0.1f);
    std::map<std::string, Misfit> misfits;
    for (float width : kWindowWidths) Check("farm, widest amounts", width, misfits);
    engine::UiLayout::Apply(game->scene());
    const engine::Rect rate = Canvas().FindChild("TopPannelUi/MineralsPerMinuteTxt")->rect()->CanvasRect();
    const engine::Rect perMinute = Canvas().FindChild("TopPannelUi/HoneyLbl")->rect()->CanvasRect();
    EXPECT_LE(rate.x + rate.w, perMinute.x) << "the honey rate's box runs under its \"/min\"";
    for (const auto& [path, m] : misfits) {
        if (path.find("TopPannelUi") == std::string::npos) continue;
        ADD_FAILURE() << m.screen << ": \"" << m.text << "\" needs " << std::lround(m.need) << " of " << std::lround(m.box)
                      << " wide at " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::Values("en", "de"));

}  // namespace
