// The diamond boosters on the assembled farm with the shipped content: the buy buttons follow
// the diamonds, and each purchase does what it sells exactly once: a time warp replays its hours
// and reports them, a convoy closes the screens and sends its cars, a reducer is owned for good.
// Texts and tap targets fit in English and German.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "engine/Feedback.h"
#include "engine/Localization.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "game/FarmScene.h"
#include "game/GameContext.h"
#include "persistence/SaveFileManager.h"
#include "ui/ButtonTints.h"
#include "ui/GuiController.h"
#include "ui/PlayerSettings.h"
#include "ui/ReducerPanelUi.h"
#include "ui/SpeeCarBoosterPanelUi.h"
#include "ui/TimeWarpPanelUi.h"
#include "world/DropItemManager.h"

namespace {

using engine::GameObject;

struct Boosters : ::testing::Test {
    engine::Feedback feedback;
    engine::Localization localization;
    std::unique_ptr<game::GameContext> context;
    std::unique_ptr<engine::Scene> scene;
    GuiController* gui = nullptr;

    void SetUp() override {
        localization.LoadFolder(game::DefaultContentFile().parent_path() / "locale");
        Build("en");
    }
    // A new game on the farm with a hundred bees, its screens in `language`; `before` changes the
    // records before the first frame.
    template <class F = void (*)(GameData&)>
    void Build(const char* language, F before = [](GameData&) {}) {
        scene.reset();
        localization.SetLanguage(language);
        SaveFileManager::DeleteSaveFiles();
        context = std::make_unique<game::GameContext>();
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(*context, game::DefaultContentFile(), error)) << error;
        engine::Platform platform;
        platform.feedback = &feedback;
        platform.localization = &localization;
        scene = std::make_unique<engine::Scene>(platform);
        game::BuildFarmScene(*scene, *context);
        scene->Begin();
        data().producedBees = 100;
        before(data());
        scene->Frame(1.f / 60);
        gui = GuiController::Find(*scene);
        ASSERT_NE(gui, nullptr);
    }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }

    GameData& data() { return context->gameData; }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) scene->Frame(1.f / 60);
    }
    GameObject& Get(const std::string& path) const {
        GameObject* o = game::ResolveName(*scene, path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) const {
        T* c = Get(path).template GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    bool Active(const std::string& path) const { return Get(path).activeInHierarchy(); }
    engine::Button& Buy(const std::string& panel) const { return Get<engine::Button>(panel + "/BuyButton"); }
    // Scrolls the list so that `path` is in view, then presses and releases at its centre: what
    // got the click.
    std::string Tap(const std::string& path) {
        engine::UiLayout::Apply(*scene);
        GameObject& o = Get(path);
        if (auto* view = o.GetComponentInParent<engine::ScrollView>()) {
            const engine::Rect shown = view->gameObject().rect()->CanvasRect();
            const engine::Rect r = o.rect()->CanvasRect();
            if (r.y + r.h > shown.y + shown.h) {
                view->ScrollBy(r.y + r.h - (shown.y + shown.h));
                engine::UiLayout::Apply(*scene);
            }
        }
        const engine::Vec2 p = o.rect()->CanvasRect().Center();
        auto& input = scene->System<engine::PointerInput>();
        input.Press(p);
        GameObject* got = input.Release(p);
        return got ? got->name() : "none";
    }
    void OpenBoosters() {
        gui->ShowBoosterPanel();
        Run(1);
    }
    void OpenReducers() {
        ASSERT_EQ(Tap("BoosterButton"), "BoosterButton");
        Run(1);
        ASSERT_EQ(Tap("ReducerShopButton"), "ReducerShopButton");
        Run(1);
        ASSERT_TRUE(Active("ReducerShopPage"));
    }
    DropItemManager& drops() const { return *scene->Components<DropItemManager>().front(); }
};

// Each kind of panel, with the price the shipped content or the code gives it.
struct Offer {
    const char* panel;
    bool reducerPage;
    double price;
};
const Offer kOffers[] = {
    {"TimeWarp2h", false, 40},
    {"SpeedCars5", false, 20},
    {"ReducerHoneyPump", true, 1000},
};

TEST_F(Boosters, ButtonsFollowTheDiamondsOnTheTickAndLookDimmedWhileOutOfReach) {
    for (const Offer& o : kOffers) {
        SCOPED_TRACE(o.panel);
        data().Diamonds = o.price;
        if (o.reducerPage) OpenReducers(); else OpenBoosters();
        // Exactly the price is enough.
        EXPECT_TRUE(Buy(o.panel).IsInteractable());
        EXPECT_EQ(Get<engine::Image>(std::string(o.panel) + "/BuyButton").color, ButtonTints::kNormal);

        // One short: unchanged until the tick, then dimmed and out of the tap's reach.
        data().Diamonds = o.price - 1;
        EXPECT_TRUE(Buy(o.panel).IsInteractable());
        Run(1.1f);
        EXPECT_FALSE(Buy(o.panel).IsInteractable());
        EXPECT_EQ(Get<engine::Image>(std::string(o.panel) + "/BuyButton").color, ButtonTints::kDimmed);
        EXPECT_EQ(Tap(std::string(o.panel) + "/BuyButton"), "none");
        EXPECT_EQ(data().Diamonds, o.price - 1);

        // Enough again: the next tick lifts the dimming.
        data().Diamonds = o.price;
        Run(1.1f);
        EXPECT_TRUE(Buy(o.panel).IsInteractable());
        EXPECT_EQ(Get<engine::Image>(std::string(o.panel) + "/BuyButton").color, ButtonTints::kNormal);
        gui->DeselectAllPannels();
    }
}

TEST_F(Boosters, PagesShowWhatEachBoosterSellsAndItsPriceInDiamonds) {
    data().Diamonds = 0;
    OpenBoosters();
    const std::pair<const char*, const char*> shown[] = {
        {"TimeWarp2h", "40.00"}, {"TimeWarp8h", "120.00"}, {"TimeWarp24h", "300.00"}, {"SpeedCars5", "20.00"}, {"SpeedCars15", "50.00"}};
    for (const auto& [panel, price] : shown) {
        EXPECT_EQ(Get<engine::Text>(std::string(panel) + "/BuyButton/lbl_Preis").text, price) << panel;
    }
    EXPECT_EQ(Get<engine::Text>("TimeWarp8h/TitleTxt").text, "8-hour time warp");
    EXPECT_EQ(Get<engine::Text>("SpeedCars15/TitleTxt").text, "15 speed cars");

    OpenReducers();
    const std::tuple<const char*, ReducerType, double> reducers[] = {
        {"ReducerResearch", ReducerType::Research, 2000}, {"ReducerHoneyPump", ReducerType::HoneyPump, 1000}, {"ReducerBeeStock", ReducerType::BeeStock, 1500}};
    for (const auto& [panel, type, price] : reducers) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(Get<ReducerPanelUi>(panel).reducerType, type);
        EXPECT_EQ(ReducerPanelUi::PriceOf(type), price);
        EXPECT_TRUE(Active(std::string(panel) + "/BuyButton"));
        EXPECT_FALSE(Active(std::string(panel) + "/lbl_Gekauft"));
    }
    EXPECT_EQ(Get<engine::Text>("ReducerResearch/BuyButton/lbl_Preis").text, "2.000 K");
}

