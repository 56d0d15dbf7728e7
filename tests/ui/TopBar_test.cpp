// The top bar's texts and pictures, the counter label, the floating reward text, the container
// cleaner and the single-instance base.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Feedback.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "ui/CountToTarget.h"
#include "core/HelperClass.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProduceButtonUi.h"
#include "ui/ProductPanelUi.h"
#include "ui/Singleton.h"
#include "ui/TextObj.h"
#include "ui/TopPannelUi.h"

namespace {

using engine::GameObject;

// Builds a canvas with one top bar by hand and points it at plain data objects, so a test can
// write a value, raise an event and read the bar's text or sprite. The pointers to the canvas and
// the bar do not own anything; the scene does.
struct BarFixture : ::testing::Test {
    engine::Feedback feedback;
    std::unique_ptr<engine::Scene> scene;
    GameData gameData;
    ProductData productData;
    PrestigeData prestigeData;
    GameObject* canvas = nullptr;
    TopPannelUi* bar = nullptr;

    void SetUp() override {
        engine::Platform platform;
        platform.feedback = &feedback;
        scene = std::make_unique<engine::Scene>(platform);
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // Product ids start at 1 and prestige ids at 0. The last field of each entry is the sprite
        // name the tests expect on the bar.
        productData.honeyProductList = {{1, "Blossom", 0.3, 0, "honey_blossom"}, {2, "Forest", 0.9, 1e5, "honey_forest"}};
        prestigeData.prestigeLevelList = {{0, "Worker", 1, 0, "bee_worker"}, {1, "Queen", 2, 1e9, "bee_queen"}};
        GameObject& o = canvas->AddChild("TopPannelUi");
        o.AddComponent<engine::RectTransform>();
        bar = &o.AddComponent<TopPannelUi>();
        auto text = [&](const char* name) {
            GameObject& c = o.AddChild(name);
            c.AddComponent<engine::RectTransform>();
            return &c.AddComponent<engine::Text>();
        };
        auto image = [&](const char* name) {
            GameObject& c = o.AddChild(name);
            c.AddComponent<engine::RectTransform>();
            return &c.AddComponent<engine::Image>();
        };
        bar->DiamantenTxt = text("DiamantenTxt");
        bar->DiamonPiggyBank = text("DiamonPiggyBank");
        bar->EmployeesTxt = text("EmployeesTxt");
        bar->MoneyTxt = text("MoneyTxt");
        bar->MoneyPerSecondTxt = text("MoneyPerSecondTxt");
        bar->MineralsPerMinuteTxt = text("MineralsPerMinuteTxt");
        bar->HoneyproductImage = image("HoneyproductImage");
        bar->BeeImage = image("BeeImage");
        // The bar reads through these pointers, so they are set before any test calls Begin.
        bar->_gameData = &gameData;
        bar->_productData = &productData;
        bar->_prestigeData = &prestigeData;
    }
    void TearDown() override {
        // The scene is declared before the data the bar points to, so plain member destruction
        // would free that data first. Resetting here takes the bar down while its data still
        // exists.
        scene.reset();
        // The events are shared by all tests; a subscription left behind would reach into the next
        // one.
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    // The step count is rounded because the float division can land just under a whole number, and
    // a plain cast would then lose a frame.
    void Run(float seconds, float dt = 0.01f) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) scene->Frame(dt);
    }
};

// No event is raised here: Begin and one short frame have to fill the bar. The money is rounded to
// three decimals with its suffix, 1234.56 becoming 1.235 K.
TEST_F(BarFixture, FilledBeforeTheFirstTick) {
    gameData.Money = 1234.56;
    gameData.producedBees = 12;
    prestigeData.prestigeIdInSlott = 1;
    scene->Begin();
    scene->Frame(0.016f);
    EXPECT_EQ(bar->MoneyTxt->text, "1.235 K");
    EXPECT_EQ(bar->EmployeesTxt->text, "12");
    EXPECT_EQ(bar->HoneyproductImage->sprite, "honey_blossom");
    EXPECT_EQ(bar->BeeImage->sprite, "bee_queen");
}

