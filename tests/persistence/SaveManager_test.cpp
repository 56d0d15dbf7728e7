// The save file: exact text, bit-for-bit round trips, the run resets, and recovery from files
// that cannot be read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "game/StateAccess.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveFixture.h"
#include "production/ProductionPurchases.h"

using IdleEngine::Generators::Generator;

namespace {

// Compares the stored bytes, so 0.0 and -0.0 differ and a NaN equals an identical NaN; == gets
// both the other way round.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST_F(SaveFixture, FirstLaunchSetsNewGameValuesAndTheFirstPeriodicSaveWritesTheFile) {
    scene->Begin();
    // Looking for a save on a first launch must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists(dir / "Saves"));
    EXPECT_EQ(ctx->gameData.Silos, 1);
    EXPECT_DOUBLE_EQ(ctx->gameData.PreisProHoney, 0.3);
    EXPECT_EQ(ctx->productData.ProductIdInSlott, 1);
    // Five frames of 0.99 s add up to 4.95 s, just short of the interval; the 0.1 s frame below
    // brings it to 5.05 s.
    for (int i = 0; i < 5; ++i) scene->Frame(0.99f);
    EXPECT_FALSE(fs::exists(File())) << "not before five seconds";
    scene->Frame(0.1f);
    ASSERT_TRUE(fs::exists(File()));

    const std::string text = ReadAll(File());
    EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos) << "compact";
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << "no byte-order mark";
    // ordered_json keeps members in file order. The plain json type sorts its keys, which would
    // make the order checks below meaningless.
    auto doc = nlohmann::ordered_json::parse(text);
    auto names = [](const nlohmann::ordered_json& o) {
        std::vector<std::string> n;
        for (auto it = o.begin(); it != o.end(); ++it) n.push_back(it.key());
        return n;
    };
    using V = std::vector<std::string>;
    // Whole lists are compared, so a missing, extra, renamed or moved member fails.
    EXPECT_EQ(names(doc), (V{"gameRData", "honeypumpRData", "beestockRData", "productRData", "prestigeRData",
                             "generatorRDataListe", "honeyProductStatisticsListe"}));
    EXPECT_EQ(names(doc["gameRData"]),
              (V{"Id", "producedBees", "produceBeesPerTick", "beesRatePerMinute", "producedBeesAllTimes", "producedHoney",
                 "HoneyValue", "honeyRatePerTick", "honeyRatePerMinute", "honeyMultiplier", "producedHoneyAllTimes",
                 "preisProHoney", "money", "moneyMultiplier", "moneyRatePerTick", "moneyRatePerMinute",
                 "producedMoneyPerProduct", "producedMoneyAllTime", "diamonds", "diamondPiggyBank",
                 "producedDiamondsAllTime", "maxProduceHoneyPerMinute", "pumpenMultiplier", "maxProduceBees",
                 "maxProduceBeesMultiplier", "silos", "engeenirigPoints", "ofllineEarnedMoney", "prestigeCoins",
                 "prestigeLevel", "prestigFactor", "reducePreisForResearch", "reducePresForHoneypump",
                 "reducePreisForBeeStock", "globalPriceReducer", "isAdsFree"}));
    EXPECT_EQ(names(doc["honeypumpRData"]), (V{"Id", "SlottList"}));
    EXPECT_EQ(names(doc["beestockRData"]),
              (V{"Id", "idInBeestock1", "idInBeestock2", "idInBeestock3", "idInBeestock4", "totalMultiplier"}));
    EXPECT_EQ(names(doc["productRData"]), (V{"Id", "productIdinSlott"}));
    EXPECT_EQ(names(doc["prestigeRData"]), (V{"Id", "PrestigeIdInSlott"}));
    ASSERT_EQ(doc["generatorRDataListe"].size(), ctx->generators.size());
    EXPECT_EQ(names(doc["generatorRDataListe"][0]), (V{"Id", "Owned", "NextBuildCostForOne"}));
    // The closing comma or brace pins the end of each value: 0.3 has no further digits, a double
    // keeps its ".0", an int such as silos has no point, and isAdsFree is the last member of its
    // record.
    EXPECT_NE(text.find("\"preisProHoney\":0.3,"), std::string::npos);
    EXPECT_NE(text.find("\"money\":0.0,"), std::string::npos);
    EXPECT_NE(text.find("\"silos\":1,"), std::string::npos);
    EXPECT_NE(text.find("\"isAdsFree\":false}"), std::string::npos);
}

