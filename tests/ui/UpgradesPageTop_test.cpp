// The upgrades page after the run starts over: it opens at its top, not on the rows far down
// that the reset has locked again; without a reset it opens where the player left it.
#include <gtest/gtest.h>

#include "ProductLadderFixture.h"

namespace {

using laddertest::LadderFixture;

struct UpgradesPageTop : LadderFixture {
    float Scrolled() { return Get<engine::ScrollView>("EntwicklungsPanel/ScrollView").scrollPosition; }
    void OpenAndScrollDown() {
        Open("EntwicklungButton");
        Run(1);
        for (int i = 0; i < 3; ++i) Drag({540, 1500}, {540, 600});
        Run(0.5);
    }
    void Close(const char* page) {
        ASSERT_EQ(Tap(std::string(page) + "/CloseButton"), "CloseButton");
        Run(1);
    }
};

TEST_F(UpgradesPageTop, AfterAHoneyChangeOrABreedThePageOpensAtItsTop) {
    for (const char* step : {"Product2/button", "Prestige1/button"}) {
        SCOPED_TRACE(step);
        OpenAndScrollDown();
        const float left = Scrolled();
        ASSERT_GT(left, 500);
        Close("EntwicklungsPanel");
        Open("EntwicklungButton");
        EXPECT_EQ(Scrolled(), left);  // no reset: where the player left it
        Close("EntwicklungsPanel");

        const bool product = std::string(step).starts_with("Product");
        data().ProducedMoneyPerProduct = product ? 4000 : 2.7e14;
        Open(product ? "ProductButton" : "PrestigeButton");
        TakeStep(step);
        Run(4);  // the step's animation
        Open("EntwicklungButton");
        EXPECT_EQ(Scrolled(), 0);
        Close("EntwicklungsPanel");
    }
}

}  // namespace
