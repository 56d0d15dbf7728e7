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
// Pins down which fields the dotted-path setter may write, which values it takes and how the whole
// state prints as one JSON line. Progress fields accept values inside their domain, while
// catalogue fields can be read but not set. A refusal must give its reason and leave the records
// as they were, which the tests check on the context itself or by comparing the state text before
// and after. Each test loads its own context from the default content, so limits such as OwnedMax
// 50 and the catalogue sizes follow that content.
struct State : ::testing::Test {
    game::GameContext c;
    void SetUp() override {
        std::string error;
        // The assertion stops the test before its body when the content does not load, and prints
        // the loader's message instead of a string of later mismatches.
        ASSERT_TRUE(game::LoadGameContext(c, game::DefaultContentFile(), error)) << error;
    }
    // Goes through the full text and back, so a value read from the result has passed both the
    // writer and a standard JSON parser.
    json Parsed() const { return json::parse(game::StateJson(c)); }
};
}  // namespace

TEST_F(State, OneLineWithEveryRecordInOrder) {
    const std::string line = game::StateJson(c);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // With a start position of 0, rfind can only match at the very beginning, which makes this a
    // test for the prefix without scanning the line.
    EXPECT_EQ(line.rfind("{\"GameData\":{\"producedBees\":0.0,", 0), 0u) << line.substr(0, 80);
    const json s = json::parse(line);
    std::vector<std::string> keys;
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    // nlohmann sorts object keys; the order in the text is checked through find().
    size_t last = 0;
    // The quotes are part of each search text, so a longer key that merely contains one of these
    // names cannot match.
    for (const char* k : {"\"GameData\"", "\"Generators\"", "\"HoneypumpData\"", "\"BeestockData\"", "\"ProductData\"",
                          "\"PrestigeData\"", "\"StatisticData\""}) {
        const size_t at = line.find(k);
        ASSERT_NE(at, std::string::npos) << k;
        // Index 0 holds the opening brace, so even the first record is found at a position above
        // 0. From then on each position must exceed the last one, which proves the order.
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
    EXPECT_EQ(s["PrestigeData"]["prestigeLevelList"].size(), 12u);
    EXPECT_TRUE(s["StatisticData"].is_array());
}

TEST_F(State, SetFieldReachesEveryKindOfProgressField) {
    struct Case {
        const char* path;
        const char* value;
        const char* shown;  // JSON text of the field afterwards
    };
    // Rows run in order on one context. Generators.0 and Generators.BeeWorker are the same record,
    // so 50 replaces the 4 written by index. The second honeyPumpId row overwrites the entry that
    // the first one appended. ProductIdInSlott is given as quoted text and still reads back as the
    // plain number 2.
    const Case cases[] = {
        {"GameData.Money", "0.1", "0.1"},
        {"GameData.Diamonds", "1E+300", "1E+300"},
        {"GameData.producedBees", "0", "0.0"},
        {"GameData.Silos", "3", "3"},
        {"GameData.ProduceBeesTimeFactor", "1.5", "1.5"},
        {"GameData.PrestigFactor", "-2", "-2.0"},  // only finite, as the ladder's factors
        {"GameData.PrestigeLevel", "5", "5"},
        {"GameData.isAdsFree", "true", "true"},
        {"Generators.0.Owned", "4", "4"},
        {"Generators.BeeWorker.Owned", "50", "50"},  // OwnedMax
        {"Generators.BeeKeeper.NextBuildCostForOne", "123.25", "123.25"},
        {"Generators.1.TotalRevenue", "2.5", "2.5"},
        {"HoneypumpData.SlottListe.0.honeyPumpId", "2", "2"},  // appended: the list was empty
        {"HoneypumpData.SlottListe.0.honeyPumpId", "0", "0"},  // the empty pump
        {"BeestockData.idInBeestock4", "5", "5"},
        {"BeestockData.idInBeestock1", "0", "0"},  // the empty stock
        {"BeestockData.TotalMultiplier", "2", "2.0"},
        {"ProductData.ProductIdInSlott", "\"2\"", "2"},
        {"PrestigeData.prestigeIdInSlott", "5", "5"},
        {"StatisticData.0.earned", "12.5", "12.5"},  // appended
        {"StatisticData.0.productid", "3", "3"},
    };
    for (const Case& k : cases) {
        std::string error, shown;
        // Stops at the first refused row, because the rows after it may need the entry it should
        // have made and the read below would have nothing new to show.
        ASSERT_TRUE(game::SetField(c, k.path, k.value, error)) << k.path << ": " << error;
        ASSERT_TRUE(game::StateField(c, k.path, shown, error)) << k.path << ": " << error;
        EXPECT_EQ(shown, k.shown) << k.path;
    }
    // The value written by name is found at index 0, so both ways of addressing a generator reach
    // the same record.
    EXPECT_EQ(c.generators[0]->Owned, 50);
    EXPECT_EQ(c.honeypumpData.SlottListe.size(), 1u);
    EXPECT_EQ(c.statisticData.honeyProductStatisticsList.size(), 1u);
}

TEST_F(State, SetFieldRefusesWhatDoesNotFit) {
    struct Case {
        const char* path;
        const char* value;
        const char* error;
    };
    // Limits are tried from just outside: OwnedMax is 50, so 51 and -1 are refused, while the test
    // above stores 50. Likewise 1e39 is a valid double but exceeds the largest float, about
    // 3.4e38. Product ids 0 and 11 both fail against the ten products.
    const Case cases[] = {
        {"GameData.Nothing", "1", "unknown field Nothing"},
        {"Nothing.Money", "1", "unknown record Nothing"},
        {"GameData.Silos", "1.5", "does not fit the field Silos"},
        {"GameData.Silos", "3000000000", "does not fit the field Silos"},
        {"GameData.Money", "lots", "does not fit the field Money"},
        {"GameData.isAdsFree", "1", "does not fit the field isAdsFree"},
        {"Generators.99.Owned", "1", "no generator 99"},
        {"Generators.NoSuch.Owned", "1", "no generator named NoSuch"},
        {"HoneypumpData.SlottListe.5.id", "1", "index 5 is outside the list of 0"},
        {"HoneypumpData.HoneyPumps.7.id", "1", "index 7 is outside the list of 7"},  // catalogues do not grow
        {"StatisticData.0.earned", "x", "does not fit the field earned"},
        {"GameData", "1", "GameData is not a single field"},
        // Outside the field's domain.
        {"GameData.Money", "-1", "does not fit the field Money: must be a finite number >= 0"},
        {"GameData.Money", "NaN", "does not fit the field Money: must be a finite number >= 0"},
        {"GameData.Diamonds", "Infinity", "does not fit the field Diamonds: must be a finite number >= 0"},
        {"GameData.HoneyRatePerTick", "-Infinity", "does not fit the field HoneyRatePerTick: must be a finite number >= 0"},
        {"GameData.Silos", "-1", "does not fit the field Silos: must be a finite number >= 0"},
        {"GameData.ProduceBeesTimeFactor", "1e39", "does not fit the field ProduceBeesTimeFactor"},  // beyond float
        {"GameData.PrestigFactor", "NaN", "does not fit the field PrestigFactor: must be a finite number"},
        {"GameData.PrestigeLevel", "12", "must be the id of a prestige level"},
        {"Generators.0.Owned", "-1", "does not fit the field Owned: must be from 0 to OwnedMax (50)"},
        {"Generators.BeeWorker.Owned", "51", "must be from 0 to OwnedMax (50)"},
        {"Generators.0.NextBuildCostForOne", "-0.5", "must be a finite number >= 0"},
        {"Generators.0.TotalRevenue", "Infinity", "must be a finite number"},
        {"HoneypumpData.SlottListe.0.honeyPumpId", "7", "must be the id of a honey pump"},
        {"HoneypumpData.SlottListe.0.id", "-1", "must be a finite number >= 0"},
        {"BeestockData.idInBeestock2", "-1", "must be a level of the bee stocks"},
        {"BeestockData.TotalMultiplier", "NaN", "must be a finite number >= 0"},
        {"ProductData.ProductIdInSlott", "0", "must be the id of a honey product"},
        {"PrestigeData.prestigeIdInSlott", "12", "must be the id of a prestige level"},
        {"StatisticData.0.productid", "11", "must be the id of a honey product"},
        {"StatisticData.0.earnedAllTimes", "-1", "must be a finite number >= 0"},
    };
    for (const Case& k : cases) {
        std::string error;
        EXPECT_FALSE(game::SetField(c, k.path, k.value, error)) << k.path;
        // Only part of the message has to match. The PrestigFactor text would therefore also be
        // found in the stricter message ending in >= 0; that negative values are allowed is shown
        // by the accepted -2 in the test above.
        EXPECT_NE(error.find(k.error), std::string::npos) << k.path << ": " << error;
    }
    // A refused value for a new list entry leaves no entry behind.
    EXPECT_TRUE(c.statisticData.honeyProductStatisticsList.empty());
    // The honeyPumpId 7 and id -1 rows both aimed at index 0 of this empty list, where an accepted
    // value would have appended an entry.
    EXPECT_TRUE(c.honeypumpData.SlottListe.empty());
    // Money and Owned start at 0 in the loaded content, so these two lines show that a refused
    // value is not stored, not even cut down to the nearest limit: Owned is 0 after 51, not 50.
    EXPECT_EQ(c.gameData.Money, 0);
    EXPECT_EQ(c.generators[0]->Owned, 0);
}

// The catalogues and a generator's authored fields come from the content, checked against each
// other there; the driver reads them but never writes them.
TEST_F(State, CatalogueFieldsAreReadOnly) {
    const char* paths[] = {
        "Generators.0.name", "Generators.BeeWorker.name", "Generators.1.generatorType",
        "Generators.1.generatorCalculationType", "Generators.1.currency", "Generators.0.OwnedMax",
        "Generators.0.BaseCost", "Generators.0.Revenue", "Generators.0.RevenueNormalized", "Generators.0.RevenueText",
        "Generators.0.CostFactor", "Generators.2.sprite", "Generators.0.PointsForActivate", "Generators.0.RevenueAsText",
        "HoneypumpData.HoneyPumps.2.anzahl", "HoneypumpData.HoneyPumps.2.price", "HoneypumpData.HoneyPumps.0.id",
        "HoneypumpData.HoneyPumps.1.pumpName", "BeestockData.beeStocks.1.price", "BeestockData.beeStocks.1.level",
        "BeestockData.beeStocks.1.stockName", "ProductData.honeyProductList.9.preis",
        "ProductData.honeyProductList.0.upgradePrice", "ProductData.honeyProductList.0.id",
        "PrestigeData.prestigeLevelList.5.prestigeFaktor", "PrestigeData.prestigeLevelList.1.preisToUpgrade",
        "PrestigeData.prestigeLevelList.1.levelName",
    };
    // The whole state is compared afterwards, so a write that landed in some other printed field
    // would show as well.
    const std::string before = game::StateJson(c);
    for (const char* path : paths) {
        std::string error, shown;
        // The value 1 would suit number fields such as price or id, so their refusal comes from
        // the field being read-only and not from a bad value.
        EXPECT_FALSE(game::SetField(c, path, "1", error)) << path;
        // The full message is compared here, including the path exactly as it was passed in.
        EXPECT_EQ(error, std::string(path) + " is read-only: it comes from the content");
        EXPECT_TRUE(game::StateField(c, path, shown, error)) << path << ": still readable";
    }
    EXPECT_EQ(game::StateJson(c), before);
    // The name keys the generator's progress in the save: it still finds its record.
    EXPECT_NE(c.FindGenerator("BeeWorker"), nullptr);
}

TEST_F(State, NonFiniteValuesShowAsTexts) {
    // Set directly on the record, because the setter takes only finite numbers for fields like
    // these. Such values can still be held in memory, and the printer has to cope with them.
    c.gameData.producedBees = std::numeric_limits<double>::quiet_NaN();
    c.gameData.HoneyRatePerTick = -std::numeric_limits<double>::infinity();
    std::string shown, error;
    ASSERT_TRUE(game::StateField(c, "GameData.producedBees", shown, error)) << error;
    // JSON has no literal for NaN or the infinities, so they are printed as quoted strings, which
    // keeps the line parseable.
    EXPECT_EQ(shown, "\"NaN\"");
    ASSERT_TRUE(game::StateField(c, "GameData.HoneyRatePerTick", shown, error)) << error;
    EXPECT_EQ(shown, "\"-Infinity\"");
}

TEST_F(State, EveryDoubleReadsBackExactly) {
    // The list covers fractions with no exact binary form, the largest double, negative zero and
    // 5e-324, the smallest positive double. Each needs enough digits in the text to come back
    // unchanged.
    const double values[] = {0.1, 1.0 / 3, 1e-7, 123456789.123, std::numeric_limits<double>::max(), -0.0, 5e-324};
    for (double v : values) {
        c.gameData.Money = v;
        const json s = Parsed();
        // Comparing bits tells -0.0 from 0.0, which the == operator treats as equal.
        EXPECT_EQ(std::bit_cast<uint64_t>(s["GameData"]["Money"].get<double>()), std::bit_cast<uint64_t>(v)) << v;
    }
}