TEST_F(SaveFixture, SaveThenLoadGivesBackEveryMemberBitForBit) {
    scene->Begin();
    GameData& g = ctx->gameData;
    const double specials[] = {0.1, 1e300, 5e-324, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               -0.0, 1e20, 1e-5, 123456789.125};
    g.Money = specials[0];
    g.producedBees = specials[1];
    g.HoneyValue = specials[2];
    g.MoneyRatePerTick = specials[3];
    g.HoneyRatePerTick = specials[4];  // rates keep what is stored; amounts are brought into range on load
    g.MoneyRatePerMinute = specials[5];
    g.PumpenMultiplier = specials[6];
    g.ProducedHoney = specials[7];
    g.globalPriceReducer = specials[8];
    g.Diamonds = specials[9];
    g.Silos = 7;
    g.isAdsFree = true;
    ctx->generators[0]->Owned = 12;
    // The sum is 0.30000000000000004, which takes 17 significant digits; a writer that rounds to
    // fewer would bring back a different double.
    ctx->generators[0]->NextBuildCostForOne = 0.1 + 0.2;
    // Product 2 stands before product 1 on purpose: a load that sorted the list would fail the
    // comparison below.
    ctx->statisticData.honeyProductStatisticsList = {{2, 1.5, 2.5, 3.5}, {1, 0, 0.1, 1e100}};
    ctx->honeypumpData.SlottListe = {{0, 3}, {1, 0}, {2, 5}};
    ASSERT_TRUE(manager->Save());
    const std::string first = ReadAll(File());
    EXPECT_NE(first.find("\"moneyRatePerTick\":\"NaN\""), std::string::npos);
    EXPECT_NE(first.find("\"producedHoney\":1E+20"), std::string::npos);
    EXPECT_NE(first.find("\"globalPriceReducer\":1E-05"), std::string::npos);

    // Taken before Restart(), which destroys these records and this manager and points ctx and
    // manager at new ones.
    const SavingData before = manager->BuildSavingData();
    Restart();
    const SavingData after = manager->BuildSavingData();
    EXPECT_TRUE(SameBits(after.gameRData.money, 0.1));
    EXPECT_TRUE(SameBits(after.gameRData.pumpenMultiplier, -0.0));
    EXPECT_TRUE(std::isnan(after.gameRData.moneyRatePerTick));
    EXPECT_EQ(after.gameRData.honeyRatePerTick, std::numeric_limits<double>::infinity());
    EXPECT_EQ(after.gameRData.silos, 7);
    EXPECT_TRUE(after.gameRData.isAdsFree);
    EXPECT_EQ(after.honeypumpRData.SlottList, before.honeypumpRData.SlottList);
    EXPECT_EQ(after.honeyProductStatisticsListe, before.honeyProductStatisticsListe);
    EXPECT_TRUE(SameBits(after.generatorRDataListe[0].NextBuildCostForOne, 0.1 + 0.2));
    ASSERT_TRUE(manager->Save());
    // Comparing the whole text also covers the members that have no check of their own above.
    EXPECT_EQ(ReadAll(File()), first) << "a second save of the loaded state is byte-identical";
}

TEST_F(SaveFixture, GeneratorRecordsAreMatchedByAssetName) {
    scene->Begin();
    ASSERT_GE(ctx->generators.size(), 2u);
    ctx->generators[0]->Owned = 4;
    // The edits below need a file on disk to start from, with an owned count that differs from the
    // authored one.
    manager->Save();
    // Pretend the file predates generator 1 and names one that no longer exists.
    auto doc = nlohmann::ordered_json::parse(ReadAll(File()));
    auto& list = doc["generatorRDataListe"];
    list.erase(1);
    list.push_back({{"Id", "RetiredGenerator"}, {"Owned", 9}, {"NextBuildCostForOne", 1.0}});
    // Stopping comes before writing: the manager saves once more as it closes, and in the other
    // order that save could overwrite the edited file.
    Stop();
    WriteAll(File(), doc.dump());

    Restart();
    EXPECT_EQ(ctx->generators[0]->Owned, 4);
    // Restart() reads the content again, so a generator without a record in the save is left with
    // what the content gave it.
    EXPECT_EQ(ctx->generators[1]->Owned, 0) << "a new generator keeps its authored level";
    EXPECT_DOUBLE_EQ(ctx->generators[1]->NextBuildCostForOne, ctx->generators[1]->BaseCost);
    manager->Save();
    const std::string text = ReadAll(File());
    // The list is built from the generators in the game, so a record that matched none of them has
    // nothing to carry it into the next file.
    EXPECT_EQ(text.find("RetiredGenerator"), std::string::npos) << "dropped at the next save";
    EXPECT_NE(text.find("\"Id\":\"" + ctx->generators[1]->name + "\""), std::string::npos);
}

