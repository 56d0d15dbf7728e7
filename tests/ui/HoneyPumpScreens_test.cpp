// The pump page, the pump purchase popup and the next-honey popup on the assembled farm with the
// shipped content: which pumps are offered, how a slot row reads, the overlay following the
// money, a purchase from tap to farm, the reducers, the product comparison, and texts and tap
// targets that fit in English and German.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "ui/BuyHoneyPumpPopUp.h"
#include "ui/GuiController.h"
#include "ui/HoneyPumoPage.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/HoneyPumpSlottUi.h"
#include "ui/HoneyUpgradePopUp.h"
#include "ui/NumberFormatter.h"

namespace {

using engine::GameObject;

constexpr const char* kPopUp = "Buy_HoneyPump_PopUp";

struct PumpScreens : ::testing::Test {
    engine::Feedback feedback;
    engine::Localization localization;
    std::unique_ptr<game::GameContext> context;
    std::unique_ptr<engine::Scene> scene;
    GuiController* gui = nullptr;

    void SetUp() override {
        localization.LoadFolder(game::DefaultContentFile().parent_path() / "locale");
        Build("en");
    }
    // A new game on the farm, its screens laid out in `language`.
    void Build(const char* language) {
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
        scene->Frame(1.f / 60);
        gui = GuiController::Find(*scene);
        ASSERT_NE(gui, nullptr);
    }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }

    GameData& data() { return context->gameData; }
    std::vector<HoneyPumpSlott>& slots() { return context->honeypumpData.SlottListe; }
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
    std::string Text(const std::string& path) const { return Get<engine::Text>(path).text; }
    bool Active(const std::string& path) const { return Get(path).activeInHierarchy(); }
    // Press and release at the centre of `path` through hit-testing: what got the click.
    std::string Tap(const std::string& path) {
        engine::UiLayout::Apply(*scene);
        const engine::Vec2 p = Get(path).rect()->CanvasRect().Center();
        auto& input = scene->System<engine::PointerInput>();
        input.Press(p);
        GameObject* got = input.Release(p);
        return got ? got->name() : "none";
    }
    GameObject& List(const char* screen) const {
        return Get(screen).GetComponentInChildren<engine::ScrollView>()->content.Get()->gameObject();
    }
    // The rows of a list that stay after its last rebuild.
    std::vector<GameObject*> Rows(const char* screen) const {
        std::vector<GameObject*> out;
        for (const auto& c : List(screen).children()) {
            if (!c->destroying()) out.push_back(c.get());
        }
        return out;
    }
    std::vector<int> OfferedIds() const {
        std::vector<int> ids;
        for (GameObject* r : Rows(kPopUp)) {
            if (auto* offer = r->GetComponent<HoneyPumpPanelUi>()) ids.push_back(offer->honeyPump.id);
        }
        return ids;
    }
    std::string Translated(const std::string& term) const { return localization.Translate(term); }
};

TEST_F(PumpScreens, OffersOnlyTheBetterPumpsAndEndWithARowSayingNothingBetterFollows) {
    const std::string every = "That is every pump: nothing better follows.";
    const std::string best = "This slot holds the best pump. Nothing better follows.";
    struct Case {
        const char* what;
        HoneyPumpSlott slot;
        std::vector<int> offered;
        std::string end;
    } cases[] = {
        {"empty slot", {1, 0}, {1, 2, 3, 4, 5, 6}, every},
        {"hand pump", {0, 1}, {2, 3, 4, 5, 6}, every},
        {"piston pump", {2, 3}, {4, 5, 6}, every},
        {"best pump", {3, 6}, {}, best},
        {"a pump the game does not have counts as empty", {1, 99}, {1, 2, 3, 4, 5, 6}, every},
        {"a slot the farm does not have", {42, 0}, {}, "This slot is not on the farm."},
    };
    gui->ShowHoneyPumpPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gui->ShowBuyHoneyPumpPopUp(c.slot);
        EXPECT_EQ(OfferedIds(), c.offered);
        const std::vector<GameObject*> rows = Rows(kPopUp);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back()->name(), "EndRow");
        EXPECT_EQ(rows.back()->GetComponentInChildren<engine::Text>()->text, c.end);
        for (int id : c.offered) {
            const HoneyPump& pump = *context->honeypumpData.FindPump(id);
            auto& offer = Get<HoneyPumpPanelUi>("PumpOffer" + std::to_string(id));
            EXPECT_EQ(offer.lbl_Title->text, Translated(pump.pumpName));
            EXPECT_NE(offer.lbl_Title->text, pump.pumpName) << "a raw term";
            EXPECT_EQ(offer.lbl_Anzahl->text, NumberFormatter::IdleNumbers(pump.anzahl));
            EXPECT_EQ(offer.image->sprite, pump.sprite);
        }
        // Three hundred a row and thirty above and below, as the offers were laid out, plus the last row.
        engine::UiLayout::Apply(*scene);
        const float expected = 30 + 300 * static_cast<float>(c.offered.size()) + BuyHoneyPumpPopUp::kEndRowHeight + 30;
        EXPECT_EQ(List(kPopUp).rect()->Size().y, expected);
    }
}

