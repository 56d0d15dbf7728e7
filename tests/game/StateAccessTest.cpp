// The driver's state line and field setter.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/GameContext.h"
#include "game/StateAccess.h"

using nlohmann::json;

namespace {
// Checks the JSON text of a game's records and the setter that changes one field by a dotted path.
// Each test starts from a context freshly loaded from the default content, so expected sizes and
// names such as BeeWorker hold only while that content keeps them. Writes go in through SetField
// and are read back through StateField or the context's own members, which ties the text forms to
// the stored values. Rows of a table share one context, so an earlier row can prepare the ground
// for a later one.
struct State : ::testing::Test {
    game::GameContext c;
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // context that did not load.
        ASSERT_TRUE(game::LoadGameContext(c, game::DefaultContentFile(), error)) << error;
    }
    json Parsed() const { return json::parse(game::StateJson(c)); }
};
}  // namespace

TEST_F(State, OneLineWithEveryRecordInOrder) {
    const std::string line = game::StateJson(c);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at index 0, so this is a prefix check.
    // The 0.0 also pins that a whole double keeps its decimal part.
    EXPECT_EQ(line.rfind("{\"GameData\":{\"producedBees\":0.0,", 0), 0u) << line.substr(0, 80);
    const json s = json::parse(line);
    std::vector<std::string> keys;
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    // nlohmann sorts object keys; the order in the text is checked through find().
    size_t last = 0;
    for (const char* k : {"\"GameData\"", "\"Generators\"", "\"HoneypumpData\"", "\"BeestockData\"", "\"ProductData\"",
                          "\"PrestigeData\"", "\"StatisticData\""}) {
        const size_t at = line.find(k);
        ASSERT_NE(at, std::string::npos) << k;
        // The first key sits at index 1, just after the opening brace, so it passes the comparison
        // with 0; each later key must start further on than the one before.
        EXPECT_GT(at, last == 0 ? 0 : last) << k;
        last = at;
    }
    EXPECT_EQ(s["GameData"].size(), 37u);  // every field of the record
    EXPECT_EQ(s["Generators"].size(), c.generators.size());
    EXPECT_EQ(s["Generators"][0]["name"], "BeeWorker");
    EXPECT_EQ(s["Generators"][0]["generatorType"], "BeeAutoklicker");
    EXPECT_EQ(s["HoneypumpData"]["HoneyPumps"].size(), c.honeypumpData.HoneyPumps.size());
    EXPECT_EQ(s["BeestockData"]["TotalMultiplier"], 1.0);
    EXPECT_EQ(s["ProductData"]["honeyProductList"].size(), 10u);
    EXPECT_EQ(s["PrestigeData"]["prestigeLevelList"].size(), 6u);
    EXPECT_TRUE(s["StatisticData"].is_array());
}