TEST_F(Boosters, ATimeWarpTakesItsDiamondsOnceReplaysItsHoursAndOpensTheReport) {
    data().Diamonds = 50;
    OpenBoosters();
    const double money = data().Money;
    const double rate = data().MoneyRatePerTick;
    ASSERT_GT(rate, 0);

    EXPECT_EQ(Tap("TimeWarp2h/BuyButton"), "BuyButton");
    EXPECT_DOUBLE_EQ(data().Diamonds, 10);
    // Two hours of ticks, with no silo cap, at the rate the warp began with.
    EXPECT_NEAR(data().Money - money, 7200 * rate, 1e-6 * 7200 * rate);
    EXPECT_TRUE(Active("OfflinePopUp"));
    EXPECT_FALSE(Active("BoosterPanel"));

    // Opened again with 10 diamonds, the warp is out of reach and a tap buys nothing.
    const double after = data().Money;
    OpenBoosters();
    EXPECT_FALSE(Buy("TimeWarp2h").IsInteractable());
    EXPECT_EQ(Tap("TimeWarp2h/BuyButton"), "none");
    EXPECT_DOUBLE_EQ(data().Diamonds, 10);
    EXPECT_LT(data().Money - after, 10 * rate);  // only the page's own second of ticks
}

// Two panels refresh only on the tick: the second one's button still looks payable after the
// first one spent the diamonds, and its tap must not run them below zero.
TEST_F(Boosters, ATapAfterAnotherBoosterSpentTheDiamondsBuysNothing) {
    data().Diamonds = 60;
    OpenBoosters();
    GameObject& convoy = Get("SpeedCars15");
    convoy.GetComponent<SpeeCarBoosterPanelUi>()->BuyButton_Clicked();
    ASSERT_DOUBLE_EQ(data().Diamonds, 10);
    ASSERT_EQ(drops().convoyCarsLeft(), 15);

    auto& warp = Get<TimeWarpPanelUi>("TimeWarp2h");
    ASSERT_TRUE(warp.BuyButton->interactable);
    const double money = data().Money;
    warp.BuyButton_Clicked();
    EXPECT_DOUBLE_EQ(data().Diamonds, 10);
    EXPECT_DOUBLE_EQ(data().Money, money);
    EXPECT_FALSE(warp.BuyButton->interactable);
    EXPECT_FALSE(Active("OfflinePopUp"));
}

