// Reward, offline and information screens: what they show and what collecting credits.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameData.h"
#include "core/SiloShop.h"
#include "engine/Clock.h"
#include "engine/Feedback.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "core/PreferenceKeys.h"
#include "production/GameManager.h"
#include "production/ProductData.h"
#include "production/StatisticData.h"
#include "ui/GuiController.h"
#include "ui/OfflinePopUp.h"
#include "ui/RewardDiamondBonusPopUp.h"
#include "ui/RewardDiamondPopUp.h"
#include "ui/RewardPopUp.h"
#include "ui/SettingsPage.h"
#include "ui/ShipPage.h"
#include "ui/SilosPage.h"

namespace {

using engine::GameObject;

// Each test builds its own small scene, adds the screens it needs, calls scene->Begin() and then
// shows them through gui. The game, product and statistic data are plain members passed to the
// components by pointer, so a test sets a value before an action and reads the result directly
// from them.
struct ScreensFixture : ::testing::Test {
    engine::Feedback feedback;
    engine::Clock clock;
    std::filesystem::path prefsFile;
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Scene> scene;
    GameData gameData;
    ProductData productData;
    StatisticData statisticData;
    GameObject* managers = nullptr;
    GameObject* canvas = nullptr;
    GuiController* gui = nullptr;