TEST_F(PumpScreens, PageShowsEverySlotWithItsPumpAndTheEmptyOnesAsSuch) {
    slots() = {{0, 1}, {1, 0}, {2, 6}, {3, 99}};
    gui->ShowHoneyPumpPanel();
    struct Row {
        const char* title;
        const char* capacity;
        const char* sprite;
        bool button;  // else the best-pump plate
        const char* buttonText;
    } rows[] = {
        {"Hand Pump", "800/min.", "pump_1", true, "Upgrade"},
        {"Empty slot", "0/min.", "pump_empty", true, "Buy a pump"},
        {"Honey Refinery", "40000/min.", "pump_6", false, ""},
        {"Empty slot", "0/min.", "pump_empty", true, "Buy a pump"},  // a pump id the game does not have
    };
    ASSERT_EQ(Rows("HoneyPumoPage").size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "PumpSlott" + std::to_string(i);
        auto& ui = Get<HoneyPumpSlottUi>(row);
        EXPECT_EQ(ui.honeyPumpSlott, slots()[static_cast<size_t>(i)]);
        EXPECT_EQ(ui.lbl_Slott->text, "Slot " + std::to_string(i + 1));
        EXPECT_EQ(ui.lbl_Title->text, rows[i].title);
        EXPECT_EQ(ui.lbl_Anzahl->text, rows[i].capacity);
        EXPECT_EQ(ui.image->sprite, rows[i].sprite);
        EXPECT_EQ(Active(row + "/button"), rows[i].button);
        EXPECT_EQ(Active(row + "/maxPanel"), !rows[i].button);
        if (rows[i].button) { EXPECT_EQ(ui.lbl_Button->text, rows[i].buttonText); }
    }
    engine::UiLayout::Apply(*scene);
    EXPECT_EQ(List("HoneyPumoPage").rect()->Size().y, 1230);

    // Rebuilt on every visit: a slot granted since shows up, nothing is doubled.
    slots().push_back({4, 0});
    gui->ShowHoneyPumpPanel();
    EXPECT_EQ(Rows("HoneyPumoPage").size(), 5u);
}

TEST_F(PumpScreens, OverlayFollowsTheMoneyAfterEachTickAndATapOnAnOfferJustOutOfReachBuysNothing) {
    data().Money = 500;
    gui->ShowHoneyPumpPanel();
    Run(1);
    ASSERT_EQ(Tap("PumpSlott0/button"), "button");
    Run(1);
    ASSERT_TRUE(Active(kPopUp));
    EXPECT_FALSE(Active("PumpOffer2/BgOverlay"));  // 400
    EXPECT_TRUE(Active("PumpOffer3/BgOverlay"));   // 2500

    // Exactly the price is enough, once the next tick has come.
    data().Money = 2500;
    EXPECT_TRUE(Active("PumpOffer3/BgOverlay"));
    Run(1.1f);
    EXPECT_FALSE(Active("PumpOffer3/BgOverlay"));
    EXPECT_TRUE(Active("PumpOffer4/BgOverlay"));

    // Money gone before the tick: the tap reaches the button but buys nothing, and covers it.
    data().Money = 100;
    const auto before = slots();
    EXPECT_EQ(Tap("PumpOffer2/button"), "button");
    EXPECT_EQ(data().Money, 100);
    EXPECT_EQ(slots(), before);
    EXPECT_TRUE(Active(kPopUp));
    EXPECT_TRUE(Active("PumpOffer2/BgOverlay"));
    // From then on the overlay takes the taps: nothing is clicked.
    EXPECT_EQ(Tap("PumpOffer2/button"), "none");
    EXPECT_EQ(data().Money, 100);
    EXPECT_EQ(slots(), before);
}

