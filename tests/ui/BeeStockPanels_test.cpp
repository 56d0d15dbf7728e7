// The bee stock screens on the assembled canvas with the shipped content: the bee-house page
// with a panel per slot from the menu and the one slot of a tapped pedestal, and the popup whose offers are only the bigger stocks, whose overlay
// follows the money tick by tick, and whose purchase installs the stock and lifts the cap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "production/GameManager.h"
#include "engine/Feedback.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/CanvasScene.h"
#include "game/Driver.h"
#include "game/GameContext.h"
#include "production/BeestockCalculator.h"
#include "production/BeestockData.h"
#include "ui/BeeHousePage.h"
#include "ui/BeeStockBuyPopUp.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/BeeStockSlotUi.h"
#include "ui/GuiController.h"
#include "ui/NumberFormatter.h"
#include "ui/UiPage.h"

namespace {

using engine::GameObject;

// The tests write levels, money and flags straight into the context's records, open screens
// through `gui`, and read back the labels and objects. Time moves only when a test calls `Run`, so
// what a screen shows between two frames can be checked too.
struct StockScreens : ::testing::Test {
    engine::Feedback feedback;
    engine::Localization localization;
    std::unique_ptr<engine::Scene> scene;
    game::GameContext context;
    GameObject* canvas = nullptr;
    GuiController* gui = nullptr;
    int bought = 0;  // OnBuyBeestockUiE raises

    BeestockData& stocks() { return context.beestockData; }
    GameData& data() { return context.gameData; }
    // Levels are indexes into the catalogue, with 0 standing for an empty slot, so the biggest
    // stock is the size less one.
    int top() { return static_cast<int>(stocks().beeStocks.size()) - 1; }
    const BeeStock& stock(int level) { return stocks().beeStocks.at(static_cast<size_t>(level)); }

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(context, game::DefaultContentFile(), error)) << error;
        ASSERT_GE(stocks().beeStocks.size(), 4u) << "the cases below need a few levels";
        localization.LoadFolder(game::DefaultContentFile().parent_path() / "locale");
        engine::Platform platform;
        platform.feedback = &feedback;
        platform.localization = &localization;
        scene = std::make_unique<engine::Scene>(platform);
        // The cap's own calculator, as in the farm: it listens to the purchases too.
        auto& calc = scene->CreateObject("BeestockCalculator").AddComponent<BeestockCalculator>();
        calc._gameData = &context.gameData;
        calc._beeStockData = &context.beestockData;
        calc.GeneratorList = context.BeestockCalculatorList();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        game::BuildCanvas(*scene, context, *canvas);
        gui = canvas->GetComponent<GuiController>();
        ASSERT_TRUE(gui);
        scene->Begin();
        scene->Frame(1.f / 60);
        // Subscribed after the first frame, so `bought` counts from zero for what the test itself
        // does.
        purchases_ = BeeStockPanelUi::OnBuyBeestockUiE.Subscribe(this, [this] { ++bought; });
    }
    void TearDown() override {
        // The event is static and this subscription would still be on it, so it has to go before
        // the check for leftover subscribers below.
        purchases_.Disconnect();
        // `context` is declared after `scene` and would be destroyed first, while the scene's
        // components hold pointers into it. Dropping the scene here keeps that order right, and
        // lets the check below show that its components have unsubscribed.
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) scene->Frame(1.f / 60);
    }
    GameObject& Get(const std::string& path) {
        GameObject* o = game::ResolveName(*scene, path);
        // Throwing names the missing path in the test's failure, where a null dereference would
        // end the whole program.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Press and release through hit-testing; the name of what got the click, or "none".
    std::string Tap(const std::string& path) {
        // Positions come from the last layout pass, so one is made here in case the test has just
        // opened or changed something without running a frame.
        engine::UiLayout::Apply(*scene);
        const engine::Vec2 p = Get(path).rect()->CanvasRect().Center();
        auto& input = scene->System<engine::PointerInput>();
        input.Press(p);
        // The click goes to whatever the hit test finds at that point, which need not be the
        // object asked for: a covered button yields another name or "none". Callers therefore
        // compare the result with the name they expect.
        GameObject* got = input.Release(p);
        return got ? got->name() : "none";
    }
    GameObject& PopUp() { return *gui->buyBeeStockPopUp.Get(); }
    GameObject& List() { return *PopUp().GetComponent<BeeStockBuyPopUp>()->content.Get(); }
    // Names in child order, so a comparison checks the order of the offers and that the end row
    // comes last, as well as which ones are there.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (size_t i = 0; i < List().childCount(); ++i) out.push_back(List().child(i).name());
        return out;
    }
    // Works only while the popup lists that level: for a level that is not offered there is no
    // such object and `Get` throws.
    BeeStockPanelUi& Offer(int level) { return *Get("Stock" + std::to_string(level)).GetComponent<BeeStockPanelUi>(); }
    std::string EndText() { return Get("Content/EndRow/EndTxt").GetComponent<engine::Text>()->text; }
    BeeStockSlotUi& Slot(int n) { return *Get("BeeHousePage/Slot" + std::to_string(n)).GetComponent<BeeStockSlotUi>(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.Get() ? t.Get()->text : "<none>"; }
    static bool Shown(engine::ObjectHandle h) { return h.Get() && h.Get()->activeSelf(); }
    // Raises the update event by hand, so panels refresh without any frame running or any money
    // being earned in between.
    void Tick() { GameManager::OnUpdateUiE.Raise(); }

private:
    engine::ScopedConnection purchases_;
};

