// The spring behind popup panels: the solved oscillator and the panel's entrance and exit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/Damping.h"
#include "ui/PopUpPanel.h"

namespace {

TEST(Damping, SolvedCaseFitsThreeHalfSwings) {
    const Damping d(0.5f, 3, 0, 2);
    EXPECT_NEAR(d._B, 4.f / 3.f, 1e-6f);
    EXPECT_NEAR(d._omega_d, 3 * Damping::kPi, 1e-5f);
    EXPECT_NEAR(d._omega, 10.882796f, 1e-4f);
    EXPECT_EQ(d._A, 0.f);
    EXPECT_EQ(d._zeta, 0.5f);
    for (float t : {0.f, 1.f / 3.f, 2.f / 3.f, 1.f}) EXPECT_NEAR(d.GetValue(t), 0.f, 1e-5f) << t;
    // Initial slope is 2*pi*v0.
    const float h = 1e-3f;
    EXPECT_NEAR((d.GetValue(h) - d.GetValue(-h)) / (2 * h), Damping::kTwoPi * 2, 0.05f);
}

TEST(Damping, ClosedFormWithoutInitialVelocity) {
    const Damping d(0.5f, 3, 1, 0);
    EXPECT_NEAR(d._B, 0.5773503f, 1e-6f);
    EXPECT_NEAR(d._omega, 9.6735973f, 1e-4f);
    EXPECT_NEAR(d._omega_d, 8 * Damping::kPi / 3, 1e-4f);
    EXPECT_FLOAT_EQ(d.GetValue(0), 1.f);
    const float h = 1e-3f;
    EXPECT_NEAR((d.GetValue(h) - d.GetValue(-h)) / (2 * h), 0.f, 1e-2f);
    // The third zero lies at t = 1.
    EXPECT_NEAR(d.GetValue(1), 0.f, 1e-5f);
}

TEST(Damping, OtherPowersAndStartsHoldTheirZeros) {
    struct C {
        float zeta;
        int k;
        float y0, v0;
    };
    const C cases[] = {{0.5f, 3, 0, 5}, {0.5f, 3, 0, -2}, {0.3f, 2, 1, 1}, {0.3f, 2, 1, -1}, {0.1f, 4, -1, 0.5f}};
    for (const C& c : cases) {
        const Damping d(c.zeta, c.k, c.y0, c.v0);
        EXPECT_NEAR(d.GetValue(1), 0.f, 1e-4f) << c.v0;
        const float h = 1e-3f;
        const float slope = (d.GetValue(h) - d.GetValue(-h)) / (2 * h);
        EXPECT_NEAR(slope, Damping::kTwoPi * c.v0, 0.05f) << c.zeta << " " << c.v0;
        if (c.y0 == 0) {
            EXPECT_NEAR(d._B, 2 * c.v0 / 3, 1e-5f);
        }
    }
}

TEST(Damping, BadRatiosGiveNumbersNotNaN) {
    for (float zeta : {1.f, 2.f, -0.5f, NAN}) {
        const Damping d(zeta, 3, 0, 2);
        EXPECT_TRUE(std::isfinite(d.GetValue(0.3f))) << zeta;
    }
    const Damping still(0.5f, 3, 0, 0);  // no value and no velocity: at rest
    EXPECT_EQ(still.GetValue(0.4f), 0.f);
}

// A panel with a scaled child, built in a scene that is stepped in fixed frames.
struct SpringPanelFixture : ::testing::Test {
    engine::Scene scene;
    engine::GameObject* panel = nullptr;
    UiSystem::PopUpPanel* popUp = nullptr;
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        auto& root = scene.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        panel = &root.AddChild("Panel");
        panel->AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 400});
        popUp = &root.AddComponent<UiSystem::PopUpPanel>();
        popUp->_transform = panel->handle();
        panel->transform.localScale = {1, 1, 1};
        scene.Begin();
    }
    float Scale() const { return panel->transform.localScale.x; }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) scene.Frame(kDt);
    }
};

TEST_F(SpringPanelFixture, EntranceTable) {
    const float p[] = {0, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    const float scale[] = {0, 0.5f, 1, 1.631f, 1.345f, 1, 0.897f, 0.944f, 1, 1.017f, 1.009f, 1};
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(popUp->GetAppearValue(p[i]), scale[i], 5e-4f) << p[i];
    // Continuous where the ramp hands over to the spring.
    EXPECT_FLOAT_EQ(popUp->GetAppearValue(0.1f), 1.f);
    EXPECT_NEAR(popUp->GetAppearValue(0.1001f), 1.f, 2e-3f);
}

TEST_F(SpringPanelFixture, InitializationHidesThePanel) { EXPECT_EQ(Scale(), 0.f); }

TEST_F(SpringPanelFixture, EntranceThenAutomaticExit) {
    popUp->Show("");
    Run(0.01f);  // the zero delay takes one frame
    Run(0.1f);   // 0.1 s into the spring: p = 0.2, the peak
    EXPECT_NEAR(Scale(), 1.631f, 0.01f);
    Run(0.45f);
    EXPECT_EQ(Scale(), 1.f);
    Run(1.40f);  // 1.96 s since Show: still there
    EXPECT_EQ(Scale(), 1.f);
    Run(0.05f);  // 2.01 s: the exit has begun
    Run(0.10f);
    EXPECT_NEAR(Scale(), 0.5f, 0.08f);
    Run(0.15f);
    EXPECT_EQ(Scale(), 0.f);
}

TEST_F(SpringPanelFixture, SecondShowRestartsEntranceAndPostponesExit) {
    popUp->Show("");
    Run(0.1f);
    EXPECT_GT(Scale(), 0.f);
    popUp->Show("");
    EXPECT_EQ(Scale(), 0.f);
    Run(2.0f);  // 2.1 s after the first Show, 2.0 after the second: the exit waits
    EXPECT_EQ(Scale(), 1.f);
    Run(0.3f);
    EXPECT_EQ(Scale(), 0.f);
}

TEST_F(SpringPanelFixture, HideDuringEntrance) {
    popUp->Show("");
    Run(0.1f);
    popUp->Hide();
    Run(0.25f);  // the exit has reached 0; the entrance still writes in the same frames
    Run(0.2f);   // the entrance ends at exactly 1
    EXPECT_EQ(Scale(), 1.f);
    Run(1.5f);   // 2.05 s since Show: the automatic exit still follows
    Run(0.2f);
    EXPECT_EQ(Scale(), 0.f);
}

TEST_F(SpringPanelFixture, HideAfterEntranceShrinksInAFifthOfASecond) {
    popUp->_appearTime = 100;
    popUp->Show("");
    Run(0.6f);
    popUp->Hide();
    EXPECT_EQ(Scale(), 1.f);
    Run(0.1f);
    EXPECT_NEAR(Scale(), 0.5f, 0.06f);
    Run(0.11f);
    EXPECT_EQ(Scale(), 0.f);
}

}  // namespace
