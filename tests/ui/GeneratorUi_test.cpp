// The generator panels: buying on a tap and while held, the lock overlay, the maximum panel,
// the bonus label and the diamond price.
#include "ui/GeneratorUi.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "ui/NumberFormatter.h"

namespace {

using engine::Button;
using engine::Image;
using engine::Text;
using IdleEngine::Generators::Generator;
using paneltest::Currency;
using paneltest::Entry;

// Builds three panels from a small content set, then drives them through taps, held presses and
// frames. Money, points or diamonds set between BuildPanels and Begin are what the first draw
// shows. Later direct changes to those amounts reach a panel when something redraws it: its own
// purchase, OnUpdateUiE, or reopening the page.
struct GeneratorUiTest : paneltest::PanelFixture {
    // A refused click raises the event too, so the size counts announcements, not units bought;
    // Owned tells the purchases.
    std::vector<double> purchaseTimes;  // scene time of every OnBuyGeneratorE
    engine::ConnectionList connections;

    // Cheap (10, max 5), Locked (needs 3 points) and Gems (diamonds) in one tier.
    void BuildPanels(std::function<void(game::Content&)> edit = {}) {
        game::Content c;
        c.generators = {Entry("Cheap", 10, 5), Entry("Locked", 20, 10, 3), Entry("Gems", 4, 10, 0, Currency::Diamond)};
        c.tiers = {{"tier_one", 3, {"Cheap", "Locked", "Gems"}}};
        // The edit has to run before Build, which takes the content over by move; the tests use it
        // to change starting levels, maxima and cost factors.
        if (edit) edit(c);
        Build(std::move(c));
        // The event belongs to the class, not to a panel, so it outlives this fixture, while the
        // handler captures this and reads the scene.
        connections += GeneratorUi::OnBuyGeneratorE.Subscribe(this, [this] { purchaseTimes.push_back(scene->time().time); });
    }
    void TearDown() override {
        // Unsubscribe before the base tears down, so that no late purchase event can call a
        // handler whose scene is gone.
        connections.Clear();
        PanelFixture::TearDown();
    }
    GameData& g() { return context.gameData; }
    Generator& Gen(const char* name) { return *context.FindGenerator(name); }
    // Gives the path below the canvas, such as "Cheap/GeneratorUi/titel"; with no field it names
    // the object that holds the GeneratorUi component itself.
    std::string Panel(const std::string& gen, const std::string& field = "") {
        return gen + "/GeneratorUi" + (field.empty() ? "" : "/" + field);
    }
    // This is the gold button. A diamond generator shows UpdateButtonD instead, so its test builds
    // that path itself.
    std::string BuyButton(const std::string& gen) { return Panel(gen, "buttonPanel/UpdateButton"); }
};

TEST_F(GeneratorUiTest, FirstFrameFillsThePanel) {
    BuildPanels();
    g().Money = 100;
    Begin();
    EXPECT_EQ(Get<Text>(Panel("Cheap", "titel")).text, "Cheap Bees");
    EXPECT_EQ(Get<Text>(Panel("Cheap", "unterTitel")).text, "+6 bees");
    EXPECT_EQ(Get<Text>(Panel("Locked", "titel")).text, "t_Locked");  // untranslated term shows as it is
    EXPECT_EQ(Get<Image>(Panel("Cheap", "IconPlate/image")).sprite, "gen_Cheap");
    EXPECT_EQ(Get<Text>(Panel("Cheap", "buttonPanel/UpdateButton/NextPrice")).text, NumberFormatter::IdleNumbers(10));
    EXPECT_EQ(Get<Text>(Panel("Cheap", "SliderUpdaterText")).text, "0/5");
    EXPECT_TRUE(Active(BuyButton("Cheap")));
    EXPECT_FALSE(Active(Panel("Cheap", "buttonPanel/UpdateButtonD")));
}

TEST_F(GeneratorUiTest, TapBuysOneAndRedrawsWithTheNextPrice) {
    BuildPanels();
    g().Money = 12;
    Begin();
    EXPECT_EQ(Tap(BuyButton("Cheap")), "UpdateButton");
    EXPECT_EQ(Gen("Cheap").Owned, 1);
    // The first unit costs 10, so 12 - 10 leaves 2.
    EXPECT_DOUBLE_EQ(g().Money, 2);
    EXPECT_EQ(g().EngeenirigPoints, 1);
    EXPECT_EQ(purchaseTimes.size(), 1u);
    // The price grows by half, 10 * 1.5 = 15. That is more than the 2 left, which is why the
    // button is dimmed below.
    EXPECT_EQ(Get<Text>(Panel("Cheap", "buttonPanel/UpdateButton/NextPrice")).text, NumberFormatter::IdleNumbers(15));
    EXPECT_EQ(Get<Text>(Panel("Cheap", "SliderUpdaterText")).text, "1/5");
    // One of five owned fills the slider to 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(Get<engine::Slider>(Panel("Cheap", "SliderUpdater")).normalizedValue(), 0.2f);
    EXPECT_EQ(feedback.lastPlayed(), "generatorBuy");

    // Not affordable now: the button is dimmed and a tap on it clicks nothing.
    EXPECT_FALSE(Get<Button>(BuyButton("Cheap")).interactable);
    EXPECT_EQ(Get<Image>(Panel("Cheap", "buttonPanel/UpdateButton/UpdateButtonImage")).color, GeneratorUi::DimmedColor());
    EXPECT_EQ(Tap(BuyButton("Cheap")), "none");
    EXPECT_EQ(Gen("Cheap").Owned, 1);
    // The click action itself still announces a refused purchase.
    Get<GeneratorUi>(Panel("Cheap")).OnUpdateClick();
    EXPECT_EQ(Gen("Cheap").Owned, 1);
    EXPECT_EQ(purchaseTimes.size(), 2u);
}

TEST_F(GeneratorUiTest, LockOverlayUntilEnoughPointsThenTheNextRefreshUnlocks) {
    BuildPanels();
    g().Money = 1000;
    // Each purchase of Cheap adds one point, so starting at 1 the two taps below lead to 2 and
    // then to the 3 that Locked needs. They cost 10 + 15 = 25, which leaves 975, plenty for
    // Locked.
    g().EngeenirigPoints = 1;
    Begin();
    EXPECT_TRUE(Active(Panel("Locked", "overlayGO")));
    EXPECT_FALSE(Active(Panel("Locked", "buttonPanel")));
    EXPECT_EQ(Get<Text>(Panel("Locked", "overlayGO/LockTxt")).text, "Unlocks after 3 upgrades");
    // The overlay takes no click, and the button beneath it is hidden, so a tap on a locked panel
    // reaches nothing.
    EXPECT_EQ(Tap(Panel("Locked", "overlayGO")), "none");

    Tap(BuyButton("Cheap"));  // 2 points: one short
    GameManager::OnUpdateUiE.Raise();
    EXPECT_TRUE(Active(Panel("Locked", "overlayGO")));
    Tap(BuyButton("Cheap"));  // 3 points
    EXPECT_TRUE(Active(Panel("Locked", "overlayGO")));  // the other panel redraws on the next step
    GameManager::OnUpdateUiE.Raise();
    EXPECT_FALSE(Active(Panel("Locked", "overlayGO")));
    EXPECT_TRUE(Active(BuyButton("Locked")));
    EXPECT_EQ(Tap(BuyButton("Locked")), "UpdateButton");
    EXPECT_EQ(Gen("Locked").Owned, 1);
}

TEST_F(GeneratorUiTest, MaximumPanelReplacesTheButtonEvenUnderTheLock) {
    BuildPanels([](game::Content& c) {
        // Both generators start exactly at their maxima, 5 and 10. No points are given, so Locked,
        // which needs 3, stays locked as well. The maximum and the lock are independent states,
        // and either one hides the button panel.
        c.generators[0].generator.Owned = 5;
        c.generators[1].generator.Owned = 10;
    });
    g().Money = 1e9;
    Begin();
    EXPECT_TRUE(Active(Panel("Cheap", "maxTextPanel")));
    EXPECT_FALSE(Active(Panel("Cheap", "buttonPanel")));
    EXPECT_FALSE(Active(Panel("Cheap", "overlayGO")));
    EXPECT_EQ(Get<Text>(Panel("Cheap", "SliderUpdaterText")).text, "5/5");
    // Locked and at its maximum: both show.
    EXPECT_TRUE(Active(Panel("Locked", "maxTextPanel")));
    EXPECT_TRUE(Active(Panel("Locked", "overlayGO")));
    EXPECT_FALSE(Active(Panel("Locked", "buttonPanel")));
    EXPECT_EQ(Get<Text>(Panel("Locked", "SliderUpdaterText")).text, "10/10");
}

TEST_F(GeneratorUiTest, BonusLabelInTheUnitOfWhatItRaises) {
    // The shipped texts, for the singular and the German units.
    localization.LoadFolder(game::DefaultContentFile().parent_path() / "locale");
    struct Case {
        paneltest::GeneratorType type;
        int revenueNormalized, owned;
        const char* language;
        const char* text;
    };
    // The number is RevenueNormalized times Owned: 5 * 3 gives 15 %. For BeeProdButton the product
    // is divided by 100, so 100 * 25 gives 25 bees. The singular is used for exactly 1, while 0
    // takes the plural, and BeeBuildTime shows a minus because it shortens a time. Owned may
    // exceed the panel's maximum of 5 here, since the label does not cap it.
    const Case cases[] = {
        {paneltest::GeneratorType::MoneyMultiplier, 5, 3, "en", "( + 15 % )"},
        {paneltest::GeneratorType::HoneyMultiplier, 10, 0, "en", "( + 0 % )"},
        {paneltest::GeneratorType::BeeAutoklicker, 5, 3, "en", "( + 15 bees/min )"},
        {paneltest::GeneratorType::BeeAutoklicker, 6, 2, "de", "( + 12 Bienen/Min. )"},
        // A bee per tap is a normalised hundred: never "( + 100 % )".
        {paneltest::GeneratorType::BeeProdButton, 100, 0, "en", "( + 0 bees per tap )"},
        {paneltest::GeneratorType::BeeProdButton, 100, 1, "en", "( + 1 bee per tap )"},
        {paneltest::GeneratorType::BeeProdButton, 100, 25, "en", "( + 25 bees per tap )"},
        {paneltest::GeneratorType::BeeProdButton, 100, 1, "de", "( + 1 Biene pro Tipp )"},
        {paneltest::GeneratorType::BeeProdButton, 100, 3, "de", "( + 3 Bienen pro Tipp )"},
        {paneltest::GeneratorType::PumpenSlott, 1, 1, "en", "( + 1 slot )"},
        {paneltest::GeneratorType::PumpenSlott, 1, 2, "de", "( + 2 Pl\u00e4tze )"},
        {paneltest::GeneratorType::BeeBuildTime, 5, 2, "en", "( \u2212 10 % )"},
    };
    BuildPanels();
    Begin();
    auto& ui = Get<GeneratorUi>(Panel("Cheap"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        localization.SetLanguage(c.language);
        Gen("Cheap").generatorType = c.type;
        Gen("Cheap").RevenueNormalized = c.revenueNormalized;
        Gen("Cheap").Owned = c.owned;
        // Redraw only after the language and all three generator fields are set, because the label
        // is composed from them together.
        ui.ButtonsUpdateUi();
        EXPECT_EQ(Get<Text>(Panel("Cheap", "TotalRevenue")).text, c.text);
    }
}

TEST_F(GeneratorUiTest, HoldingBuysAfterPointFourThenEveryEighthOfASecond) {
    BuildPanels([](game::Content& c) {
        // A high maximum and a slowly rising price keep the cap and the money from ending the
        // series, so only the timing limits it.
        c.generators[0].generator.OwnedMax = 100;
        c.generators[0].generator.CostFactor = 1.01;
    });
    g().Money = 1e9;
    Begin();
    constexpr float dt = 1.f / 1000;  // a high frame rate, so each purchase lands close to its moment
    const engine::Vec2 at = Centre(BuyButton("Cheap"));
    const double pressedAt = scene->time().time;
    Pointer().Press(at);
    for (int i = 0; i < 1000; ++i) scene->Frame(dt);
    // The waits are 0.4 s and then 0.125 s, so the fifth purchase falls at 0.9 s and a sixth would
    // fall at 1.025 s, after this one second of frames.
    ASSERT_EQ(purchaseTimes.size(), 5u);
    const double expected[] = {0.4, 0.525, 0.65, 0.775, 0.9};
    for (size_t k = 0; k < 5; ++k) {
        const double t = purchaseTimes[k] - pressedAt;
        EXPECT_GE(t, expected[k] - 1e-4) << k;
        // A wait can end up to one frame late and the next starts from there, so the lag adds up:
        // the fifth purchase may come as late as 0.9 + 5 * 0.001 s. The extra 1e-4 absorbs
        // rounding in the summed times.
        EXPECT_LE(t, expected[k] + (k + 1) * dt + 1e-4) << k;  // each wait starts on a frame
    }
    Pointer().Release(at);  // the click on release buys once more
    // Five purchases from holding plus the click make 6; the further second of frames shows that
    // the repeat ended with the release.
    EXPECT_EQ(Gen("Cheap").Owned, 6);
    for (int i = 0; i < 1000; ++i) scene->Frame(dt);
    EXPECT_EQ(Gen("Cheap").Owned, 6);
}

TEST_F(GeneratorUiTest, HoldingWaitsForMoneyAndStopsAtTheMaximum) {
    BuildPanels();
    g().Money = 10;  // one unit now
    Begin();
    const engine::Vec2 at = Centre(BuyButton("Cheap"));
    Pointer().Press(at);
    // One second covers the first purchase at 0.4 s, which spends all the money, and the repeat
    // wait after it.
    for (int i = 0; i < 60; ++i) scene->Frame(1.f / 60);
    EXPECT_EQ(Gen("Cheap").Owned, 1);
    EXPECT_DOUBLE_EQ(g().Money, 0);
    // Money arrives between frames: the very next frame buys.
    g().Money = 15;
    // The wait had already run out while the money was missing, so the purchase is due at once and
    // does not start another 0.125 s.
    scene->Frame(1.f / 60);
    EXPECT_EQ(Gen("Cheap").Owned, 2);
    // At most one purchase per frame, even with a long frame.
    g().Money = 1e9;
    // Five seconds would hold 40 repeat waits, but they are not caught up: Owned rises by one,
    // from 2 to 3.
    scene->Frame(5.f);
    EXPECT_EQ(Gen("Cheap").Owned, 3);
    for (int i = 0; i < 600; ++i) scene->Frame(1.f / 60);
    EXPECT_EQ(Gen("Cheap").Owned, 5);
    EXPECT_TRUE(Active(Panel("Cheap", "maxTextPanel")));
    Pointer().Release(at);
    // The maximum panel replaced the button while it was still pressed; the held state must be
    // gone after the release all the same.
    EXPECT_FALSE(Get<GeneratorUi>(Panel("Cheap")).isButtonDown());
}

TEST_F(GeneratorUiTest, DiamondPanelShowsAndRefreshesItsPrice) {
    BuildPanels();
    g().Diamonds = 5;
    Begin();
    const std::string button = Panel("Gems", "buttonPanel/UpdateButtonD");
    EXPECT_TRUE(Active(button));
    EXPECT_FALSE(Active(BuyButton("Gems")));
    EXPECT_EQ(Get<Text>(button + "/NextPriceD").text, NumberFormatter::IdleNumbers(4));
    EXPECT_TRUE(Get<Button>(button).interactable);
    EXPECT_EQ(Tap(button), "UpdateButtonD");
    EXPECT_EQ(Gen("Gems").Owned, 1);
    // The price of 4 comes out of the 5 diamonds, and the next one is 4 * 1.5 = 6, so the
    // remaining 1 dims the button.
    EXPECT_DOUBLE_EQ(g().Diamonds, 1);
    EXPECT_EQ(Get<Text>(button + "/NextPriceD").text, NumberFormatter::IdleNumbers(6));
    EXPECT_FALSE(Get<Button>(button).interactable);
    EXPECT_EQ(Get<Image>(button + "/UpdateButtonImageD").color, GeneratorUi::DimmedColor());
    g().Diamonds = 6;
    // Diamonds were set directly, without a purchase, so the panel needs this event to notice that
    // 6 now pays for the next unit.
    GameManager::OnUpdateUiE.Raise();
    EXPECT_TRUE(Get<Button>(button).interactable);
    EXPECT_EQ(Get<Image>(button + "/UpdateButtonImageD").color, GeneratorUi::NormalColor());
}

TEST_F(GeneratorUiTest, ReopenedPageShowsTheCurrentStateAtOnce) {
    BuildPanels();
    Begin();
    EXPECT_FALSE(Get<Button>(BuyButton("Cheap")).interactable);
    page->SetActive(false);
    g().Money = 10;  // earned while the page was closed; no simulation step since
    // Activating the page must redraw the panels by itself: no frame runs and no OnUpdateUiE is
    // raised before the checks.
    page->SetActive(true);
    EXPECT_TRUE(Get<Button>(BuyButton("Cheap")).interactable);
    EXPECT_EQ(Tap(BuyButton("Cheap")), "UpdateButton");
}

// Uses a bare scene without the fixture, so the component has no game data or generator. Its entry
// points must return quietly.
TEST(GeneratorUiWithoutData, PanelStaysEmpty) {
    engine::Scene scene;
    auto& ui = scene.CreateObject("GeneratorUi").AddComponent<GeneratorUi>();
    scene.Begin();
    ui.OnButtonHold();
    // One second is longer than the 0.4 s hold delay, so the held button comes due with nothing to
    // buy.
    scene.Frame(1);
    ui.OnUpdateClick();
    ui.ReciveUpdateUiE();
    // The hold is recorded even without data, and nothing here released it.
    EXPECT_TRUE(ui.isButtonDown());
}

}  // namespace