TEST_F(Boosters, AConvoyTakesItsDiamondsOnceClosesEveryScreenAndSendsItsCars) {
    data().Diamonds = 25;
    OpenBoosters();
    ASSERT_FALSE(drops().convoyRunning());

    EXPECT_EQ(Tap("SpeedCars5/BuyButton"), "BuyButton");
    EXPECT_DOUBLE_EQ(data().Diamonds, 5);
    EXPECT_FALSE(Active("BoosterPanel"));
    EXPECT_TRUE(drops().convoyRunning());
    EXPECT_EQ(drops().convoyCarsLeft(), 5);

    // The cars come one after another until all five have gone by.
    Run(1);
    EXPECT_EQ(drops().convoyCarsLeft(), 4);
    Run(5 * 1.8f);
    EXPECT_FALSE(drops().convoyRunning());

    OpenBoosters();
    EXPECT_EQ(Tap("SpeedCars5/BuyButton"), "none");
    EXPECT_DOUBLE_EQ(data().Diamonds, 5);
    EXPECT_FALSE(drops().convoyRunning());
}

TEST_F(Boosters, AConvoyBoughtUnderAPopUpClosesThePopUpToo) {
    data().Diamonds = 20;
    OpenBoosters();
    gui->ShowBuyBeeStockPopUp(1);  // a modal over the page
    Run(0.5);
    ASSERT_TRUE(Active("Buy_BeeStock_PopUp"));
    Get<SpeeCarBoosterPanelUi>("SpeedCars5").BuyButton_Clicked();
    for (const auto& page : gui->PannelListe) EXPECT_FALSE(page->activeSelf()) << page->name();
    for (const auto& modal : gui->ModalListe) EXPECT_FALSE(modal->activeSelf()) << modal->name();
    EXPECT_DOUBLE_EQ(data().Diamonds, 0);
    EXPECT_TRUE(drops().convoyRunning());
}