TEST_F(PumpScreens, BuyingFromThePageInstallsThePumpRedrawsTheFarmAndReturnsToThePage) {
    data().Money = 1000;
    gui->ShowHoneyPumpPanel();
    Run(1);
    const double multiplier = data().PumpenMultiplier;
    ASSERT_EQ(Tap("PumpSlott1/button"), "button");
    Run(1);
    EXPECT_EQ(Text("Buy_HoneyPump_PopUp/Panel/lbl_Slott"), "Slot 2 · Empty slot");
    EXPECT_EQ(Text("PumpOffer2/lbl_Gain"), "+1.600 K/min. capacity");
    ASSERT_EQ(Tap("PumpOffer2/button"), "button");

    EXPECT_EQ(data().Money, 600);
    EXPECT_EQ(slots()[1], (HoneyPumpSlott{1, 2}));
    EXPECT_EQ(data().MaxProduceHoneyPerMinute, (800 + 1600) * multiplier);
    EXPECT_EQ(feedback.lastPlayed(), "pumpBuy");
    EXPECT_FALSE(Get(kPopUp).activeSelf());
    EXPECT_TRUE(Get("HoneyPumoPage").activeSelf());
    Run(0.5f);
    EXPECT_EQ(Text("PumpSlott1/lbl_Title"), "Lever Pump");
    EXPECT_EQ(Text("PumpSlott1/lbl_Anzahl"), "1600/min.");
    GameObject* position = Get("Honeypumps").FindChild("PumpPos1");
    ASSERT_NE(position, nullptr);
    EXPECT_NE(position->FindChild("Pump2"), nullptr);

    // The next offers for that slot start above the new pump and say what capacity they add.
    ASSERT_EQ(Tap("PumpSlott1/button"), "button");
    Run(1);
    EXPECT_EQ(OfferedIds(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Text("PumpOffer3/lbl_Gain"), "+1.900 K/min. capacity");
    // Closing without buying goes back to the page.
    ASSERT_EQ(Tap("Buy_HoneyPump_PopUp/Panel/CloseButton"), "CloseButton");
    Run(1);
    EXPECT_FALSE(Get(kPopUp).activeSelf());
    EXPECT_TRUE(Get("HoneyPumoPage").activeSelf());
}

TEST_F(PumpScreens, PriceFollowsTheReducers) {
    struct Case {
        bool pumps, research, stocks;
        double global, factor;
    } cases[] = {
        {false, true, true, 1, 1},       // the other two count only with the pump reducer
        {true, false, false, 1, 0.5},    {true, true, false, 1, 0.5}, {true, false, true, 1, 0.5},
        {true, true, true, 1, 0.25},     {true, true, true, 0.8, 0.2}, {false, false, false, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pumps << c.research << c.stocks << " " << c.global);
        data().reducePresForHoneypump = c.pumps;
        data().reducePreisForResearch = c.research;
        data().reducePreisForBeeStock = c.stocks;
        data().globalPriceReducer = c.global;
        gui->ShowBuyHoneyPumpPopUp({1, 0});
        const auto& offer = Get<HoneyPumpPanelUi>("PumpOffer6");
        EXPECT_DOUBLE_EQ(offer.Price(), 500000 * c.factor);
        EXPECT_EQ(offer.lbl_Preis->text, NumberFormatter::IdleNumbers(500000 * c.factor));
    }
}

TEST_F(PumpScreens, HoneyUpgradeComparesTheHoneyInProductionWithTheNextOne) {
    gui->ShowHoneyUpgradePopUp();
    auto& popUp = Get<HoneyUpgradePopUp>("HoneyUpgradePopUp");
    EXPECT_EQ(popUp.ProductId(), 1);
    EXPECT_EQ(popUp.NextProductId(), 2);
    EXPECT_EQ(popUp.image1->sprite, "product_1");
    EXPECT_EQ(popUp.image2->sprite, "product_2");
    EXPECT_EQ(popUp.productText->text, "0.3");
    EXPECT_EQ(popUp.nextProductText->text, "2.1");
    EXPECT_EQ(popUp.lbl_Product->text, "Blossom Honey");
    EXPECT_EQ(popUp.lbl_NextProduct->text, "Forest Honey");
    EXPECT_EQ(popUp.lbl_Gain->text, "Sells for 600 % more");
    EXPECT_TRUE(popUp.nextPanel.Get()->activeSelf());
    EXPECT_FALSE(popUp.lastPanel.Get()->activeSelf());

    // Prices that run to thousands read in the money format, as every other price does; the
    // smaller ones as the catalogue gives them.
    struct Prices {
        int product;
        const char* now;
        const char* next;
    };
    for (const Prices& c : {Prices{4, "100", "720"}, Prices{5, "720", "5.000 K"}, Prices{9, "1.700 M", "12.000 M"}}) {
        context->productData.ProductIdInSlott = c.product;
        gui->ShowHoneyUpgradePopUp();
        EXPECT_EQ(popUp.productText->text, std::string(c.now)) << c.product;
        EXPECT_EQ(popUp.nextProductText->text, std::string(c.next)) << c.product;
    }

    // At the top of the ladder the other side says so.
    context->productData.ProductIdInSlott = 10;
    gui->ShowHoneyUpgradePopUp();
    EXPECT_EQ(popUp.productText->text, "12.000 M");
    EXPECT_EQ(popUp.lbl_Product->text, "Royal Honey");
    EXPECT_FALSE(popUp.nextPanel.Get()->activeSelf());
    EXPECT_TRUE(popUp.lastPanel.Get()->activeSelf());
    EXPECT_EQ(popUp.lbl_Gain->text, "");

    // Its button leads to the product page, where the switch is made.
    context->productData.ProductIdInSlott = 1;
    gui->ShowHoneyUpgradePopUp();
    Run(1);
    ASSERT_EQ(Tap("HoneyUpgradePopUp/Panel/ProductsButton"), "ProductsButton");
    EXPECT_FALSE(Get("HoneyUpgradePopUp").activeSelf());
    EXPECT_TRUE(Get("ProductPage").activeSelf());
}

// About how many ems wide the game's face (DejaVu Sans) sets `text`: capitals, m and w run wide,
// i, l, t, f, r and the punctuation narrow, so "Beste Pumpe" is not taken for eleven average letters.
float Ems(const std::string& text, bool bold) {
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const bool middleDot = text.compare(i, len, "\u00b7") == 0;
        i += len;
        float w = 0.62f;  // lower case, and the letters beyond ASCII (ä, ö, ü, ß)
        if (len == 1) {
            if (std::strchr("ijlI.,:;'!|/ ", c)) w = 0.32f;
            else if (std::strchr("frt", c)) w = 0.44f;
            else if (std::strchr("mwMW%", c)) w = 0.98f;
            else if (std::isupper(c) || c == '+') w = 0.74f;
            else if (std::isdigit(c)) w = 0.66f;
        } else if (middleDot) {
            w = 0.32f;
        }
        ems += w * (bold ? 1.1f : 1.f);
    }
    return ems;
}