TEST_F(SaveFixture, ExtraMembersAreIgnoredMissingOnesDefaultAndNamesMatchAnyCase) {
    scene->Begin();
    manager->Save();
    auto doc = nlohmann::ordered_json::parse(ReadAll(File()));
    doc["gameRData"]["somethingNew"] = 42;
    // Without "silos" the load gives 0, not the 1 of a new game: a missing member takes its type's
    // default, and new-game values do not fill gaps in an existing save.
    doc["gameRData"].erase("silos");
    // The original spelling has to go first, or the file would hold the amount under two names and
    // the test would not show which one was read.
    doc["gameRData"].erase("money");
    doc["gameRData"]["MONEY"] = 77;  // a whole number for a double, under another case
    doc["futureRecord"] = {{"x", 1}};
    Stop();
    WriteAll(File(), doc.dump());
    Restart();
    EXPECT_EQ(ctx->gameData.Silos, 0);
    EXPECT_DOUBLE_EQ(ctx->gameData.Money, 77);
}

TEST_F(SaveFixture, EachStepOfARunResetIsSaved) {
    scene->Begin();
    GameData& g = ctx->gameData;
    g.ProducedMoneyPerProduct = 1'000'000;
    g.Money = 50;
    g.Diamonds = 12;
    g.ProducedMoneyAllTime = 5e6;
    ctx->generators[0]->Owned = 3;
    ctx->statisticData.honeyProductStatisticsList = {{1, 10, 20, 30}};
    rules::ResetRunAfterProductChange(ctx->runRecords);
    // The 50 in hand is replaced, not added to: 1,000,000 earned with the product gives 30,000,
    // three hundredths of it.
    EXPECT_EQ(g.Money, 30'000);
    EXPECT_EQ(g.ProducedMoneyPerProduct, 0);
    EXPECT_EQ(g.Diamonds, 12);
    EXPECT_EQ(g.ProducedMoneyAllTime, 5e6);
    EXPECT_EQ(ctx->generators[0]->Owned, 0);
    EXPECT_EQ(ctx->honeypumpData.SlottListe, (std::vector<HoneyPumpSlott>{{0, 1}, {1, 0}, {2, 0}, {3, 0}}));
    // Of the three amounts only the first is cleared, 10 to 0; 20 and 30 outlive the reset.
    EXPECT_EQ(ctx->statisticData.honeyProductStatisticsList[0], (HoneyProductStatistic{1, 0, 20, 30}));
    // The test itself never calls Save() here, so this text can only be on disk if the reset
    // saved.
    EXPECT_NE(ReadAll(File()).find("\"money\":30000.0"), std::string::npos);

    // The first reset set this to 0; it is filled again so that the product-change step inside the
    // prestige yields a recognisable 30,000.
    g.ProducedMoneyPerProduct = 1'000'000;
    ctx->productData.ProductIdInSlott = 4;
    rules::ResetRunAfterPrestigeUpgrade(ctx->runRecords);
    EXPECT_EQ(g.Money, 0);
    EXPECT_EQ(ctx->productData.ProductIdInSlott, 1);
    // Two writes: the backup holds the first (product-change) save of the prestige.
    const std::string backup = ReadAll(File().string() + ".bak");
    EXPECT_NE(backup.find("\"money\":30000.0"), std::string::npos);
    // The 30,000 alone would not prove two writes, since the file from the earlier reset holds it
    // too. That file has product 1, so the 4 shows that the backup was written during this
    // prestige.
    EXPECT_NE(backup.find("\"productIdinSlott\":4"), std::string::npos);
    EXPECT_NE(ReadAll(File()).find("\"productIdinSlott\":1"), std::string::npos);
}

TEST_F(SaveFixture, AnUnreadableFileIsMovedAsideAndTheBackupOrANewGameLoads) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The brackets are never closed, so this is broken JSON as well; the expected reason requires
    // the depth limit to be hit before the parser reaches the end.
    std::string deep(100, '[');
    // The third text must appear in the log. "null" and the wrong type are well-formed JSON and
    // have to be refused by later checks than the parser's.
    const Case cases[] = {
        {"not JSON", "{\"gameRData\":{", "not JSON"},
        {"empty", "", "empty"},
        {"null root", "null", "null"},
        {"wrong type", R"({"gameRData":{"money":"lots"}})", "money is not a number"},
        {"too deep", deep, "deeper than 64"},
        {"too large", std::string(persistence::kMaxSaveBytes + 10, ' '), "16 MiB"},
    };
    for (bool withBackup : {true, false}) {
        for (const Case& c : cases) {
            // Called by hand because the framework runs it once per test: each case needs an
            // emptied folder, or files moved aside by earlier cases would be counted too.
            SetUp();
            scene->Begin();
            ctx->gameData.Money = 1234;
            manager->Save();
            ctx->gameData.Money = 99;
            manager->Save();  // the first save is now the backup
            // The closing save has the same content as the file and is not written again. If it
            // were, the 99 would move into the backup and the 1234 expected below would be lost.
            Stop();
            if (!withBackup) {
                for (const auto& b : SaveFileManager::Backups(SaveManager::kFileName)) fs::remove(b);
            }
            WriteAll(File(), c.text);
            engine::Log::StartCapture();
            Restart();
            engine::Log::StopCapture();
            // The three amounts tell the sources apart: 1234 is the backup, 0 a new game, and 99
            // would be the save that was overwritten.
            EXPECT_EQ(ctx->gameData.Money, withBackup ? 1234 : 0) << c.what;
            EXPECT_EQ(ctx->gameData.Silos, 1) << c.what;
            int damaged = 0;
            for (auto& e : fs::directory_iterator(dir / "Saves")) {
                if (e.path().filename().string().starts_with("saveData.damaged-")) {
                    ++damaged;
                    // The damaged file is kept for inspection, neither truncated nor rewritten.
                    EXPECT_EQ(ReadAll(e.path()).size(), c.text.size()) << "kept as it was: " << c.what;
                }
            }
            EXPECT_EQ(damaged, 1) << c.what;
            EXPECT_TRUE(engine::Log::CapturedContains(c.reason)) << c.what;
            EXPECT_TRUE(engine::Log::CapturedContains(withBackup ? "loaded the previous save" : "starting a new game"))
                << c.what;
        }
    }
}

