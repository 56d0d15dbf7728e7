// The product page on the whole game: what each row shows for the product in production and
// the money made with it, the cover following that money, taps that must buy nothing, and
// taking a later product, which resets the run and shows the new honey.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Generator.h"
#include "engine/Log.h"
#include "production/BeestockData.h"
#include "production/HoneypumpData.h"
#include "production/ProductData.h"
#include "ProductLadderFixture.h"
#include "ui/ProductPanelUi.h"

namespace {

using laddertest::LadderFixture;

struct ProductPageTest : LadderFixture {
    ProductData& products() { return context().productData; }
    std::string States() { return RowStates("Product", 1, 10, true); }
};

TEST_F(ProductPageTest, EachRowShowsWhereItsProductStandsAndOnlyTheLastSaysNothingFollows) {
    struct Case {
        const char* what;
        int current;
        double made;
        const char* states;
    };
    const Case cases[] = {
        {"a new game", 1, 0, "current covered covered covered covered covered covered covered covered covered"},
        // A price equal to the money made is within reach; the ones above it are not.
        {"the fifth price made on the third product", 3, 1.7e8, "done done current offer offer covered covered covered covered covered"},
        {"the last product", 10, 1e17, "done done done done done done done done done current"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        products().ProductIdInSlott = c.current;
        data().ProducedMoneyPerProduct = c.made;
        Open("ProductButton");
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Tagged("Product", 1, 10), std::vector<int>{10});
    }
    EXPECT_EQ(TextOf("Product3/lbl_Title"), Translate("Products/productCloverHoney"));
    EXPECT_NE(TextOf("Product3/lbl_Title"), "Products/productCloverHoney");
    EXPECT_EQ(TextOf("Product3/lbl_RewardPreis"), "14.7");
    // The dearer honeys' prices read in the money format, as in the comparison popup.
    EXPECT_EQ(TextOf("Product10/lbl_RewardPreis"), "12.000 M");
    EXPECT_EQ(TextOf("Product3/lbl_PreisToUpgrade"), "140.000 K");
    EXPECT_EQ(SpriteOf("Product3/IconPlate/image"), "product_3");
    EXPECT_EQ(TextOf("ProductPage/EarnedStrip/lbl_Earned"), "100.000 Qd");
}

TEST_F(ProductPageTest, AProductTheCatalogueLacksLeavesNoRowCurrentAndSaysSo) {
    struct Case {
        int current;
        const char* states;
    };
    const Case cases[] = {
        {42, "done done done done done done done done done done"},
        {0, "offer covered covered covered covered covered covered covered covered covered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        products().ProductIdInSlott = c.current;
        data().ProducedMoneyPerProduct = 0;
        engine::Log::StartCapture();
        Open("ProductButton");
        engine::Log::StopCapture();
        EXPECT_EQ(States(), c.states);
        EXPECT_TRUE(engine::Log::CapturedContains("product " + std::to_string(c.current) + " in production is not in the catalogue"));
    }
}

TEST_F(ProductPageTest, TheCoverFollowsTheMoneyOnTheNextStepAndATapUnderItOrJustPastItBuysNothing) {
    int changes = 0;
    engine::ScopedConnection watch = ProductPanelUi::OnChangeProductE.Subscribe(this, [&changes] { ++changes; });
    Open("ProductButton");
    EXPECT_EQ(RowState("Product2", true), "covered");
    EXPECT_EQ(Tap("Product2/button"), "none");  // the cover takes the tap

    data().ProducedMoneyPerProduct = 4000;
    EXPECT_EQ(RowState("Product2", true), "covered");
    Tick();
    EXPECT_EQ(RowState("Product2", true), "offer");
    EXPECT_EQ(TextOf("ProductPage/EarnedStrip/lbl_Earned"), "4.000 K");

    // The money falls back before the next step: the button still shows, but a tap on it
    // must not switch, and the row covers itself at once.
    data().ProducedMoneyPerProduct = 3999;
    data().Money = 10;
    EXPECT_EQ(TakeStep("Product2/button"), "button");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(products().ProductIdInSlott, 1);
    EXPECT_EQ(data().Money, 10);
    EXPECT_EQ(RowState("Product2", true), "covered");
    EXPECT_TRUE(Active("ProductPage"));
    EXPECT_EQ(Find("ProductUpgradeAnimation"), nullptr);
}

TEST_F(ProductPageTest, TakingALaterProductResetsTheRunAndShowsTheNewHoney) {
    // A run well under way.
    GameData& g = data();
    g.ProducedMoneyPerProduct = 5e6;
    g.Money = 50;
    g.Diamonds = 7;
    g.producedBees = 120;
    for (auto& gen : context().generators) gen->Owned = 2;
    context().honeypumpData.SlottListe = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
    context().beestockData.idInBeestock2 = 2;
    int changes = 0;
    engine::ScopedConnection watch = ProductPanelUi::OnChangeProductE.Subscribe(this, [&changes] { ++changes; });

    Open("ProductButton");
    // Products in between may be skipped.
    EXPECT_EQ(RowState("Product4", true), "offer");
    Drag({540, 1500}, {540, 1000});
    EXPECT_EQ(TakeStep("Product4/button"), "button");

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(products().ProductIdInSlott, 4);
    EXPECT_EQ(g.PreisProHoney, 100);
    EXPECT_EQ(g.Money, 150000);  // 3 % of the money made with the product, in place of the balance
    EXPECT_EQ(g.ProducedMoneyPerProduct, 0);
    EXPECT_EQ(g.producedBees, 0);
    EXPECT_EQ(g.Diamonds, 7);
    // What diamonds bought stays bought.
    for (auto& gen : context().generators) EXPECT_EQ(gen->Owned, gen->currency == IdleEngine::Generators::Currency::Diamond ? 2 : 0) << gen->name;
    EXPECT_EQ(context().honeypumpData.SlottListe, (std::vector<HoneyPumpSlott>{{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    const BeestockData& stocks = context().beestockData;
    EXPECT_EQ(std::vector<int>({stocks.idInBeestock1, stocks.idInBeestock2, stocks.idInBeestock3, stocks.idInBeestock4}),
              std::vector<int>({1, 0, 0, 0}));
    EXPECT_NE(SaveFile().find("\"productIdinSlott\":4"), std::string::npos);

    // The page has gone; the new honey shows in the animation and on the top bar.
    EXPECT_FALSE(At("ProductPage").activeSelf());
    ASSERT_NE(Find("POPUPS/ProductUpgradeAnimation"), nullptr);
    Run(0.2);
    EXPECT_EQ(SpriteOf("ProductUpgradeAnimation/Card/ImagePlate/image1"), "product_4");
    EXPECT_EQ(TextOf("ProductUpgradeAnimation/Card/lbl_productName"), Translate("Products/productAcaciaHoney"));
    EXPECT_EQ(SpriteOf("TopPannelUi/HoneyproductImage"), "product_4");
    Run(3.5);
    EXPECT_EQ(Find("ProductUpgradeAnimation"), nullptr);

    // Back on the page: the skipped product is behind, the rest out of reach again.
    Open("ProductButton");
    EXPECT_EQ(States(), "done done done current covered covered covered covered covered covered");
}

TEST_F(ProductPageTest, ATapEndsTheAnimationAndEveryOpeningBuildsTheLadderAfresh) {
    data().ProducedMoneyPerProduct = 4000;
    Open("ProductButton");
    TakeStep("Product2/button");
    Run(0.6);
    EXPECT_EQ(Tap("ProductUpgradeAnimation"), "ProductUpgradeAnimation");
    Run(0.1);
    EXPECT_EQ(Find("ProductUpgradeAnimation"), nullptr);

    for (int visit = 0; visit < 2; ++visit) {
        Open("ProductButton");
        engine::UiLayout::Apply(scene());
        engine::GameObject& list = At("ProductPage/ScrollView/Content");
        EXPECT_EQ(list.childCount(), 10u);
        EXPECT_EQ(list.rect()->Size().y, 60 + 280 * 10);
    }
}

}  // namespace