// Each case puts a level into a slot, opens the popup for it and compares the complete list of
// rows, so an extra or missing offer fails as surely as a wrong one.
TEST_F(StockScreens, OffersOnlyTheBiggerStocksForTheSlotAndEndWithTheLastRow) {
    const std::string allOffered = "That is every stock: nothing bigger follows.";
    const std::string nothingBigger = "This slot holds the biggest stock. Nothing bigger follows.";
    struct Case {
        int slot;
        int level;  // put into the slot first
        int from;   // the first level offered; none when above the top
        std::string end;
        const char* log = nullptr;
    };
    // The cases run from an empty slot, which is offered everything from level 1, through one step
    // below the top, which is offered a single stock, to the top itself. There `from` is `top() +
    // 1`, so the loop that builds the expected rows adds nothing and the end row stands alone.
    const Case cases[] = {
        {2, 0, 1, allOffered},
        {1, 1, 2, allOffered},
        {3, top() - 1, top(), allOffered},
        {4, top(), top() + 1, nothingBigger},
        // A save from other content: the slot counts as empty.
        {2, top() + 7, 1, allOffered, "offered as empty"},
        {1, -3, 1, allOffered, "offered as empty"},
        {0, 0, top() + 1, "There is no such slot on the farm.", "no stock slot 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " at level " << c.level);
        // The level comes first and the slot second; both are ints, so swapping them would
        // compile.
        stocks().UpdateBeeStock(c.level, c.slot);
        engine::Log::StartCapture();
        gui->ShowBuyBeeStockPopUp(c.slot);
        engine::Log::StopCapture();
        if (c.log) { EXPECT_TRUE(engine::Log::CapturedContains(c.log)); }
        std::vector<std::string> expected;
        for (int k = c.from; k <= top(); ++k) expected.push_back("Stock" + std::to_string(k));
        expected.push_back("EndRow");
        EXPECT_EQ(Rows(), expected);
        for (int k = c.from; k <= top(); ++k) {
            EXPECT_EQ(Offer(k).BeestockId(), k);
            EXPECT_EQ(Offer(k).SlotNr(), c.slot);
        }
        EXPECT_EQ(EndText(), c.end);
        // Empties the slot again, so that an out-of-range level does not stay behind for the later
        // cases.
        stocks().UpdateBeeStock(0, c.slot);
    }
}

// An empty slot is offered every level from 1 up, which makes this the longest list the popup can
// show.
TEST_F(StockScreens, TheLastRowOfTheLongestListCanBeScrolledIntoView) {
    stocks().idInBeestock2 = 0;
    gui->ShowBuyBeeStockPopUp(2);
    Run(1);
    GameObject& view = *List().parent();
    // Far more than the list's height, so the view has to stop at its own end. The checks below
    // fail if it stops short, leaving the row under the lower edge, or runs past, pushing the row
    // out at the top.
    view.GetComponent<engine::ScrollView>()->ScrollBy(1e6f);
    engine::UiLayout::Apply(*scene);
    const engine::Rect seen = view.rect()->CanvasRect();
    const engine::Rect end = Get("Content/EndRow").rect()->CanvasRect();
    EXPECT_GE(end.y, seen.y);
    EXPECT_LE(end.y + end.h, seen.y + seen.h + 0.5f);
}

TEST_F(StockScreens, AnOfferShowsItsStockWithThePlainCapacityAndThePriceAfterTheReducers) {
    struct Case {
        bool stock, research, pump;
        double global;
        double factor;
    };
    // The stock reducer halves the price, and the other two count only together with it: research
    // or pump alone adds nothing, all three halve it once more, and without the stock reducer they
    // change nothing. The global factor multiplies the result, so all three with 0.5 give 0.5 *
    // 0.5 * 0.5 = 0.125.
    const Case cases[] = {
        {false, false, false, 1, 1},     {true, false, false, 1, 0.5},   {true, true, false, 1, 0.5},
        {true, false, true, 1, 0.5},     {true, true, true, 1, 0.25},    {false, true, true, 1, 1},
        {true, true, true, 0.5, 0.125},  {false, false, false, 0.8, 0.8},
    };
    // The gain label is measured against what the slot holds now, so the offer of stock 3 must
    // show the bees of stock 3 less those of stock 1.
    stocks().idInBeestock1 = 1;
    // The generator bonus belongs to the slot, not to what an offer holds.
    stocks().TotalMultiplier = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stock << c.research << c.pump << " global " << c.global);
        data().reducePreisForBeeStock = c.stock;
        data().reducePreisForResearch = c.research;
        data().reducePresForHoneypump = c.pump;
        data().globalPriceReducer = c.global;
        // Opened anew for each case, so the offers are priced with the flags just set.
        gui->ShowBuyBeeStockPopUp(1);
        const BeeStock& s = stock(3);
        BeeStockPanelUi& offer = Offer(3);
        EXPECT_DOUBLE_EQ(offer.Price(), s.price * c.factor);
        EXPECT_EQ(TextOf(offer.lbl_Preis), NumberFormatter::IdleNumbers(s.price * c.factor));
        EXPECT_EQ(TextOf(offer.lbl_Title), localization.Translate(s.stockName));
        // The check above would also pass if the translation handed the term back unchanged; this
        // one rules that out.
        EXPECT_NE(TextOf(offer.lbl_Title), s.stockName) << "a raw term";
        EXPECT_EQ(TextOf(offer.lbl_Anzahl), BeeStockPanelUi::BeeCount(s.anzahl));
        EXPECT_EQ(TextOf(offer.lbl_Gain), "+" + BeeStockPanelUi::BeeCount(s.anzahl - stock(1).anzahl) + " more bees");
        EXPECT_EQ(offer.image.Get()->sprite, s.sprite);
    }
}