TEST_F(SaveFixture, AFailedWriteLeavesThePreviousFileAndTheNextSaveTriesAgain) {
    scene->Begin();
    ctx->gameData.Money = 1;
    ASSERT_TRUE(manager->Save());
    const std::string good = ReadAll(File());
    // A folder where the temporary file must go makes the write fail, even for root.
    fs::create_directory(File().string() + ".tmp");
    // The amount must change, because a save equal to the one on disk is not written and would
    // never meet the obstacle.
    ctx->gameData.Money = 2;
    engine::Log::StartCapture();
    EXPECT_FALSE(manager->Save());
    engine::Log::StopCapture();
    EXPECT_TRUE(engine::Log::CapturedContains("save failed"));
    EXPECT_EQ(ReadAll(File()), good);
    fs::remove(File().string() + ".tmp");
    // Nothing has changed since the failed attempt, so this also shows that a failed save is not
    // remembered as written.
    EXPECT_TRUE(manager->Save());
    EXPECT_NE(ReadAll(File()).find("\"money\":2.0"), std::string::npos);
}

TEST_F(SaveFixture, EverySavedFieldOfTheOtherRecordsIsSavedLoadedAndReachableByTheDriver) {
    // Made from the records' own tables: a field forgotten in the save or the driver fails here.
    struct Field {
        std::string path, value;
    };
    std::vector<Field> fields;
    std::string record;
    auto add = [&](const char* member, const std::string& type, const std::string& domain) {
        // The value comes from the field's position, so neighbours differ and a mix-up shows: with
        // four fields listed, an int gets 7 and a double 4.25. A quarter is exact in binary, so
        // the comparison at the end can be exact.
        std::string v = type == "int" ? std::to_string(3 + fields.size()) : std::to_string(fields.size()) + ".25";
        // Identifiers, levels and owned counts get fixed small values instead, as a number taken
        // from the position could name something that does not exist.
        if (domain == "StockLevel" || domain == "PumpId" || domain == "PrestigeId") v = "2";
        if (domain == "ProductId") v = "3";
        if (domain == "Owned") v = "1";
        fields.push_back({record + member, v});
    };
// The tables call these macros once per field, and # turns the member's name into the text used in
// its path. UNSAVED expands to nothing, so such fields are left out of this test.
#define SAVED(type, member, saved, range, domain) add(#member, #type, #domain);
#define UNSAVED(member, domain)
    // add reads record by reference when it runs, so the prefix must be set before each table is
    // expanded.
    record = "BeestockData.";
    BEEFARM_BEESTOCKDATA_FIELDS(SAVED)
    record = "ProductData.";
    BEEFARM_PRODUCTDATA_FIELDS(SAVED)
    record = "PrestigeData.";
    BEEFARM_PRESTIGEDATA_FIELDS(SAVED)
    record = "HoneypumpData.SlottListe.0.";
    BEEFARM_HONEYPUMPSLOTT_FIELDS(SAVED)
    record = "StatisticData.0.";
    BEEFARM_HONEYPRODUCTSTATISTIC_FIELDS(SAVED)
    record = "Generators.0.";
    BEEFARM_GENERATOR_FIELDS(SAVED, UNSAVED)
#undef SAVED
#undef UNSAVED
    scene->Begin();
    for (const Field& f : fields) {
        std::string error;
        ASSERT_TRUE(game::SetField(*ctx, f.path, f.value, error)) << f.path << ": " << error;
    }
    ASSERT_TRUE(manager->Save());
    // The new records hold only content values until the file is loaded, so the values checked
    // below must have come through the save.
    Restart();
    for (const Field& f : fields) {
        std::string json, error;
        ASSERT_TRUE(game::StateField(*ctx, f.path, json, error)) << f.path << ": " << error;
        // Compared as numbers, since the same value may be spelled differently, such as 3 and 3.0.
        EXPECT_EQ(std::stod(json), std::stod(f.value)) << f.path << " did not come back from the save";
    }
}

