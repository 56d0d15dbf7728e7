// The next-goal card on the farm, on the whole game: the way to the next honey while there is
// one, then to the next prestige level, measured in the money made with this honey; a tap
// opens the ladder's page, and a step taken moves the card on at once.
#include <gtest/gtest.h>

#include <string>

#include "ProductLadderFixture.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"

namespace {

using laddertest::LadderFixture;

struct NextGoal : LadderFixture {
    static constexpr const char* kCard = "NextGoalUi/NextGoalButton";
    void Place(int product, int level, double made) {
        context().productData.UpdatSlott(*context().productData.FindProduct(product));
        context().prestigeData.prestigeIdInSlott = level;
        data().ProducedMoneyPerProduct = made;
        Tick();
    }
    float Filled() { return Get<engine::Slider>(std::string(kCard) + "/bar").value(); }
    std::string Shown(const char* part) { return TextOf(std::string(kCard) + "/" + part); }
};

TEST_F(NextGoal, ShowsTheNextHoneyThenTheNextBreedAgainstTheMoneyMadeWithThisHoney) {
    struct Case {
        const char* what;
        int product, level;
        double made;
        const char* caption;  // a term
        const char* title;    // a term
        const char* madeText;
        const char* priceText;
        float filled;
        bool reached;
    };
    const Case cases[] = {
        {"a new game on its way", 1, 0, 1500, "Next Honey", "Products/productForestHoney", "1.500 K", "4.000 K", 0.375f, false},
        {"the price made exactly", 1, 0, 4000, "Next Honey", "Products/productForestHoney", "4.000 K", "4.000 K", 1, true},
        {"more made than the price", 3, 0, 5e6, "Next Honey", "Products/productAcaciaHoney", "5.000 M", "4.900 M", 1, true},
        // The honeys climbed: the next bee, whose price is made within the same run.
        {"the last honey", 10, 0, 1.35e14, "Next Prestige", "prestigeBee1", "135.000 T", "270.000 T", 0.5f, false},
        {"the last honey at a later breed", 10, 2, 3.8e15, "Next Prestige", "prestigeBee3", "3.800 Qd", "3.800 Qd", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.product, c.level, c.made);
        ASSERT_TRUE(Active(kCard));
        // Reached, the caption gives way to what the ladder page's button says.
        const char* word = std::string(c.caption) == "Next Honey" ? "Switch" : "Breed";
        EXPECT_EQ(c.reached ? Shown("reachedTag/lbl_Reached") : Shown("lbl_Caption"), Translate(c.reached ? word : c.caption));
        EXPECT_EQ(Active(std::string(kCard) + "/reachedTag"), c.reached);
        EXPECT_EQ(Active(std::string(kCard) + "/lbl_Caption"), !c.reached);
        EXPECT_EQ(Shown("lbl_Title"), Translate(c.title));
        EXPECT_EQ(Shown("lbl_Made"), c.madeText);
        EXPECT_EQ(Shown("lbl_Price"), c.priceText);
        EXPECT_FLOAT_EQ(Filled(), c.filled);
    }

    // At the top of both ladders there is nothing to show.
    Place(10, 11, 1e18);
    EXPECT_FALSE(Active(kCard));
    Place(1, 11, 0);
    EXPECT_TRUE(Active(kCard));
}

// Past the first six bees the breeds are named by texts of their own too, in German as well.
TEST_F(NextGoal, ABreedPastTheFirstSixIsNamedInThePlayersLanguage) {
    scene().platform().localization->SetLanguage("de");
    Place(10, 7, 0);
    EXPECT_EQ(Shown("lbl_Title"), "Blattschneiderbiene");
}

TEST_F(NextGoal, ATapOpensTheLadderOfTheGoalAndAStepMovesTheCardOnAtOnce) {
    Place(1, 0, 4000);
    EXPECT_EQ(Tap(kCard), "NextGoalButton");
    Run(0.6);
    EXPECT_TRUE(Active("ProductPage"));
    TakeStep("Product2/button");
    Run(0.2);  // less than a simulation step
    EXPECT_EQ(Shown("lbl_Title"), Translate("Products/productCloverHoney"));
    EXPECT_EQ(Shown("lbl_Made"), "0.00");
    EXPECT_EQ(Shown("lbl_Price"), "140.000 K");
    EXPECT_FLOAT_EQ(Filled(), 0);
    EXPECT_TRUE(Active(std::string(kCard) + "/lbl_Caption"));

    Run(4);  // the new honey's animation, which a tap would end
    Place(10, 0, 3e14);
    EXPECT_EQ(Tap(kCard), "NextGoalButton");
    Run(0.6);
    EXPECT_TRUE(Active("Prestige_Page"));
}

}  // namespace
