// The development page built from the shipped content: a panel for every generator in its
// tier, the three kinds of page it can be built into, and a new player's first minute.
#include "game/screens/DevelopmentPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ui/PanelFixture.h"
#include "core/GameData.h"
#include "game/FarmScene.h"
#include "persistence/SaveFileManager.h"
#include "ui/GeneratorUi.h"
#include "ui/GuiController.h"
#include "ui/ProduceButtonUi.h"
#include "ui/Tier.h"

namespace {

using engine::GameObject;
using IdleEngine::Generators::Generator;

struct DevelopmentPageTest : paneltest::PanelFixture {
    game::Content Shipped() {
        game::Content c;
        std::string error;
        EXPECT_TRUE(game::LoadContent(game::DefaultContentFile(), c, error)) << error;
        return c;
    }
};

TEST_F(DevelopmentPageTest, EveryGeneratorHasOnePanelUnderItsTier) {
    localization.LoadFolder(std::filesystem::path(BEEFARM_CONTENT_DIR) / "locale");
    Build(Shipped());
    Begin();
    const auto panels = page->GetComponentsInChildren<GeneratorUi>(true);
    ASSERT_EQ(panels.size(), context.generators.size());
    std::set<std::string> names;
    for (GeneratorUi* p : panels) {
        names.insert(p->gameObject().parent()->name());
        EXPECT_NE(p->titel->text, p->locTitel) << "untranslated title " << p->locTitel;
        EXPECT_NE(p->unterTitel->text, p->locSubtitle);
    }
    EXPECT_EQ(names.size(), panels.size());  // each reachable by its own path
    for (const auto& g : context.generators) EXPECT_TRUE(names.count(g->name)) << g->name;

    // Rows in content order: each tier header, then its generators.
    GameObject& list = *page->FindChild("GeneratorScroll/Content");
    std::vector<std::string> rows, expected;
    for (size_t i = 0; i < list.childCount(); ++i) rows.push_back(list.child(i).name());
    for (const auto& t : context.content.tiers) {
        expected.push_back(t.title);
        expected.insert(expected.end(), t.generators.begin(), t.generators.end());
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(page->GetComponentsInChildren<Tier>(true).size(), context.content.tiers.size());
}

TEST_F(DevelopmentPageTest, BuildsIntoAScrollViewAListOrAPlainPanel) {
    enum class Kind { ScrollView, List, Panel };
    for (Kind kind : {Kind::ScrollView, Kind::List, Kind::Panel}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Build(Shipped(), false, false);
        GameObject& root = canvas->AddChild("EntwicklungsPanel");
        root.AddComponent<engine::RectTransform>().Stretch(28, 300, 28, 250);
        GameObject* target = &root;
        GameObject* list = nullptr;
        if (kind != Kind::Panel) {
            GameObject& view = root.AddChild("ScrollView");
            view.AddComponent<engine::RectTransform>().Stretch(24, 250, 24, 30);
            auto& sv = view.AddComponent<engine::ScrollView>();
            GameObject& content = view.AddChild("Content");
            content.AddComponent<engine::RectTransform>();
            content.AddComponent<engine::VerticalLayoutGroup>();
            content.AddComponent<engine::ContentSizeFitter>();
            sv.content = content.rect();
            list = &content;
            target = kind == Kind::ScrollView ? &view : &content;
        }
        game::BuildDevelopmentPage(*scene, context, *target);
        if (list) {
            EXPECT_EQ(list->child(0).name(), "SummeryPanel");
            EXPECT_EQ(list->FindChild("BeeWorker/GeneratorUi/buttonPanel/UpdateButton") != nullptr, true);
        } else {
            EXPECT_NE(root.FindChild("SummeryPanel/HoneyGauge/SummeryUi"), nullptr);
        }
        context.gameData.Money = 100;
        context.gameData.Diamonds = 100;
        Begin();
        EXPECT_EQ(Tap("BeeWorker/GeneratorUi/buttonPanel/UpdateButton"), "UpdateButton");
        EXPECT_EQ(context.FindGenerator("BeeWorker")->Owned, 1);
        // The last panel can be scrolled to and bought there too.
        auto* sv = (list ? list->parent() : root.FindChild("GeneratorScroll"))->GetComponent<engine::ScrollView>();
        sv->ScrollBy(1e6f);
        EXPECT_EQ(Tap("RoyalJelly/GeneratorUi/buttonPanel/UpdateButtonD"), "UpdateButtonD");
        EXPECT_EQ(context.FindGenerator("RoyalJelly")->Owned, 1);
        scene.reset();
    }
}

// Nothing of a panel lies outside the canvas's width, and every label is readable on a phone.
TEST_F(DevelopmentPageTest, PanelsFitThePortraitCanvas) {
    localization.LoadFolder(std::filesystem::path(BEEFARM_CONTENT_DIR) / "locale");
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        localization.SetLanguage(language);
        Build(Shipped());
        Begin();
        // Prices grow at run time: the longest idle number must fit the button too.
        for (auto* p : canvas->GetComponentsInChildren<GeneratorUi>(true)) {
            p->NextPrice->text = p->NextPriceD->text = "888.888 Qa";
        }
        engine::UiLayout::Apply(*scene);
        for (auto* t : canvas->GetComponentsInChildren<engine::Text>(true)) {
            const engine::Rect r = t->gameObject().rect()->CanvasRect();
            EXPECT_GE(t->fontSize, 24) << t->gameObject().Path();
            EXPECT_GE(r.x, 0) << t->gameObject().Path();
            EXPECT_LE(r.x + r.w, engine::kCanvasWidth) << t->gameObject().Path();
            // A generous estimate of the text's width against its box.
            size_t glyphs = 0;
            for (unsigned char ch : t->text) glyphs += (ch & 0xC0) != 0x80;
            EXPECT_LE(glyphs * t->fontSize * (t->bold ? 0.62f : 0.56f), r.w + 1) << t->gameObject().Path() << " '" << t->text << "'";
        }
        scene.reset();
    }
}

// A new player on the assembled farm: taps the production button whenever it is ready, opens
// the development page once the first upgrade is affordable and buys it with its buy button.
TEST_F(DevelopmentPageTest, NewPlayerBuysTheFirstUpgradeWithinAMinute) {
    SaveFileManager::DeleteSaveFiles();
    std::string error;
    ASSERT_TRUE(game::LoadGameContext(context, game::DefaultContentFile(), error)) << error;
    engine::Platform platform;
    platform.feedback = &feedback;
    platform.localization = &localization;
    scene = std::make_unique<engine::Scene>(platform);
    game::BuildFarmScene(*scene, context);
    scene->Begin();
    GuiController* gui = GuiController::Find(*scene);
    ASSERT_NE(gui, nullptr);

    auto& button = Get<ProduceButtonUi>("ProduceButtonUi");
    const std::string buy = "BeeWorker/GeneratorUi/buttonPanel/UpdateButton";
    Generator& worker = *context.FindGenerator("BeeWorker");
    double boughtAt = -1;
    int taps = 0, pageFrames = -1;
    for (int frame = 0; frame < 60 * 60 && boughtAt < 0; ++frame) {
        scene->Frame(1.f / 60);
        if (pageFrames < 0) {
            if (button.buttonIsActive() && Tap("ProduceButtonUi") == "ProduceButtonUi") ++taps;
            if (context.gameData.Money >= worker.NextBuildCostForOne) {
                gui->ShowEntwicklungsPanel();
                pageFrames = 0;
            }
        } else if (++pageFrames > 30 && Tap(buy) == "UpdateButton") {  // once the page has faded in
            boughtAt = frame / 60.0;
        }
    }
    std::printf("development page: first upgrade bought after %.1f s and %d taps\n", boughtAt, taps);
    ASSERT_GE(boughtAt, 0);
    EXPECT_LE(boughtAt, 60);
    EXPECT_GE(taps, 3);  // not free: it takes a few batches of bees
    EXPECT_EQ(worker.Owned, 1);
    EXPECT_GT(context.gameData.produceBeesPerTick, 0);  // the rates follow the purchase at once
    EXPECT_EQ(Get<engine::Text>("BeeWorker/GeneratorUi/SliderUpdaterText").text, "1/50");
}

}  // namespace