TEST_F(SaveFixture, EveryGameDataFieldIsSavedLoadedAndReachableByTheDriver) {
    // Made from the same table as the record: a field forgotten in any one place fails here.
    struct Field {
        const char* member;
        bool saved;
        std::string value;
    };
    std::vector<Field> fields;
    // Runs before its field is appended, so the size counts the fields ahead of it: the first one
    // gives 0.25 as a double or 3 as an int. Starting ints at 3 keeps them away from common
    // defaults such as 0 and 1.
    auto valueOf = [&fields, this](const char* type, const char* range, const char* domain) -> std::string {
        const std::string t = type, r = range, d = domain;
        if (t == "bool") return "true";
        if (d == "PrestigeId") return "2";
        // One below the maximum stays within what a load accepts and still differs from the new
        // game's 1, provided the content sells more than two.
        if (r == "Silos") return std::to_string(ctx->content.silos.maxSilos - 1);  // what the content sells
        if (t == "int") return std::to_string(3 + fields.size());
        return std::to_string(fields.size()) + ".25";
    };
#define SAVED(type, member, saved, init, range, domain) fields.push_back({#member, true, valueOf(#type, #range, #domain)});
// Unsaved fields have no range in the table; "Rate" merely fills the parameter and leads to the
// general rule by type.
#define UNSAVED(type, member, init, domain) fields.push_back({#member, false, valueOf(#type, "Rate", #domain)});
    BEEFARM_GAMEDATA_FIELDS(SAVED, UNSAVED)
#undef SAVED
#undef UNSAVED
    scene->Begin();
    for (const Field& f : fields) {
        std::string error;
        ASSERT_TRUE(game::SetField(*ctx, std::string("GameData.") + f.member, f.value, error)) << f.member << ": " << error;
    }
    ASSERT_TRUE(manager->Save());
    Restart();
    for (const Field& f : fields) {
        // Unsaved fields were still set above, which proves the driver reaches them; after a
        // restart they have no value to come back to.
        if (!f.saved) continue;
        std::string json, error;
        ASSERT_TRUE(game::StateField(*ctx, std::string("GameData.") + f.member, json, error)) << f.member;
        const double expected = f.value == "true" ? 1 : std::stod(f.value);
        // Booleans arrive as the words true and false, and both sides map true to 1. A false makes
        // stod throw, which fails the test as well.
        const double got = json == "true" ? 1 : std::stod(json);
        EXPECT_EQ(got, expected) << f.member << " did not come back from the save";
    }
}