    void SetUp() override {
        // The process id and the test's name go into the file name, so tests run side by side in
        // separate processes do not share preferences.
        prefsFile = std::filesystem::temp_directory_path() /
                    ("beefarm-ui-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // A run that was cut short could have left a file under the same name, and its stored
        // values would leak into this test.
        std::filesystem::remove(prefsFile);
        prefs = std::make_unique<engine::Preferences>(prefsFile);
        // Standing time makes the offline test exact: it stores a last tick counted back from this
        // same clock.
        clock.SetFixed(engine::Clock::FromCivil(2024, 5, 1, 12));
        engine::Platform platform;
        platform.feedback = &feedback;
        platform.clock = &clock;
        platform.prefs = prefs.get();
        scene = std::make_unique<engine::Scene>(platform);
        managers = &scene->CreateObject("Managers");
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        gui = &canvas->AddComponent<GuiController>();
    }
    void TearDown() override {
        // The scene goes first, while the data its screens point to still exists. gameData,
        // productData and statisticData are declared after scene, so without this line the
        // fixture's own destruction would take them away before it.
        scene.reset();
        std::filesystem::remove(prefsFile);
        // GameManager::OnUpdateUiE is static and outlives the scene. A handler left on such an
        // event would be called by a later test on a destroyed screen, so the check comes after
        // the scene is gone and expects no subscriptions.
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    engine::Text& Label(GameObject& parent, const char* name) {
        GameObject& o = parent.AddChild(name);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Text>();
    }
    // A page (with its value) or a popup under its controller field, added as the assembly does.
    template <class T>
    T& Screen(const char* name, GuiController::Root field, std::optional<GuiController::Page> page = {}) {
        GameObject& o = canvas->AddChild(name);
        o.AddComponent<engine::RectTransform>().Stretch();
        // The page value decides the kind: a screen added without one is registered as modal, one
        // with it as a page. The field tells the controller which of its members stands for this
        // root.
        gui->AddScreen({.name = name, .root = o.handle(), .field = field, .modal = !page, .page = page});
        return o.AddComponent<T>();
    }
    // Only the name is filled in, because that is what feedback.lastPlayed() is compared with.
    static engine::FeedbackEffect Effect(const char* name) {
        engine::FeedbackEffect e;
        e.name = name;
        return e;
    }
};

// Covers Collect alone, without a replay. The money balance starts with the gain already in it, so
// a second credit gives 1234.56 + 1234.56 = 2469.12. The produced totals start at zero and so hold
// just the one credit that Collect adds.
TEST_F(ScreensFixture, OfflinePopUpShowsGainsAndCollectingCreditsThemAgain) {
    auto& popUp = Screen<OfflinePopUp>("offlinePopUp", &GuiController::offlinePopUp);
    popUp.gameData = &gameData;
    popUp.Money = &Label(popUp.gameObject(), "Money");
    popUp.Employee = &Label(popUp.gameObject(), "Employee");
    popUp.feedbacks = Effect("offline");
    scene->Begin();
    gameData.Money = 1234.56;  // the replay has already credited it
    gui->ShowOflineProgressionPopUp(1234.56, 20);
    // From a thousand up the amount is scaled and keeps three decimals: 1234.56 / 1000 rounds to
    // 1.235 K. The 20 below has no suffix and gets two decimals.
    EXPECT_EQ(popUp.Money->text, "1.235 K");
    EXPECT_EQ(popUp.Employee->text, "20.00");
    EXPECT_EQ(feedback.lastPlayed(), "offline");
    popUp.Collect();
    EXPECT_DOUBLE_EQ(gameData.Money, 2469.12);
    EXPECT_DOUBLE_EQ(gameData.ProducedMoneyPerProduct, 1234.56);
    EXPECT_DOUBLE_EQ(gameData.ProducedMoneyAllTime, 1234.56);
    // The popup showed 20 bees, yet collecting does not add them: Collect credits money alone.
    EXPECT_EQ(gameData.producedBees, 0);
    EXPECT_FALSE(popUp.gameObject().activeSelf());
}

// Runs the whole path: a stored last tick, the replay by GameManager, the popup, then Collect.
// Five hours are 18000 seconds, but one silo covers two hours, so 7200 ticks count. At 10 money
// and 1 bee a tick that makes 72000 money and 7200 bees.
TEST_F(ScreensFixture, FiveHoursAwayReportedOnTheFirstFrameAndCollectedDoubleWithOneSilo) {
    auto& gm = managers->AddChild("GameManager").AddComponent<GameManager>();
    gm._gameData = &gameData;
    gm._productData = &productData;
    gm._statisticData = &statisticData;
    gm.guiController = gui;
    auto& popUp = Screen<OfflinePopUp>("offlinePopUp", &GuiController::offlinePopUp);
    popUp.gameData = &gameData;
    popUp.Money = &Label(popUp.gameObject(), "Money");
    popUp.Employee = &Label(popUp.gameObject(), "Employee");
    gameData.MoneyRatePerTick = 10;
    gameData.produceBeesPerTick = 1;
    // Set far above the 7200 bees the replay produces, so that the silo limit is the one that cuts
    // the result and not this one.
    gameData.MaxProduceBees = 1e9;
    gameData.Silos = 1;
    // The last tick is stored as decimal text in the clock's own ticks. It has to be there before
    // the scene starts, since the popup is expected after a single frame.
    prefs->SetString(PreferenceKeys::lastTick, std::to_string(clock.UtcNowTicks() - 5 * 3600 * engine::Clock::kTicksPerSecond));
    scene->Begin();
    scene->Frame(0.016f);
    ASSERT_TRUE(popUp.gameObject().activeSelf());
    EXPECT_EQ(popUp.Money->text, "72.000 K");  // capped at 7200 ticks
    EXPECT_EQ(popUp.Employee->text, "7.200 K");
    popUp.Collect();
    // The replay credited 72000 and Collect adds the same again. The bees stay at the replay's
    // 7200, which shows that the doubling is for money.
    EXPECT_DOUBLE_EQ(gameData.Money, 144000);
    EXPECT_DOUBLE_EQ(gameData.ProducedMoneyAllTime, 144000);
    EXPECT_DOUBLE_EQ(gameData.producedBees, 7200);
    EXPECT_FALSE(popUp.gameObject().activeSelf());
}

TEST_F(ScreensFixture, RewardAndDiamondBonusCollectWithoutClosing) {
    auto& reward = Screen<RewardPopUp>("rewardPopUp", &GuiController::rewardPopUp);
    reward.gameData = &gameData;
    reward.Money = &Label(reward.gameObject(), "Money");
    reward.feedback = Effect("coin");
    auto& bonus = Screen<RewardDiamondBonusPopUp>("rewardDiamondBonusPopUp", &GuiController::rewardDiamondBonusPopUp);
    bonus.gameData = &gameData;
    bonus.Money = &Label(bonus.gameObject(), "Money");
    scene->Begin();

    gui->ShowRewardPopUp(2.5e9);
    EXPECT_EQ(reward.Money->text, "2.500 B");
    reward.Collect();
    reward.Collect();  // stays open and keeps its amount until the next Init
    // Two calls to Collect each add the 2.5e9 from the last ShowRewardPopUp. A Collect that closed
    // the popup or cleared its amount would break this sum.
    EXPECT_DOUBLE_EQ(gameData.Money, 5e9);
    EXPECT_DOUBLE_EQ(gameData.ProducedMoneyPerProduct, 5e9);
    EXPECT_EQ(feedback.lastPlayed(), "coin");
    EXPECT_TRUE(reward.gameObject().activeSelf());

    gui->ShowRewardDiamondBonusPopUp(7);
    // Diamonds are written as a whole number, without the two decimals that small money amounts
    // get.
    EXPECT_EQ(bonus.Money->text, "7");
    bonus.Collect();  // no feedback set: nothing played, nothing breaks
    EXPECT_EQ(gameData.Diamonds, 7);
    // Bonus diamonds go to the balance but are not counted as produced.
    EXPECT_EQ(gameData.ProducedDiamondsAllTime, 0);
    EXPECT_TRUE(bonus.gameObject().activeSelf());
    // Nothing closed the reward popup by hand: opening the bonus popup through the controller put
    // it away.
    EXPECT_FALSE(reward.gameObject().activeSelf());
}

// The label starts at "0" so that an ignored name can be told from a written one. An unknown pack
// or an empty name leaves the last text standing, which is why "5" is still there at the end.
// Showing the popup credits no diamonds.
TEST_F(ScreensFixture, DiamondRewardReportsOnlyTheKnownPack) {
    auto& popUp = Screen<RewardDiamondPopUp>("rewardDiamondPopUp", &GuiController::rewardDiamondPopUp);
    popUp.Money = &Label(popUp.gameObject(), "Money");
    popUp.Money->text = "0";
    scene->Begin();
    gui->ShowRewardDiamondPopUp("AdsDiamond10");
    EXPECT_EQ(popUp.Money->text, "0");
    gui->ShowRewardDiamondPopUp("AdsDiamond5");
    EXPECT_EQ(popUp.Money->text, "5");
    gui->ShowRewardDiamondPopUp("");
    EXPECT_EQ(popUp.Money->text, "5");
    EXPECT_EQ(gameData.Diamonds, 0);
}

// The silo page follows the count while it is open and sells the next silo: the button lights
// with the diamonds, a purchase shows at once, and at the most there is nothing left to buy.
TEST_F(ScreensFixture, SiloPageSellsTheNextSiloAndFollowsTheCount) {
    // The list starts with the price of the second silo, so four silos need three prices. With 2
    // silos built the next costs prices[1] = 45, with 1 built it costs prices[0] = 30.
    const SiloShop shop{.maxSilos = 4, .prices = {30, 45, 45}};
    auto& page = Screen<SilosPage>("SiloPage", &GuiController::SiloPage, GuiController::Page::Silo);
    page.gameData = &gameData;
    page.shop = &shop;
    page.lbl_SilosAktuel = &Label(page.gameObject(), "lbl_SilosAktuel");
    page.lbl_earnings = &Label(page.gameObject(), "lbl_earnings");
    page.lbl_silosMax = &Label(page.gameObject(), "lbl_silosMax");
    page.lbl_nextSilo = &Label(page.gameObject(), "lbl_nextSilo");
    page.lbl_Preis = &Label(page.gameObject(), "lbl_Preis");
    GameObject& buttonObject = page.gameObject().AddChild("BuyButton");
    buttonObject.AddComponent<engine::RectTransform>();
    page.BuyButton = &buttonObject.AddComponent<engine::Button>();
    // A marker text: the page is not meant to write this label, and the check further down finds
    // it unchanged after every purchase.
    page.lbl_silosMax->text = "authored";
    gameData.Silos = 2;
    gameData.Diamonds = 40;
    scene->Begin();
    gui->ShowSiloPage();
    scene->Frame(0.016f);
    // Compares everything the page derives from the count and the diamonds in one go. The hours
    // are two for each silo, so 3 silos show "6".
    auto shows = [&](const char* count, const char* hours, const char* price, bool lit, const std::string& line) {
        EXPECT_EQ(page.lbl_SilosAktuel->text, count);
        EXPECT_EQ(page.lbl_earnings->text, hours);
        EXPECT_EQ(page.lbl_Preis->text, price);
        EXPECT_EQ(page.BuyButton->interactable, lit) << count << " silos";
        EXPECT_EQ(page.lbl_nextSilo->text, line);
    };
    // 40 diamonds are short of the 45 asked, so the button is dark.
    shows("2", "4", "45.00", false, "Silo 3 of 4: two more hours while you are away");
    gameData.Diamonds = 100;
    // Diamonds were changed behind the page's back. This event brings the change to the open page,
    // with no frame run in between.
    GameManager::OnUpdateUiE.Raise();
    shows("2", "4", "45.00", true, "Silo 3 of 4: two more hours while you are away");
    page.BuyButton_Clicked();
    EXPECT_EQ(gameData.Silos, 3);
    EXPECT_EQ(gameData.Diamonds, 55);
    // Neither an event nor a frame comes between the click and this check, so the purchase itself
    // must refresh the page. 100 - 45 leaves 55, still enough for the last silo.
    shows("3", "6", "45.00", true, "Silo 4 of 4: two more hours while you are away");
    page.BuyButton_Clicked();
    // 55 - 45 leaves 10 and the count is at maxSilos. There is no next price, so the label shows a
    // dash and the button's object is switched off as well.
    shows("4", "8", "-", false, "Every silo is built: 4 of 4");
    EXPECT_FALSE(buttonObject.activeSelf());
    page.BuyButton_Clicked();  // a tap that got through anyway buys nothing
    EXPECT_EQ(gameData.Silos, 4);
    EXPECT_EQ(gameData.Diamonds, 10);
    EXPECT_EQ(page.lbl_silosMax->text, "authored");
    // A count changed by other means (an imported save) shows when the page next opens.
    gui->ShowBegrenzerPanel();
    gameData.Silos = 1;
    gui->ShowSiloPage();
    scene->Frame(0.016f);
    shows("1", "2", "30.00", false, "Silo 2 of 4: two more hours while you are away");
    // The button was switched off at the full count, so opening the page has to switch it on again
    // when there is a silo to buy. It stays dark because 10 diamonds do not cover 30.
    EXPECT_TRUE(buttonObject.activeSelf());
}

// The page subscribes to the UI tick when it opens and lets go when another page takes its place.
// The subscriber count is checked at each step, because a second subscription or one left behind
// would not show in the texts.
TEST_F(ScreensFixture, SettingsPageFollowsTheTickOnlyWhileOpen) {
    auto& page = Screen<SettingsPage>("SettingsPage", &GuiController::SettingsPage, GuiController::Page::Settings);
    page._gameData = &gameData;
    // The names, the fields and the expected texts below are matched by index, so all three lists
    // must keep the same order.
    const char* names[] = {"bees", "HoneyPerMinute", "BeesPerMinute", "GoldPerMinute", "GoldPerProduct", "GoldAllTimes"};
    engine::Ref<engine::Text>* fields[] = {&page.bees, &page.HoneyPerMinute, &page.BeesPerMinute, &page.GoldPerMinute, &page.GoldPerProduct, &page.GoldAllTimes};
    for (int i = 0; i < 6; ++i) *fields[i] = &Label(page.gameObject(), names[i]);
    scene->Begin();
    EXPECT_FALSE(GameManager::OnUpdateUiE.HasSubscribers());
    gameData.producedBees = 12;
    gameData.HoneyRatePerMinute = 24;
    gameData.beesRatePerMinute = 60;
    gameData.MoneyRatePerMinute = 7.2;
    gameData.ProducedMoneyPerProduct = 1500;
    gameData.ProducedMoneyAllTime = 2e6;
    gui->ShowSettingsPage();
    gui->ShowSettingsPage();  // reopened: still one subscription
    EXPECT_EQ(GameManager::OnUpdateUiE.SubscriberCount(), 1u);
    EXPECT_EQ(page.bees->text, "");  // not written until the next tick
    GameManager::OnUpdateUiE.Raise();
    const char* texts[] = {"12.00", "24.00", "60.00", "7.20", "1.500 K", "2.000 M"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ((*fields[i])->text, texts[i]) << names[i];
    // Opening another page is what closes this one, and the subscription must end with it.
    gui->ShowBegrenzerPanel();
    EXPECT_FALSE(GameManager::OnUpdateUiE.HasSubscribers());
}

// The ship page is added by hand, without a controller and with none of its fields set. Loading
// items and showing item info must work in that state, and hiding switches off the page's own
// object.
TEST_F(ScreensFixture, ShipPageClosesItself) {
    GameObject& o = canvas->AddChild("ShipPage");
    auto& ship = o.AddComponent<ShipPage>();
    scene->Begin();
    ship.LoadItems();
    ship.ShowItemInfo();
    ship.HideShipPage();
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