// The overlay is set when the popup opens and then changes on the tick, not with the money itself.
// The test goes from a cent short, to exactly the price, to nothing, and looks before and after
// the tick.
TEST_F(StockScreens, TheOverlayFollowsTheMoneyAfterEachTick) {
    stocks().idInBeestock2 = 0;
    const double price = stock(1).price;
    data().Money = price - 0.01;
    gui->ShowBuyBeeStockPopUp(2);
    BeeStockPanelUi& offer = Offer(1);
    EXPECT_TRUE(Shown(offer.BgOverlay));
    data().Money = price;  // exactly the price is enough
    EXPECT_TRUE(Shown(offer.BgOverlay)) << "the overlay waits for the tick";
    Tick();
    EXPECT_FALSE(Shown(offer.BgOverlay));
    EXPECT_TRUE(Shown(Offer(2).BgOverlay)) << "the next stock costs more";
    data().Money = 0;
    Tick();
    EXPECT_TRUE(Shown(offer.BgOverlay));
}

// Follows one purchase from the page to the popup and back by taps alone, so the slot number has
// to travel from the tapped panel to the offer that installs the stock.
TEST_F(StockScreens, BuyingATappedOfferInstallsItInItsSlotAndLiftsTheCapAtOnce) {
    data().Money = 1e6;
    stocks().idInBeestock3 = 0;
    const double capBefore = data().MaxProduceBees;
    // Read before the purchase, since the expected rise of the cap is the new stock's bees times
    // this multiplier. Slot 3 is empty, so there is no old stock to subtract.
    const double m = stocks().TotalMultiplier;
    gui->ShowBeeHousePage();
    // Two seconds let the page and its panels finish coming in, so that the button is in place for
    // the tap.
    Run(2);
    EXPECT_EQ(TextOf(Slot(3).lbl_Amount), "0");
    EXPECT_EQ(Tap("Slot3/btnUpdate"), "btnUpdate");
    Run(1);
    ASSERT_TRUE(PopUp().activeSelf());
    EXPECT_EQ(Tap("Stock2/button"), "button");

    EXPECT_EQ(bought, 1);
    EXPECT_DOUBLE_EQ(data().Money, 1e6 - stock(2).price);
    EXPECT_EQ(stocks().idInBeestock3, 2);
    // The other three slots keep what a new game gives them, level 1 in the first and nothing in
    // the second and fourth, so the purchase went to slot 3 alone.
    EXPECT_EQ(stocks().idInBeestock1, 1);
    EXPECT_EQ(stocks().idInBeestock2, 0);
    EXPECT_EQ(stocks().idInBeestock4, 0);
    EXPECT_DOUBLE_EQ(data().MaxProduceBees, capBefore + stock(2).anzahl * m);
    // The page under the popup shows the new stock at once; the popup leaves with its exit.
    EXPECT_EQ(TextOf(Slot(3).lbl_Amount), BeeStockPanelUi::BeeCount(stock(2).anzahl * m));
    EXPECT_EQ(Slot(3).image.Get()->sprite, stock(2).sprite);
    // The popup needs frames to play its exit, so it is checked for being closed a second later,
    // while the labels above are checked with no frame in between.
    Run(1);
    EXPECT_FALSE(PopUp().activeSelf());
    EXPECT_TRUE(gui->beeHousePage.Get()->activeSelf());
}

