// The tiers of the development page in the content: every generator in exactly one tier, the
// titles translated, and the authored economy such that every tier opens and nothing is free.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "core/Generator.h"
#include "game/Content.h"

using nlohmann::json;
using namespace IdleEngine::Generators;

namespace {

json Shipped() {
    std::ifstream in(game::DefaultContentFile());
    return json::parse(in);
}

game::Content Load() {
    game::Content c;
    std::string error;
    EXPECT_TRUE(game::LoadContent(game::DefaultContentFile(), c, error)) << error;
    return c;
}

}  // namespace

TEST(ContentTiers, BadTiersAreRefusedNamingTheEntry) {
    struct Case {
        const char* what;
        std::function<void(json&)> mutate;
        const char* message;
    };
    const Case cases[] = {
        {"unknown name", [](json& j) { j["tiers"][0]["generators"].push_back("Nobody"); }, "tier \"tier_hive\": unknown generator \"Nobody\""},
        {"twice", [](json& j) { j["tiers"][1]["generators"].push_back("BeeWorker"); },
         "tier \"tier_meadow\": generator \"BeeWorker\" already stands in another tier"},
        {"left out", [](json& j) { j["tiers"].erase(4); }, "generator \"RoyalJelly\": stands in no tier"},
        {"empty", [](json& j) { j["tiers"][0]["generators"] = json::array(); }, "tier \"tier_hive\": \"generators\" must be a non-empty"},
        {"negative", [](json& j) { j["tiers"][0]["PointsMax"] = -1; }, "tier \"tier_hive\": PointsMax must not be negative"},
        {"no title", [](json& j) { j["tiers"][2].erase("title"); }, "tiers[2]: \"title\" is missing"},
        {"not a list", [](json& j) { j["tiers"] = 5; }, "tiers: must be an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json j = Shipped();
        c.mutate(j);
        game::Content out;
        std::string error;
        EXPECT_FALSE(game::ParseContent(j.dump(), out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ContentTiers, WithoutTiersOneTierHoldsEverything) {
    json j = Shipped();
    j.erase("tiers");
    game::Content c;
    std::string error;
    ASSERT_TRUE(game::ParseContent(j.dump(), c, error)) << error;
    ASSERT_EQ(c.tiers.size(), 1u);
    EXPECT_EQ(c.tiers[0].generators.size(), c.generators.size());
    EXPECT_EQ(c.tiers[0].PointsMax, 20);  // the highest threshold of the shipped generators
    // Without PointsMax a tier counts up to its highest threshold.
    j = Shipped();
    j["tiers"][1].erase("PointsMax");
    ASSERT_TRUE(game::ParseContent(j.dump(), c, error)) << error;
    EXPECT_EQ(c.tiers[1].PointsMax, 5);
}

TEST(ContentTiers, TitlesAndPanelTextsAreTranslated) {
    const game::Content c = Load();
    for (const char* lang : {"en", "de"}) {
        std::ifstream in(game::DefaultContentFile().parent_path() / "locale" / (std::string(lang) + ".json"));
        const json terms = json::parse(in);
        for (const auto& t : c.tiers) EXPECT_TRUE(terms.contains(t.title)) << lang << " " << t.title;
        for (const char* term : {"tier_all", "tier_points", "gen_locked", "gen_max", "gen_buy", "summery_honey", "summery_bees"}) {
            EXPECT_TRUE(terms.contains(term)) << lang << " " << term;
        }
        EXPECT_NE(terms["gen_locked"].get<std::string>().find("{0}"), std::string::npos) << lang;
    }
}

// Nothing free, nothing locked for good: each generator costs something and rises in price, and
// its threshold can be reached by buying only what opens before it (with money alone).
TEST(ContentTiers, EveryTierOpensAndNothingIsFree) {
    const game::Content c = Load();
    for (const auto& e : c.generators) {
        const Generator& g = e.generator;
        SCOPED_TRACE(g.name);
        EXPECT_GT(g.BaseCost, 0);
        EXPECT_GT(g.CostFactor, 1);
        EXPECT_GT(g.OwnedMax, 0);
        EXPECT_NE(g.currency, Currency::Currency3);  // could never be bought
        int reachable = 0;
        for (const auto& other : c.generators) {
            const Generator& o = other.generator;
            if (o.currency == Currency::Gold && o.PointsForActivate < g.PointsForActivate) reachable += o.OwnedMax;
        }
        EXPECT_GE(reachable, g.PointsForActivate);
    }
    for (const auto& t : c.tiers) {
        int threshold = 0;
        for (const auto& name : t.generators) {
            for (const auto& e : c.generators) {
                if (e.generator.name == name) threshold = std::max(threshold, e.generator.PointsForActivate);
            }
        }
        // The header counts to the points that open its last panel.
        EXPECT_EQ(t.PointsMax, threshold) << t.title;
    }
}
