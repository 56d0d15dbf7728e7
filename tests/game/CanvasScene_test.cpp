// The assembled canvas: names the driver and tests reach, the controller's wiring, the
// transitions bound to the bottom menu and the close controls, and the offline report.
#include "game/CanvasScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "production/GameManager.h"
#include "engine/Feedback.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/GuiController.h"
#include "ui/PopUpPanel.h"

namespace {

using engine::GameObject;

// SetUp makes only a scene with a bare canvas. Each test calls Build itself, so it can first fill
// the context, add managers or begin the scene, depending on the order it wants to try.
struct CanvasFixture : ::testing::Test {
    engine::Feedback feedback;
    std::unique_ptr<engine::Scene> scene;
    game::GameContext context;
    GameObject* canvas = nullptr;
    GuiController* gui = nullptr;

    void SetUp() override {
        engine::Platform platform;
        // The platform keeps this address, so feedback is declared before the scene and outlives
        // it.
        platform.feedback = &feedback;
        scene = std::make_unique<engine::Scene>(platform);
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    void Build() {
        game::BuildCanvas(*scene, context, *canvas);
        gui = canvas->GetComponent<GuiController>();
        // Inside a helper an ASSERT leaves only the helper; the test itself would go on with a
        // null gui.
        ASSERT_TRUE(gui);
    }
    void TearDown() override {
        // Destroyed here by hand because context is declared after the scene and would otherwise
        // go first, while components still refer to it. With the scene gone, an event that still
        // has subscribers means one was not released.
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    void Run(float seconds) {
        // Steps of 0.02 s, so Run(0.5f) is 25 frames. Rounding matters: a float quotient just
        // under 25 would be cut to 24.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.02f)); i < n; ++i) scene->Frame(0.02f);
    }
    GameObject& At(const char* path) {
        GameObject* o = canvas->FindChild(path);
        EXPECT_TRUE(o) << path;
        // Falling back to the canvas lets the test report the missing path and carry on instead of
        // dereferencing null.
        return o ? *o : *canvas;
    }
    engine::Text& TextAt(const char* path) { return *At(path).GetComponent<engine::Text>(); }
    void Click(const char* path) {
        auto* b = At(path).GetComponent<engine::Button>();
        ASSERT_TRUE(b) << path;
        // Raises the event directly, without any pointer or raycast, so a click here also works on
        // a control that is covered or fading.
        b->onClick.Raise();
    }
};

TEST_F(CanvasFixture, FieldsAreChildrenNamedAfterThem) {
    Build();
    scene->Begin();
    for (const char* p : {"TopPannelUi/MoneyTxt", "TopPannelUi/MoneyPerSecondTxt", "TopPannelUi/EmployeesTxt", "TopPannelUi/MineralsPerMinuteTxt",
                          "TopPannelUi/DiamantenTxt", "TopPannelUi/DiamonPiggyBank", "SettingsPage/bees", "SettingsPage/GoldAllTimes",
                          "SilosPage/lbl_SilosAktuel", "SilosPage/lbl_earnings", "OfflinePopUp/Panel/Money", "OfflinePopUp/Panel/Employee",
                          "RewardPopUp/Panel/Money", "RewardDiamondBonusPopUp/Panel/Money", "RewardDiamondPopUp/Panel/Money"}) {
        EXPECT_TRUE(At(p).GetComponent<engine::Text>()) << p;
    }
    for (const char* p : {"TopPannelUi/HoneyproductImage", "TopPannelUi/BeeImage"}) EXPECT_TRUE(At(p).GetComponent<engine::Image>()) << p;
    // Everything is closed; the bars stay.
    for (auto& list : {gui->PannelListe, gui->ModalListe}) {
        for (auto h : list) {
            // The handle must still lead to an object before its state can be read.
            ASSERT_TRUE(h.Get());
            EXPECT_FALSE(h.Get()->activeSelf()) << h.Get()->name();
        }
    }
    EXPECT_EQ(GuiController::Find(*scene), gui);
    EXPECT_TRUE(scene->Find("TopPannelUi"));
    EXPECT_TRUE(scene->Find("BottomMenu"));
}

TEST_F(CanvasFixture, TopBarShowsTheRecordBeforeTheFirstTick) {
    // Set before Build, with no game tick run, so the texts can only come from the record itself.
    // 999.5 shows as "1000": it is rounded to a whole number and gets no K.
    context.gameData.Money = 2.5e9;
    context.gameData.MoneyRatePerTick = 2500;
    context.gameData.producedBees = 999.5;
    Build();
    scene->Begin();
    scene->Frame(0.02f);
    EXPECT_EQ(TextAt("TopPannelUi/MoneyTxt").text, "2.500 B");
    EXPECT_EQ(TextAt("TopPannelUi/MoneyPerSecondTxt").text, "2.500 K/s.");
    EXPECT_EQ(TextAt("TopPannelUi/EmployeesTxt").text, "1000");
}

TEST_F(CanvasFixture, BottomMenuOpensPagesThatFadeInAndCloseWithTheirControl) {
    Build();
    scene->Begin();
    Click("BottomMenu/SettingsButton");
    GameObject& page = At("SettingsPage");
    ASSERT_TRUE(page.activeSelf());
    auto* group = page.GetComponent<engine::CanvasGroup>();
    // Input is blocked from the moment the page opens, before the fade has run a single frame.
    EXPECT_TRUE(group->blocksRaycasts);
    Run(0.5f);
    // Exact comparison is intended: the transition must end on its target, not merely near it.
    EXPECT_EQ(group->alpha, 1.f);
    EXPECT_EQ(page.transform.localScale.x, 1.f);
    Click("BottomMenu/BoosterButton");
    // Opening another page from the menu hides this one at once, without the fade that the close
    // control uses below.
    EXPECT_FALSE(page.activeSelf());
    Click("BoosterPanel/ReducerShopButton");
    EXPECT_TRUE(At("ReducerShopPage").activeSelf());
    Click("ReducerShopPage/CloseButton");
    EXPECT_TRUE(At("ReducerShopPage").activeSelf());  // fading out first
    Run(0.5f);
    EXPECT_FALSE(At("ReducerShopPage").activeSelf());
    // Reopened at once after a close: the pending close must not hide it again.
    Click("BottomMenu/PrestigeButton");
    // No frame runs between these clicks, so the close is still pending when the page is reopened.
    Click("Prestige_Page/CloseButton");
    Click("BottomMenu/PrestigeButton");
    Run(0.5f);
    EXPECT_TRUE(At("Prestige_Page").activeSelf());
    EXPECT_EQ(At("Prestige_Page").GetComponent<engine::CanvasGroup>()->alpha, 1.f);
}

TEST_F(CanvasFixture, OfflineReportOfTheFirstFrameSpringsInAndCollectsOnce) {
    // Has to exist before Build, which looks for it and sets its guiController.
    auto& gm = scene->CreateObject("Managers").AddChild("GameManager").AddComponent<GameManager>();
    gm._gameData = &context.gameData;
    gm._productData = &context.productData;
    gm._statisticData = &context.statisticData;
    Build();
    EXPECT_EQ(gm.guiController, gui);  // wired by the assembly
    scene->Begin();
    // The balance already stands at 72000 when the report opens, and collecting adds the reported
    // 72000 once more, giving 144000.
    context.gameData.Money = 72000;
    gui->ShowOflineProgressionPopUp(72000, 7200);
    GameObject& panel = At("OfflinePopUp/Panel");
    EXPECT_EQ(panel.transform.localScale.x, 0.f);
    Run(0.3f);
    // Only the start of the movement is checked here; the exact size is compared once 0.9 s have
    // passed in total.
    EXPECT_GT(panel.transform.localScale.x, 0.f);
    Run(0.6f);
    EXPECT_EQ(panel.transform.localScale.x, 1.f);
    EXPECT_EQ(TextAt("OfflinePopUp/Panel/Money").text, "72.000 K");
    EXPECT_EQ(TextAt("OfflinePopUp/Panel/Employee").text, "7.200 K");
    Run(5.f);  // waits for the player
    EXPECT_EQ(panel.transform.localScale.x, 1.f);
    Click("OfflinePopUp/Panel/CollectButton");
    EXPECT_EQ(context.gameData.Money, 144000);
    EXPECT_FALSE(At("OfflinePopUp").activeSelf());
}

TEST_F(CanvasFixture, RewardPopUpCollectsThenCloses) {
    Build();
    scene->Begin();
    gui->ShowRewardPopUp(1500);
    Run(0.8f);
    EXPECT_EQ(TextAt("RewardPopUp/Panel/Money").text, "1.500 K");
    Click("RewardPopUp/Panel/CollectButton");
    EXPECT_EQ(context.gameData.Money, 1500);
    // Input is released at once, while the object stays active until its closing transition ends,
    // hence the 0.3 s before the next check.
    EXPECT_FALSE(At("RewardPopUp").GetComponent<engine::CanvasGroup>()->blocksRaycasts);
    Run(0.3f);
    EXPECT_FALSE(At("RewardPopUp").activeSelf());
    gui->ShowRewardDiamondBonusPopUp(7);
    // Clicked without running a frame: the reward can be collected while the pop-up is still
    // opening.
    Click("RewardDiamondBonusPopUp/Panel/CollectButton");
    EXPECT_EQ(context.gameData.Diamonds, 7);
}

TEST_F(CanvasFixture, BuildingIntoARunningSceneWiresBeforeWaking) {
    // The reverse of the other tests' order: the scene is already running when the canvas is
    // assembled. The pages must still end up wired, and the pop-ups closed.
    scene->Begin();
    Build();
    for (auto h : gui->ModalListe) {
        ASSERT_TRUE(h.Get());
        EXPECT_FALSE(h.Get()->activeSelf());
    }
    EXPECT_EQ(gui->PannelListe.size(), 9u);
    gui->ShowSiloPage();
    // One frame is needed for the page to write its labels.
    scene->Frame(0.02f);
    EXPECT_EQ(TextAt("SilosPage/lbl_SilosAktuel").text, "1");
    EXPECT_EQ(TextAt("SilosPage/lbl_earnings").text, "2");
}

}  // namespace