TEST_F(BarFixture, TextsAfterATickOrATap) {
    scene->Begin();
    struct Row {
        double bees;
        const char* text;
    };
    // The suffix depends on the value before rounding: 999.5 is below 1000, so it rounds to a bare
    // 1000, while 1000 itself reads 1.000 K. Bee counts below 1000 have no decimals.
    const Row beeRows[] = {{999, "999"}, {1000, "1.000 K"}, {999.5, "1000"}, {0, "0"}, {2.5e6, "2.500 M"}};
    for (const Row& r : beeRows) {
        gameData.producedBees = r.bees;
        GameManager::OnUpdateUiE.Raise();
        EXPECT_EQ(bar->EmployeesTxt->text, r.text) << r.bees;
    }
    const Row rateRows[] = {{2500, "2.500 K/s."}, {12.5, "12.50/s."}};
    for (const Row& r : rateRows) {
        // The row's bees field holds the money rate here. This label is checked through the
        // produce button's event, not the general update.
        gameData.MoneyRatePerTick = r.bees;
        ProduceButtonUi::OnProduceButtonClickE.Raise();
        EXPECT_EQ(bar->MoneyPerSecondTxt->text, r.text);
    }
    gameData.HoneyRatePerMinute = 600;
    gameData.Diamonds = 45;
    gameData.DiamondPiggyBank = 1500;
    GameManager::OnUpdateUiE.Raise();
    // Unlike the bee count, these amounts keep two decimals below 1000.
    EXPECT_EQ(bar->MineralsPerMinuteTxt->text, "600.00");
    EXPECT_EQ(bar->DiamantenTxt->text, "45.00");
    EXPECT_EQ(bar->DiamonPiggyBank->text, "1.500 K");
}

TEST_F(BarFixture, PicturesFollowProductAndPrestige) {
    scene->Begin();
    productData.ProductIdInSlott = 2;
    ProductPanelUi::OnChangeProductE.Raise();
    EXPECT_EQ(bar->HoneyproductImage->sprite, "honey_forest");
    // A prestige step resets the product: the product picture is refreshed first.
    productData.ProductIdInSlott = 1;
    prestigeData.prestigeIdInSlott = 1;
    // Only the prestige event is raised, so it alone has to refresh both pictures.
    PrestigePanelUi::OnUpgradePrestigeE.Raise();
    EXPECT_EQ(bar->HoneyproductImage->sprite, "honey_blossom");
    EXPECT_EQ(bar->BeeImage->sprite, "bee_queen");
    // Unknown ids keep the pictures.
    productData.ProductIdInSlott = 9;
    prestigeData.prestigeIdInSlott = 9;
    PrestigePanelUi::OnUpgradePrestigeE.Raise();
    EXPECT_EQ(bar->HoneyproductImage->sprite, "honey_blossom");
    EXPECT_EQ(bar->BeeImage->sprite, "bee_queen");
}

TEST_F(BarFixture, HiddenBarListensToNothing) {
    scene->Begin();
    bar->gameObject().SetActive(false);
    EXPECT_FALSE(GameManager::OnUpdateUiE.HasSubscribers());
    EXPECT_FALSE(ProductPanelUi::OnChangeProductE.HasSubscribers());
    bar->gameObject().SetActive(true);
    // A count of exactly one shows that switching the bar back on subscribes it again without
    // doubling its handler.
    EXPECT_EQ(GameManager::OnUpdateUiE.SubscriberCount(), 1u);
    EXPECT_EQ(ProduceButtonUi::OnProduceButtonClickE.SubscriberCount(), 1u);
}