// The overlay can be one tick behind the money, so the button may still take a tap that can no
// longer be paid. The purchase has to compare the money again at the click; trusting the overlay
// would let the balance go below zero.
TEST_F(StockScreens, ATapOnAnOfferThatHasJustBecomeUnaffordableBuysNothing) {
    stocks().idInBeestock1 = 1;
    const double price = stock(2).price;
    data().Money = price;
    gui->ShowBuyBeeStockPopUp(1);
    Run(1);
    ASSERT_FALSE(Shown(Offer(2).BgOverlay));
    data().Money = price - 1;  // spent since the last tick
    EXPECT_EQ(Tap("Stock2/button"), "button");
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(data().Money, price - 1);
    EXPECT_EQ(stocks().idInBeestock1, 1);
    EXPECT_TRUE(PopUp().activeSelf());
    // The overlay now covers the button and takes the next tap.
    EXPECT_TRUE(Shown(Offer(2).BgOverlay));
    EXPECT_EQ(Tap("Stock2/button"), "none");
    EXPECT_EQ(bought, 0);
}

// A slot panel, unlike an offer, counts the multiplier in. A stock of 100 bees at 1.5 would show
// 150 with "+50 from upgrades" in the caption. At 0.5 it still shows 100 and no bonus, so a
// multiplier below 1 does not lower the number.
TEST_F(StockScreens, ASlotPanelShowsItsStockAndTheBeesItHoldsWithTheUpgradesBonus) {
    struct Case {
        int level;
        double multiplier;
        std::string amount;
        std::string caption;
        std::string sprite;
        std::string name;
        bool biggest = false;
        const char* log = nullptr;
    };
    const BeeStock& two = stock(2);
    const BeeStock& last = stock(top());
    const std::string wooden = localization.Translate(two.stockName);
    // An empty slot has no bees to multiply, so its amount stays "0" and no bonus is named even at
    // 2. A level past the catalogue looks the same but is logged as well.
    const Case cases[] = {
        {0, 1, "0", "bees", "stock_0", "Empty slot"},
        {0, 2, "0", "bees", "stock_0", "Empty slot"},
        {2, 1, BeeStockPanelUi::BeeCount(two.anzahl), "bees", two.sprite, wooden},
        {2, 0.5, BeeStockPanelUi::BeeCount(two.anzahl), "bees", two.sprite, wooden},
        {2, 1.5, BeeStockPanelUi::BeeCount(two.anzahl * 1.5), "bees, +" + BeeStockPanelUi::BeeCount(two.anzahl * 0.5) + " from upgrades",
         two.sprite, wooden},
        {top(), 1, BeeStockPanelUi::BeeCount(last.anzahl), "bees", last.sprite, localization.Translate(last.stockName), true},
        {top() + 1, 1, "0", "bees", "stock_0", "Empty slot", false, "outside the catalogue, shown as empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " multiplier " << c.multiplier);
        stocks().idInBeestock2 = c.level;
        stocks().TotalMultiplier = c.multiplier;
        // The capture spans the opening and the frames after it, so the message is found whichever
        // of them writes it.
        engine::Log::StartCapture();
        gui->ShowBeeHousePage();
        Run(2);
        engine::Log::StopCapture();
        if (c.log) { EXPECT_TRUE(engine::Log::CapturedContains(c.log)); }
        BeeStockSlotUi& ui = Slot(2);
        EXPECT_EQ(TextOf(ui.lbl_Amount), c.amount);
        EXPECT_EQ(TextOf(ui.lbl_Bonus), c.caption);
        EXPECT_EQ(ui.image.Get()->sprite, c.sprite);
        EXPECT_EQ(TextOf(ui.lbl_Name), c.name);
        // The biggest stock still carries the "Upgrade" text, though its button is hidden, so the
        // label depends on the level being a real stock and not on there being a bigger one.
        EXPECT_EQ(TextOf(ui.lbl_Button), c.level > 0 && c.level <= top() ? "Upgrade" : "Build");
        // The biggest stock has nothing to open: its button gives way to the max plate.
        EXPECT_EQ(ui.btnUpdate.Get()->gameObject().activeSelf(), !c.biggest);
        EXPECT_EQ(Shown(ui.maxPanel), c.biggest);
    }
}

// Pages replace one another, a buy popup leaves the page under it open, and a reward closes the
// page. The steps build on each other, each starting from the screens the one before left open.
TEST_F(StockScreens, TheBeeHousePageOpensFromTheMenuAndClosesWithTheOtherPages) {
    GameObject& page = *gui->beeHousePage.Get();
    EXPECT_FALSE(page.activeSelf()) << "closed when the game starts";
    EXPECT_EQ(Tap("BottomMenu/BeeHouseButton"), "BeeHouseButton");
    EXPECT_TRUE(page.activeSelf());
    EXPECT_FALSE(gui->HoneyPumpPage.Get()->activeSelf());

    gui->ShowHoneyPumpPanel();
    EXPECT_FALSE(page.activeSelf());
    EXPECT_TRUE(gui->HoneyPumpPage.Get()->activeSelf());

    gui->ShowBeeHousePage();
    EXPECT_FALSE(gui->HoneyPumpPage.Get()->activeSelf());
    gui->ShowBuyBeeStockPopUp(2);
    EXPECT_TRUE(page.activeSelf()) << "a buy popup opens over the page";
    gui->ShowRewardPopUp(5);
    EXPECT_FALSE(page.activeSelf()) << "a reward appears alone";

    gui->ShowBeeHousePage();
    Run(1);
    EXPECT_EQ(Tap("BeeHousePage/CloseButton"), "CloseButton");
    // The tap starts the closing; the page is checked after a second of frames, when it must be
    // gone.
    Run(1);
    EXPECT_FALSE(page.activeSelf());
}

// `Init` opens the page for a single slot by itself, so it must close another page, replace the
// list of all slots, or swap one lone slot for another, with one fade-in in each case.
TEST_F(StockScreens, APedestalFadesThePageInOnceAndShowsItsSlotAloneFromAnyPageBefore) {
    BeeHousePage& page = *gui->beeHousePage.Get()->GetComponent<BeeHousePage>();
    int fades = 0;
    // Disconnects at the end of the test body, before TearDown looks for events that still have
    // subscribers.
    engine::ScopedConnection watch = UiPage::OnOpenPage.Subscribe(this, [&fades] { ++fades; });
    // Gives the first case a stock to name. The other two rely on the new game's slots: the fourth
    // empty, the first at level 1.
    stocks().idInBeestock3 = 2;
    struct Case {
        const char* before;
        // A plain function pointer is enough because the lambdas capture nothing and are handed
        // the controller and the page.
        void (*open)(GuiController&, BeeHousePage&);
        int slot;
        std::string name;
    };
    const Case cases[] = {
        {"another page", [](GuiController& g, BeeHousePage&) { g.ShowHoneyPumpPanel(); }, 3, localization.Translate(stock(2).stockName)},
        {"every slot", [](GuiController& g, BeeHousePage&) { g.ShowBeeHousePage(); }, 4, "Empty slot"},
        {"another pedestal's", [](GuiController&, BeeHousePage& p) { p.Init(4); }, 1, localization.Translate(stock(1).stockName)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        c.open(*gui, page);
        Run(2);
        // Opening the starting screen raises the event too, so the count begins again just before
        // the call under test.
        fades = 0;
        page.Init(c.slot);
        EXPECT_EQ(fades, 1) << "one fade-in, whether the page was open or not";
        EXPECT_TRUE(page.gameObject().activeSelf());
        EXPECT_FALSE(gui->HoneyPumpPage.Get()->activeSelf());
        EXPECT_FALSE(page.stockUi->gameObject().activeSelf()) << "it pops in after the fade";
        Run(2);
        EXPECT_TRUE(page.stockUi->gameObject().activeSelf());
        // The lone panel is an object of its own, so the four panels of the full list must all be
        // hidden, the tapped slot's included.
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Slot(n).gameObject().activeSelf()) << n;
        EXPECT_EQ(page.stockUi->SlottNr, c.slot);
        EXPECT_EQ(TextOf(page.lbl_Slot), "Slot " + std::to_string(c.slot));
        EXPECT_EQ(TextOf(page.stockUi->lbl_Name), c.name);
    }
    // The menu shows every slot again.
    gui->ShowBeeHousePage();
    Run(2);
    EXPECT_FALSE(page.stockUi->gameObject().activeSelf());
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Slot(n).gameObject().activeSelf()) << n;
}

}  // namespace
