// The production button: what a tap adds (exactly the room left at the cap), the cooldown it
// starts and how a tap during it is answered, its gauge, label and bee picture.
#include "ui/ProduceButtonUi.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "ui/NumberFormatter.h"
#include "ui/PrestigePanelUi.h"

namespace {

using engine::Image;

struct ProduceButtonTest : paneltest::PanelFixture {
    ProduceButtonUi* ui = nullptr;
    int clicks = 0;
    engine::ConnectionList connections;

    void SetUp() override {
        game::Content content;
        content.prestigeLevels = {{0, "Honey Bee", 1, 0, "prestige_bee_0"}, {1, "Carniolan", 1.5, 100, "prestige_bee_1"}};
        Build(std::move(content), /*withPage=*/false);
        context.prestigeData.prestigeLevelList = context.content.prestigeLevels;
        ui = &Get<ProduceButtonUi>("ProduceButtonUi");
        connections += ProduceButtonUi::OnProduceButtonClickE.Subscribe(this, [this] { ++clicks; });
    }
    void TearDown() override {
        connections.Clear();
        PanelFixture::TearDown();
    }
    GameData& g() { return context.gameData; }
    float Gauge() { return Get<Image>("ProduceButtonUi/SliderImage").fillAmount; }
    // The invariant: ready exactly while both pictures are untinted.
    void ExpectTint(bool ready) {
        const engine::Color want = ready ? ProduceButtonUi::NormalColor() : ProduceButtonUi::DimmedColor();
        EXPECT_EQ(ui->buttonIsActive(), ready);
        EXPECT_EQ(Get<Image>("ProduceButtonUi/EmployeeImage").color, want);
        EXPECT_EQ(Get<Image>("ProduceButtonUi/EmployeeImageBG").color, want);
    }
};

TEST_F(ProduceButtonTest, TapAtTheCapAddsExactlyWhatFitsThenNothing) {
    g().producedBees = 295;
    g().MaxProduceBees = 300;
    g().ProduceBeesPerClick = 10;
    Begin();
    ExpectTint(true);

    EXPECT_EQ(Tap("ProduceButtonUi"), "ProduceButtonUi");
    EXPECT_DOUBLE_EQ(g().producedBees, 300);
    EXPECT_DOUBLE_EQ(g().producedBeesAllTimes, 5);
    EXPECT_EQ(clicks, 1);
    ExpectTint(false);
    EXPECT_EQ(Gauge(), 0);

    for (int i = 0; i < 200; ++i) scene->Frame(1.f / 60);
    ExpectTint(true);
    Tap("ProduceButtonUi");
    EXPECT_DOUBLE_EQ(g().producedBees, 300);
    EXPECT_EQ(clicks, 2);  // still an accepted tap: a cooldown, the success feedback, the event
    ExpectTint(false);
    EXPECT_EQ(feedback.history(), (std::vector<std::string>{"produceOK", "produceOK"}));
}

TEST_F(ProduceButtonTest, TapDuringTheCooldownOnlyPlaysTheError) {
    g().MaxProduceBees = 300;
    Begin();
    Tap("ProduceButtonUi");
    for (int i = 0; i < 30; ++i) scene->Frame(1.f / 60);
    const float gauge = Gauge();
    const double bees = g().producedBees;
    ASSERT_GT(gauge, 0.1f);

    Tap("ProduceButtonUi");
    EXPECT_EQ(g().producedBees, bees);
    EXPECT_EQ(Gauge(), gauge);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(feedback.lastPlayed(), "produceError");
    ExpectTint(false);
    scene->Frame(1.f / 60);
    EXPECT_GT(Gauge(), gauge);  // the cooldown went on
}

TEST_F(ProduceButtonTest, CooldownEndsOnTheFrameTheElapsedSumReachesIt) {
    struct Case {
        float timeFactor;
        int readyAfterFrames;  // at 60 frames per second
    };
    // 3 s: the frame on which the float sum of 1/60 first reaches 3; 0 and below: the next frame.
    float sum = 0;
    int framesFor3 = 0;
    while (sum < 3.f) sum += 1.f / 60, ++framesFor3;
    Begin();
    for (const Case c : {Case{3, framesFor3}, Case{0, 1}, Case{-5, 1}}) {
        SCOPED_TRACE(c.timeFactor);
        g().ProduceBeesTimeFactor = c.timeFactor;
        GameManager::OnUpdateUiE.Raise();
        ASSERT_TRUE(ui->buttonIsActive());
        Tap("ProduceButtonUi");
        for (int f = 1; f < c.readyAfterFrames; ++f) {
            scene->Frame(1.f / 60);
            ASSERT_FALSE(ui->buttonIsActive()) << "frame " << f;
            if (f == 90) {
                EXPECT_NEAR(Gauge(), 0.5f, 0.01f);
            }
        }
        scene->Frame(1.f / 60);
        ExpectTint(true);
        EXPECT_EQ(Gauge(), 1.f);
    }
}

TEST_F(ProduceButtonTest, ReadyBeforeItsFirstFrame) {
    scene->Begin();  // built and enabled, no frame yet
    ExpectTint(true);
    Tap("ProduceButtonUi");
    EXPECT_DOUBLE_EQ(g().producedBees, 1);
    scene->Frame(1.f / 60);
    ExpectTint(false);  // the first frame does not cut the cooldown short
}

TEST_F(ProduceButtonTest, ShorterCooldownTakesEffectAfterTheNextSimulationStep) {
    Begin();
    Tap("ProduceButtonUi");
    for (int i = 0; i < 60; ++i) scene->Frame(1.f / 60);
    g().ProduceBeesTimeFactor = 0.5f;
    scene->Frame(1.f / 60);
    EXPECT_FALSE(ui->buttonIsActive());  // the button still counts to the old length
    GameManager::OnUpdateUiE.Raise();
    scene->Frame(1.f / 60);
    EXPECT_TRUE(ui->buttonIsActive());
}

TEST_F(ProduceButtonTest, PerTapLabel) {
    g().ProduceBeesPerClick = 3.5;
    Begin();
    auto& label = Get<engine::Text>("ProduceButtonUi/AmoutPerClick");
    EXPECT_EQ(label.text, "+3.5");  // first frame: the plain number until the first step
    for (double perClick : {1.0, 999.0, 1000.0, 123456.0}) {
        g().ProduceBeesPerClick = perClick;
        GameManager::OnUpdateUiE.Raise();
        EXPECT_EQ(label.text, "+" + (perClick < 1000 ? NumberFormatter::NumberOnly(perClick) : NumberFormatter::IdleNumbers(perClick)));
    }
    EXPECT_NE(NumberFormatter::NumberOnly(1000), NumberFormatter::IdleNumbers(1000));  // the table tells them apart
}

TEST_F(ProduceButtonTest, BeePictureFollowsThePrestigeLevel) {
    auto& bee = Get<Image>("ProduceButtonUi/EmployeeImage");
    context.prestigeData.prestigeIdInSlott = 1;
    Begin();
    EXPECT_EQ(bee.sprite, "prestige_bee_1");
    context.prestigeData.prestigeIdInSlott = 7;  // no such level: the picture stays
    PrestigePanelUi::OnUpgradePrestigeE.Raise();
    EXPECT_EQ(bee.sprite, "prestige_bee_1");
    context.prestigeData.prestigeIdInSlott = 0;
    PrestigePanelUi::OnUpgradePrestigeE.Raise();
    EXPECT_EQ(bee.sprite, "prestige_bee_0");
}

TEST(ProduceButtonWithoutData, TapsAreHarmless) {
    engine::Scene scene;
    auto& o = scene.CreateObject("ProduceButtonUi");
    auto& ui = o.AddComponent<ProduceButtonUi>();
    scene.Begin();
    scene.Frame(0.016f);
    ui.ProduceEmployee();  // no records, no images, no feedback service
    for (int i = 0; i < 400; ++i) scene.Frame(0.016f);
    EXPECT_TRUE(ui.buttonIsActive());
}

}  // namespace