TEST_F(State, SetFieldReachesEveryKindOfField) {
    struct Case {
        const char* path;
        const char* value;
        const char* shown;  // JSON text of the field afterwards
    };
    // The order of rows matters for the lists: StatisticData.0.earned creates the entry that the
    // productid row then fills. An enum takes its name or its number, so currency 1 reads back as
    // "Diamond".
    const Case cases[] = {
        {"GameData.Money", "0.1", "0.1"},
        {"GameData.Diamonds", "1E+300", "1E+300"},
        {"GameData.producedBees", "NaN", "\"NaN\""},
        {"GameData.HoneyRatePerTick", "-Infinity", "\"-Infinity\""},
        {"GameData.Silos", "3", "3"},
        {"GameData.ProduceBeesTimeFactor", "1.5", "1.5"},
        {"GameData.isAdsFree", "true", "true"},
        {"Generators.0.Owned", "4", "4"},
        {"Generators.BeeKeeper.NextBuildCostForOne", "123.25", "123.25"},
        {"Generators.1.generatorType", "HoneyMultiplier", "\"HoneyMultiplier\""},
        {"Generators.1.currency", "1", "\"Diamond\""},
        {"Generators.2.sprite", "\"gen_x\"", "\"gen_x\""},
        {"HoneypumpData.HoneyPumps.2.anzahl", "99", "99.0"},
        {"HoneypumpData.SlottListe.0.honeyPumpId", "2", "2"},  // appended: the list was empty
        {"BeestockData.idInBeestock4", "5", "5"},
        {"BeestockData.TotalMultiplier", "2", "2.0"},
        {"BeestockData.beeStocks.1.price", "7", "7.0"},
        {"ProductData.ProductIdInSlott", "2", "2"},
        {"ProductData.honeyProductList.9.preis", "30", "30.0"},
        {"PrestigeData.prestigeIdInSlott", "5", "5"},
        {"PrestigeData.prestigeLevelList.5.prestigeFaktor", "0.5", "0.5"},
        {"StatisticData.0.earned", "12.5", "12.5"},  // appended
        {"StatisticData.0.productid", "3", "3"},
    };
    for (const Case& k : cases) {
        std::string error, shown;
        ASSERT_TRUE(game::SetField(c, k.path, k.value, error)) << k.path << ": " << error;
        ASSERT_TRUE(game::StateField(c, k.path, shown, error)) << k.path << ": " << error;
        EXPECT_EQ(shown, k.shown) << k.path;
    }
    EXPECT_EQ(c.generators[1]->generatorType, IdleEngine::Generators::GeneratorType::HoneyMultiplier);
    EXPECT_TRUE(std::isnan(c.gameData.producedBees));
    // Index 0 on an empty list appends one entry. For the statistics below, two rows used index 0
    // and the size is still 1, so the second write reused the entry.
    EXPECT_EQ(c.honeypumpData.SlottListe.size(), 1u);
    EXPECT_EQ(c.statisticData.honeyProductStatisticsList.size(), 1u);
}

TEST_F(State, SetFieldRefusesWhatDoesNotFit) {
    struct Case {
        const char* path;
        const char* value;
        const char* error;
    };
    // 3000000000 is a whole number but lies above 2147483647, the top of a 32-bit int. Index 5 is
    // refused on an empty list, where index 0 would append.
    const Case cases[] = {
        {"GameData.Nothing", "1", "unknown field Nothing"},
        {"Nothing.Money", "1", "unknown record Nothing"},
        {"GameData.Silos", "1.5", "does not fit the field Silos"},
        {"GameData.Silos", "3000000000", "does not fit the field Silos"},
        {"GameData.Money", "lots", "does not fit the field Money"},
        {"GameData.isAdsFree", "1", "does not fit the field isAdsFree"},
        {"Generators.99.Owned", "1", "no generator 99"},
        {"Generators.NoSuch.Owned", "1", "no generator named NoSuch"},
        {"Generators.0.currency", "Gems", "does not fit the field currency"},
        {"HoneypumpData.SlottListe.5.id", "1", "index 5 is outside the list of 0"},
        {"HoneypumpData.HoneyPumps.7.id", "1", "index 7 is outside the list of 7"},  // catalogues do not grow
        {"StatisticData.0.earned", "x", "does not fit the field earned"},
        {"GameData", "1", "GameData is not a single field"},
    };
    for (const Case& k : cases) {
        std::string error;
        EXPECT_FALSE(game::SetField(c, k.path, k.value, error)) << k.path;
        EXPECT_NE(error.find(k.error), std::string::npos) << k.path << ": " << error;
    }
    // A refused value for a new list entry leaves no entry behind.
    EXPECT_TRUE(c.statisticData.honeyProductStatisticsList.empty());
}

TEST_F(State, EveryDoubleReadsBackExactly) {
    const double values[] = {0.1, 1.0 / 3, 1e-7, 123456789.123, std::numeric_limits<double>::max(), -0.0, 5e-324};
    for (double v : values) {
        c.gameData.Money = v;
        const json s = Parsed();
        // The bits are compared because -0.0 == 0.0 is true and would hide a lost sign. The text
        // must keep a decimal part for this: nlohmann reads -0 as the integer 0, but -0.0 as a
        // negative double.
        EXPECT_EQ(std::bit_cast<uint64_t>(s["GameData"]["Money"].get<double>()), std::bit_cast<uint64_t>(v)) << v;
    }
}