// Every label of the three screens fits its box and stays readable, and every button of theirs
// is a fingertip wide, in both languages.
TEST_F(PumpScreens, TextsFitAndButtonsAreBigEnoughInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        Build(language);
        slots() = {{0, 1}, {1, 0}, {2, 6}, {3, 5}};
        data().Money = 1e6;
        auto check = [&](const char* screen) {
            SCOPED_TRACE(screen);
            Run(1);
            engine::UiLayout::Apply(*scene);
            GameObject& root = Get(screen);
            for (auto* t : root.GetComponentsInChildren<engine::Text>()) {
                const std::string path = t->gameObject().Path();
                EXPECT_EQ(t->text.find("{0}"), std::string::npos) << path;
                if (t->text.empty() || t->wrap) continue;
                const engine::Rect r = t->gameObject().rect()->CanvasRect();
                EXPECT_GE(t->fontSize, 24) << path;
                EXPECT_LE(Ems(t->text, t->bold) * t->fontSize, r.w + 1) << path << " '" << t->text << "'";
            }
            for (auto* b : root.GetComponentsInChildren<engine::Button>()) {
                if (b->gameObject().name() == "CloseButton") continue;  // the frame's, shared by every screen
                const engine::Rect r = b->gameObject().rect()->CanvasRect();
                EXPECT_GE(std::min(r.w, r.h), 100) << b->gameObject().Path();
            }
        };
        gui->ShowHoneyPumpPanel();
        check("HoneyPumoPage");
        gui->ShowBuyHoneyPumpPopUp({1, 0});
        check(kPopUp);
        gui->ShowBuyHoneyPumpPopUp({3, 5});
        check(kPopUp);
        gui->ShowHoneyUpgradePopUp();
        check("HoneyUpgradePopUp");
    }
}

}  // namespace
