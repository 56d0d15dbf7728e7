// A new game starts from the content's new-game values, so a designer who changes them there
// sees the change.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestGame.h"

namespace fs = std::filesystem;

TEST(NewGame, StartsFromTheValuesTheContentGives) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("newgame_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path content = dir / "content";
    fs::create_directories(dir);
    fs::copy(BEEFARM_CONTENT_DIR, content, fs::copy_options::recursive);
    nlohmann::json farm = nlohmann::json::parse(std::ifstream(content / "farm.json"));
    farm["newGame"]["GameData"]["MaxProduceBees"] = 777;
    farm["newGame"]["GameData"]["PreisProHoney"] = 0.45;
    std::ofstream(content / "farm.json") << farm.dump();

    std::string error;
    auto game = NewTestGame(dir / "data", "", error, content);
    ASSERT_TRUE(game) << error;
    const GameData& g = game->context().gameData;
    // As loaded, before the first frame: the stock calculation takes the capacity over from there.
    EXPECT_EQ(g.MaxProduceBees, 777);
    EXPECT_EQ(g.PreisProHoney, 0.45);
    EXPECT_EQ(g.MaxProduceHoneyPerMinute, 5000);  // what the copy leaves as shipped
    // The price stays until the product changes.
    for (int i = 0; i < 120; ++i) game->RunFrame(1.0 / 60);
    EXPECT_EQ(g.PreisProHoney, 0.45);
    game.reset();
    fs::remove_all(dir);
}