TEST_F(BarFixture, CounterRestartsFromTheShownValue) {
    GameObject& o = canvas->AddChild("Counter");
    auto& counter = o.AddComponent<CountToTarget>();
    counter.numbers = &o.AddComponent<engine::Text>();
    scene->Begin();
    scene->Frame(0.01f);
    counter.AddValue(100);
    Run(0.5f);
    // Counting from 0 to 100 takes a second, so half a second gives about 50. The tolerance covers
    // a step or two of 0.01 s, each worth 1.
    EXPECT_NEAR(counter.curentValue, 50, 2);
    counter.AddValue(100);
    // The second amount is added to the old target, 100 + 100, not to the 50 on show.
    EXPECT_EQ(counter.targetValue, 200);
    // The new count starts at about 50 and gets a full second again, so it is still short of 200
    // after 0.97 s and lands on it exactly by 1.02 s.
    Run(0.97f);
    EXPECT_LT(counter.curentValue, 200);
    Run(0.05f);
    EXPECT_EQ(counter.curentValue, 200);
    EXPECT_EQ(counter.numbers->text, "200");
    counter.AddValue(-50.5f);
    Run(1.1f);
    EXPECT_EQ(counter.numbers->text, "149.5");
    counter.countDuration = 0;  // jumps at once
    counter.AddValue(1);
    // No frame runs after AddValue, so with a zero duration the call itself has to write the text:
    // 149.5 + 1.
    EXPECT_EQ(counter.numbers->text, "150.5");
}

TEST(CountToTargetFormat, GeneralFormatOfAFloat) {
    struct Row {
        float v;
        const char* text;
    };
    // Seven significant digits are kept and trailing zeros dropped. 1234567 just fits; 12345678
    // has eight digits, so it is rounded and switches to an exponent.
    const Row rows[] = {{0, "0"}, {50.5f, "50.5"}, {200, "200"}, {-3.25f, "-3.25"}, {1234567, "1234567"}, {12345678, "1.234568E+07"}};
    for (const Row& r : rows) EXPECT_EQ(CountToTarget::General(r.v), r.text) << r.v;
}

TEST_F(BarFixture, RewardTextLivesThreeQuartersOfASecond) {
    GameObject& o = canvas->AddChild("RewardText");
    auto& t = o.AddComponent<TextObj>();
    t.rewardText = &o.AddComponent<engine::Text>();
    engine::FeedbackEffect pop;
    pop.name = "pop";
    t.feedback = pop;
    scene->Begin();
    t.SetRewardText("+1.500 K");
    EXPECT_EQ(t.rewardText->text, "+1.500 K");
    // The text object destroys itself, which leaves the references to it dangling. After that only
    // the handle may be asked.
    const engine::ObjectHandle h = o.handle();
    Run(0.7f);
    EXPECT_TRUE(h.Alive());
    Run(0.1f);
    EXPECT_FALSE(h.Alive());
    // The effect plays once in the text's whole life, not again when it goes.
    EXPECT_EQ(feedback.playCount(), 1u);
}

// Writes its object's name to a log on destruction. The log has to be set by then and must outlive
// the object.
struct DestroyLog : engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(gameObject().name()); }
};

TEST_F(BarFixture, CleanChildrenDestroysAtOnceFromTheLast) {
    GameObject& list = canvas->AddChild("List");
    std::vector<std::string> log;
    for (const char* n : {"a", "b", "c"}) list.AddChild(n).AddComponent<DestroyLog>().log = &log;
    scene->Begin();
    HelperClass::CleanChildren(list);
    // Checked without running a frame, so the children must be gone when the call returns.
    EXPECT_EQ(list.childCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    HelperClass::CleanChildren(nullptr);  // logged, nothing else
}

// The base takes the derived type as its parameter, so Hub has an instance pointer of its own.
struct Hub : Singleton<Hub> {};

TEST_F(BarFixture, SingletonIsTheLatestInitialised) {
    GameObject& a = canvas->AddChild("HubA");
    Hub& first = a.AddComponent<Hub>();
    scene->Begin();
    EXPECT_EQ(Hub::Instance(), &first);
    Hub& second = canvas->AddChild("HubB").AddComponent<Hub>();
    // Added after Begin, the second hub takes over at once, without a frame.
    EXPECT_EQ(Hub::Instance(), &second);
    scene->DestroyImmediate(second.gameObject());
    // Destroying the current instance clears the pointer; it does not fall back to the first hub,
    // though that one is still alive.
    EXPECT_EQ(Hub::Instance(), nullptr);
}

}  // namespace