TEST_F(Boosters, AReducerIsBoughtOnceAndStaysOwned) {
    struct Case {
        const char* panel;
        bool GameData::*flag;
        double price;
    };
    const Case cases[] = {
        {"ReducerResearch", &GameData::reducePreisForResearch, 2000},
        {"ReducerHoneyPump", &GameData::reducePresForHoneypump, 1000},
        {"ReducerBeeStock", &GameData::reducePreisForBeeStock, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Build("en");
        data().Diamonds = c.price + 5;
        OpenReducers();
        const std::string panel = c.panel;
        EXPECT_EQ(Tap(panel + "/BuyButton"), "BuyButton");
        EXPECT_TRUE(data().*c.flag);
        EXPECT_DOUBLE_EQ(data().Diamonds, 5);
        EXPECT_FALSE(Active(panel + "/BuyButton"));
        EXPECT_TRUE(Active(panel + "/lbl_Gekauft"));
        EXPECT_EQ(Get<engine::Text>(panel + "/lbl_Gekauft").text, "Owned");
        // Only this reducer.
        for (const Case& other : cases) {
            if (other.flag != c.flag) { EXPECT_FALSE(data().*other.flag) << other.panel; }
        }

        // A second purchase takes nothing, even with the diamonds for it.
        data().Diamonds = c.price;
        Get<ReducerPanelUi>(panel).BuyButton_Clicked();
        EXPECT_DOUBLE_EQ(data().Diamonds, c.price);
        Run(1.1f);
        EXPECT_FALSE(Active(panel + "/BuyButton"));

        // Opened again, it still shows the marker.
        gui->DeselectAllPannels();
        OpenReducers();
        EXPECT_FALSE(Active(panel + "/BuyButton"));
        EXPECT_TRUE(Active(panel + "/lbl_Gekauft"));
    }
}

TEST_F(Boosters, AReducerShortOfDiamondsChangesNothingAndDoesNotLookBought) {
    data().Diamonds = 999;
    OpenReducers();
    EXPECT_FALSE(Buy("ReducerHoneyPump").IsInteractable());
    EXPECT_EQ(Tap("ReducerHoneyPump/BuyButton"), "none");
    // Even a click that reaches it between two ticks.
    Get<ReducerPanelUi>("ReducerHoneyPump").BuyButton_Clicked();
    EXPECT_FALSE(data().reducePresForHoneypump);
    EXPECT_DOUBLE_EQ(data().Diamonds, 999);
    EXPECT_TRUE(Active("ReducerHoneyPump/BuyButton"));
    EXPECT_FALSE(Active("ReducerHoneyPump/lbl_Gekauft"));
}

TEST_F(Boosters, AReducerOwnedFromTheSaveShowsOnlyItsMarkerWhateverTheDiamonds) {
    Build("en", [](GameData& g) {
        g.reducePreisForBeeStock = true;
        g.Diamonds = 0;
    });
    OpenReducers();
    EXPECT_FALSE(Active("ReducerBeeStock/BuyButton"));
    EXPECT_TRUE(Active("ReducerBeeStock/lbl_Gekauft"));
    EXPECT_TRUE(Active("ReducerResearch/BuyButton"));
    data().Diamonds = 1e6;
    Run(1.1f);
    EXPECT_FALSE(Active("ReducerBeeStock/BuyButton"));
}

// The texts of both pages, by object path.
std::map<std::string, std::string> Texts(engine::Scene& scene) {
    std::map<std::string, std::string> out;
    for (const char* screen : {"BoosterPanel", "ReducerShopPage"}) {
        for (auto* t : game::ResolveName(scene, screen)->GetComponentsInChildren<engine::Text>(true)) out[t->gameObject().Path()] = t->text;
    }
    return out;
}

// Switching the language in the settings turns every text over, the numbers in them kept: the
// pages then read as if they had been built in German.
TEST_F(Boosters, TextsTurnOverToTheNewLanguageWithTheirNumbers) {
    Build("de");
    const auto german = Texts(*scene);
    EXPECT_EQ(german.at("Canvas/BoosterPanel/ScrollView/Content/TimeWarp24h/TitleTxt"), "24 Std. Zeitsprung");
    Build("en");
    localization.SetLanguage("de");
    PlayerSettings::RetranslateTexts(*scene, localization, "en");
    EXPECT_EQ(Texts(*scene), german);
}

// About how many ems wide the game's face sets `text` in bold, erring wide: the bold face runs
// wider than the regular one, most of all in capitals and m, w.
float BoldEms(const std::string& text) {
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        i += len;
        float w = 0.70f;
        if (len == 1) {
            if (std::strchr("ijlI.,:;'!|/ -", c)) w = 0.36f;
            else if (std::strchr("frt", c)) w = 0.48f;
            else if (std::strchr("mwMW%", c)) w = 1.04f;
            else if (std::isupper(c)) w = 0.80f;
        }
        ems += w;
    }
    return ems;
}

// Every single-line label of both pages fits its box and stays readable, and every button is a
// fingertip wide, in both languages.
TEST_F(Boosters, TextsFitAndButtonsAreBigEnoughInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        Build(language, [](GameData& g) { g.reducePresForHoneypump = true; });  // one marker shown
        auto check = [&](const char* screen) {
            SCOPED_TRACE(screen);
            engine::UiLayout::Apply(*scene);
            GameObject& root = Get(screen);
            for (auto* t : root.GetComponentsInChildren<engine::Text>()) {
                const std::string path = t->gameObject().Path();
                EXPECT_EQ(t->text.find("{0}"), std::string::npos) << path;
                if (t->text.empty() || t->wrap || !t->gameObject().activeInHierarchy()) continue;
                const engine::Rect r = t->gameObject().rect()->CanvasRect();
                EXPECT_GE(t->fontSize, 24) << path;
                EXPECT_LE(BoldEms(t->text) * t->fontSize, r.w + 1) << path << " '" << t->text << "'";
            }
            for (auto* b : root.GetComponentsInChildren<engine::Button>()) {
                if (b->gameObject().name() == "CloseButton") continue;  // the frame's, shared by every screen
                const engine::Rect r = b->gameObject().rect()->CanvasRect();
                EXPECT_GE(std::min(r.w, r.h), 100) << b->gameObject().Path();
            }
        };
        OpenBoosters();
        check("BoosterPanel");
        OpenReducers();
        check("ReducerShopPage");
    }
}

}  // namespace
