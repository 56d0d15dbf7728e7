// The tier header: points against the tier's target, and a points display that goes for good.
#include "ui/Tier.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/GameData.h"
#include "production/GameManager.h"
#include "ui/GeneratorUi.h"

namespace {

struct TierTest : paneltest::PanelFixture {
    void SetUp() override {
        game::Content c;
        c.generators = {paneltest::Entry("Cheap", 1, 50)};
        c.tiers = {{"tier_one", 2, {"Cheap"}}};
        Build(std::move(c), true, false);
    }
    std::string Points() { return Get<engine::Text>("tier_one/Tier/PointsGo/EnginirigPoints").text; }
};

TEST_F(TierTest, CountsPointsAndHidesTheDisplayForGoodOnceReached) {
    context.gameData.Money = 100;
    Begin();
    EXPECT_EQ(Get<engine::Text>("tier_one/Tier/TierTitle").text, "First Tier");
    EXPECT_EQ(Points(), "0/2");
    EXPECT_TRUE(Active("tier_one/Tier/PointsGo"));
    Tap("Cheap/GeneratorUi/buttonPanel/UpdateButton");
    EXPECT_EQ(Points(), "1/2");  // a purchase refreshes the header at once
    Tap("Cheap/GeneratorUi/buttonPanel/UpdateButton");
    EXPECT_FALSE(Active("tier_one/Tier/PointsGo"));
    EXPECT_EQ(Points(), "2/2");
    context.gameData.EngeenirigPoints = 0;  // a reset of the run
    GameManager::OnUpdateUiE.Raise();
    EXPECT_FALSE(Active("tier_one/Tier/PointsGo"));
    EXPECT_EQ(Points(), "0/2");
}

TEST_F(TierTest, TierWithNothingToCollectStartsComplete) {
    Get<Tier>("tier_one/Tier").PointsMax = 0;
    Begin();
    EXPECT_FALSE(Active("tier_one/Tier/PointsGo"));
}

}  // namespace
