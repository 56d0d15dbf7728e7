// The bottom menu's badges are checked on every simulation step: a check, lit or not, and a
// badge going on or off, allocates nothing. In the allocation-counting program (Allocations.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GameData.h"
#include "engine/Scene.h"
#include "engine/alloc/Allocations.h"
#include "game/Driver.h"
#include "support/TestGame.h"
#include "ui/MenuBadges.h"

TEST(MenuBadgesAlloc, ACheckAllocatesNothing) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("badges_alloc_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::string error;
    auto game = NewTestGame(dir, "en", error);
    ASSERT_TRUE(game) << error;
    for (int i = 0; i < 120; ++i) game->RunFrame(1.0 / 60);
    const auto& found = game->scene().Components<MenuBadges>();
    ASSERT_EQ(found.size(), 1u);
    MenuBadges& badges = *found.front();
    GameData& g = game->context().gameData;
    // Once round first: lighting a badge the first time may make what showing it needs.
    for (double money : {0.0, 1e6}) {
        g.Money = money;
        badges.Refresh();
    }
    const long before = Allocations();
    for (int i = 0; i < 50; ++i) {
        g.Money = i % 2 ? 1e6 : 0;  // every badge of the gold pages on, then off
        g.ProducedMoneyPerProduct = i % 2 ? 4000 : 0;
        badges.Refresh();
    }
    EXPECT_EQ(Allocations() - before, 0);
    // The last round lit them: the checks did the work they are there for.
    engine::GameObject* badge = game::ResolveName(game->scene(), "BottomMenu/BeeHouseButton/Badge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->activeSelf());
    game.reset();
    std::filesystem::remove_all(dir);
}
