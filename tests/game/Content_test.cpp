// The content loader: the shipped file loads, and bad content is refused with a message that
// names the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/Content.h"
#include "game/GameContext.h"

using nlohmann::json;

namespace {
// Parses the shipped file anew on each call, so a test may edit the document it gets without
// changing what the next case sees. A file that is missing or broken makes json::parse throw,
// which fails the test at once.
json ShippedContent() {
    std::ifstream in(game::DefaultContentFile());
    return json::parse(in);
}
}  // namespace

// Goes through LoadGameContext rather than LoadContent, so it covers the content and also the
// runtime objects built from it: the generators, the product data and their links to the game
// data. The counts and end values are those of the shipped file and have to be changed along with
// it.
TEST(Content, ShippedFarmLoadsWithTheExpectedCatalogues) {
    game::GameContext c;
    std::string error;
    ASSERT_TRUE(game::LoadGameContext(c, game::DefaultContentFile(), error)) << error;
    EXPECT_EQ(c.content.honeyProducts.size(), 10u);
    // An ASSERT, because the next line calls back(), which is undefined on an empty vector. Twelve
    // levels numbered from 0 end at id 11.
    ASSERT_EQ(c.content.prestigeLevels.size(), 12u);
    EXPECT_EQ(c.content.prestigeLevels.back().id, 11);
    EXPECT_EQ(c.content.honeyPumps.front().id, 0);
    EXPECT_EQ(c.content.beeStocks.front().anzahl, 0);
    // Comparing doubles exactly holds here, as the text 0.3 in the content and the literal 0.3
    // round to the same nearest double. A price worked out by arithmetic could differ in the last
    // bit.
    EXPECT_EQ(c.content.honeyProducts.front().preis, 0.3);  // the new game's price is product 1's
    EXPECT_FALSE(c.CalculatorManagerList().empty());
    for (const auto& g : c.generators) {
        // Compares addresses, not values: the generator has to point at the record inside this
        // very context. A pointer to an equal copy would miss later changes to the money or the
        // bees.
        EXPECT_EQ(g->_gameData, &c.gameData);
        // In a fresh context no price growth has been applied yet, so the next single purchase has
        // to cost exactly the base cost.
        EXPECT_EQ(g->NextBuildCostForOne, g->BaseCost) << g->name;
    }
    EXPECT_EQ(c.productData._gameData, &c.gameData);
    EXPECT_FALSE(c.content.layout.decorations.empty());
    EXPECT_GT(c.content.layout.panBounds.w, 0);
}

// Gathers the sprite names of the layout by hand and looks for one file per name. A new sprite
// field in the layout is not covered until its name is added to this list.
TEST(Content, EverySpriteTheSceneNamesIsShipped) {
    game::Content content;
    std::string error;
    ASSERT_TRUE(game::LoadContent(game::DefaultContentFile(), content, error)) << error;
    const auto& L = content.layout;
    std::vector<std::string> names = {L.groundSprite, L.pumpSlotSprite, L.pipeSprite};
    for (const auto& m : L.pumpModels) {
        // An empty name stands for a pump without a picture. Kept in the list, it would make the
        // loop below look for a file called just ".svg".
        if (!m.empty()) names.push_back(m);
    }
    names.insert(names.end(), L.stockModels.begin(), L.stockModels.end());
    for (const auto& d : L.decorations) names.push_back(d.sprite);
    const auto dir = game::DefaultContentFile().parent_path() / "sprites";
    // An EXPECT in the loop, so one run lists all the missing pictures instead of stopping at the
    // first.
    for (const auto& n : names) EXPECT_TRUE(std::filesystem::exists(dir / (n + ".svg"))) << n;
}

// The generator titles in the content are keys into the locale files, not text to show. This
// checks that both languages know each key; it does not look at the translated text, so an empty
// translation would pass.
TEST(Content, ShippedLocalesCoverEveryGeneratorTerm) {
    game::Content content;
    std::string error;
    ASSERT_TRUE(game::LoadContent(game::DefaultContentFile(), content, error)) << error;
    for (const char* lang : {"en", "de"}) {
        std::ifstream in(game::DefaultContentFile().parent_path() / "locale" / (std::string(lang) + ".json"));
        const json terms = json::parse(in);
        for (const auto& e : content.generators) {
            EXPECT_TRUE(terms.contains(e.locTitel)) << lang << " " << e.locTitel;
            EXPECT_TRUE(terms.contains(e.locSubtitle)) << lang << " " << e.locSubtitle;
        }
    }
}

// Each case makes one change to a good document and expects the loader to refuse it with a message
// containing the given text. If a change trips another check first, the message differs and the
// case fails, so a case also pins which check answers.
TEST(Content, BadContentIsRefusedNamingTheEntry) {
    struct Case {
        const char* what;
        std::function<void(json&)> mutate;
        const char* message;
    };
    // The return type has to be written out. With plain deduction the lambda would return a copy
    // of the generator, the mutations would change that copy, and the document would still load.
    auto gen = [](json& j, const char* name) -> json& {
        for (auto& g : j["generators"]) {
            if (g["name"] == name) return g;
        }
        // A case naming a generator that is no longer in the content ends here with an exception,
        // instead of passing back a reference to nothing.
        throw std::runtime_error("no generator");
    };
    // Several messages carry derived numbers. A place in pumpModels is the pump id, so "pump_9"
    // added behind seven entries is reported as id 7. Erasing index 7 of eight spawn positions
    // leaves 7 for 8 slots. One silo above the shipped maximum of 12 gives the 13 in its message.
    // Changing the shipped counts means changing these texts too.
    const Case cases[] = {
        {"cost factor 1", [&](json& j) { gen(j, "BeeKeeper")["CostFactor"] = 1; },
         "generator \"BeeKeeper\": CostFactor must not be 1"},
        {"cost factor below 1", [&](json& j) { gen(j, "BeeKeeper")["CostFactor"] = 0.9; },
         "generator \"BeeKeeper\": CostFactor must be above 1"},
        {"duplicate generator", [](json& j) { j["generators"][1]["name"] = j["generators"][0]["name"]; },
         "generator \"BeeWorker\": the name is used twice"},
        {"missing name", [](json& j) { j["generators"][2].erase("name"); }, "generators[2]: \"name\" is missing"},
        {"missing field", [&](json& j) { gen(j, "GoldenJars").erase("BaseCost"); },
         "generator \"GoldenJars\": \"BaseCost\" is missing"},
        {"unknown type", [&](json& j) { gen(j, "SweetNectar")["generatorType"] = "Honey"; },
         "generator \"SweetNectar\": unknown generatorType \"Honey\""},
        {"unknown list", [&](json& j) { gen(j, "SweetNectar")["lists"] = {"Nowhere"}; },
         "generator \"SweetNectar\": unknown calculator list Nowhere"},
        {"negative maximum", [&](json& j) { gen(j, "BeeWorker")["OwnedMax"] = -1; },
         "generator \"BeeWorker\": OwnedMax must not be negative"},
        {"negative revenue", [&](json& j) { gen(j, "BeeWorker")["Revenue"] = -6; },
         "generator \"BeeWorker\": Revenue must be a non-negative number"},
        {"negative multiplier revenue", [&](json& j) { gen(j, "SweetNectar")["Revenue"] = -0.5; },
         "generator \"SweetNectar\": Revenue must be a non-negative number"},
        {"negative shown revenue", [&](json& j) { gen(j, "BeeWorker")["RevenueNormalized"] = -6; },
         "generator \"BeeWorker\": RevenueNormalized must not be negative"},
        {"negative prestige factor", [](json& j) { j["prestigeLevels"][1]["prestigeFaktor"] = -1.5; },
         "prestige level id 1: prestigeFaktor must be a positive number"},
        {"zero prestige factor", [](json& j) { j["prestigeLevels"][0]["prestigeFaktor"] = 0; },
         "prestige level id 0: prestigeFaktor must be a positive number"},
        {"duplicate pump", [](json& j) { j["honeyPumps"][3]["id"] = 2; }, "honey pump id 2: the id is used twice"},
        {"no empty pump", [](json& j) { j["honeyPumps"].erase(0); }, "honeyPumps: the entry with id 0 (empty slot) is missing"},
        {"pump model without entry", [](json& j) { j["scene"]["pumpModels"].push_back("pump_9"); },
         "pump model \"pump_9\" for pump id 7 has no entry in honeyPumps"},
        {"pump without model", [](json& j) { j["scene"]["pumpModels"][3] = nullptr; }, "honey pump id 3 has no model"},
        {"stock gap", [](json& j) { j["beeStocks"][2]["level"] = 7; }, "beeStocks: id 2 is missing"},
        {"stock model without entry", [](json& j) { j["scene"]["stockModels"].push_back("stock_6"); },
         "stock model \"stock_6\" for level 6 has no entry in beeStocks"},
        {"stock without model", [](json& j) { j["scene"]["stockModels"].erase(5); }, "bee stock level 5 has no model"},
        {"product gap", [](json& j) { j["honeyProducts"][4]["id"] = 11; }, "honeyProducts: id 5 is missing"},
        {"duplicate product", [](json& j) { j["honeyProducts"][4]["id"] = 4; }, "honeyProducts: id 4 is used twice"},
        {"prestige gap", [](json& j) { j["prestigeLevels"].erase(0); }, "prestigeLevels: id 0 is missing"},
        {"too few pump positions", [](json& j) { j["scene"]["pumpSpawnPositions"].erase(7); },
         "pumpSpawnPositions has 7 positions but the game can have 8 pump slots"},
        {"unknown game field", [](json& j) { j["GameData"]["Honey"] = 1; }, "GameData: unknown field Honey"},
        {"wrong game field type", [](json& j) { j["GameData"]["Silos"] = 1.5; }, "GameData: value \"1.5\" does not fit the field Silos"},
        {"missing section", [](json& j) { j.erase("beeStocks"); }, "the section \"beeStocks\" is missing"},
        {"new game without bee room", [](json& j) { j["newGame"]["GameData"]["MaxProduceBees"] = 0; },
         "newGame.GameData: MaxProduceBees must be above zero"},
        {"new game in debt", [](json& j) { j["newGame"]["GameData"]["Money"] = -5; }, "newGame.GameData: Money must not be negative"},
        {"new game with more silos than a farm holds", [](json& j) { j["newGame"]["GameData"]["Silos"] = 101; },
         "newGame.GameData: Silos must lie between 0 and 100"},
        {"new game with more silos than the content sells", [](json& j) { j["newGame"]["GameData"]["Silos"] = j["silos"]["max"].get<int>() + 1; },
         "newGame.GameData: Silos 13 is more than the 12 silos.max allows"},
        {"new game with an unknown field", [](json& j) { j["newGame"]["GameData"]["Honey"] = 1; }, "newGame.GameData: unknown field Honey"},
        {"new game of another record", [](json& j) { j["newGame"]["BeestockData"] = json::object(); }, "newGame: unknown record BeestockData"},
        {"new game on a product off the ladder", [](json& j) { j["newGame"]["ProductData"]["ProductIdInSlott"] = 99; },
         "newGame.ProductData: ProductIdInSlott 99 is no honey product"},
        {"wrong shape", [](json& j) { j["honeyProducts"][0] = 5; }, "honeyProducts[0]: must be an object"},
        {"pan bounds shape", [](json& j) { j["scene"]["panBounds"] = {0, 0, -5, 10}; }, "\"panBounds\" must be [x, y, width, height]"},
        {"decoration without place", [](json& j) { j["scene"]["decorations"][1].erase("position"); },
         "scene.decorations[1]: \"position\" is missing"},
        {"decoration of no size", [](json& j) { j["scene"]["decorations"][0]["size"] = {0, 10}; },
         "scene.decorations[0]: position and size must be finite, the size positive"},
        {"ground without sprite", [](json& j) { j["scene"]["ground"].erase("sprite"); }, "scene.ground: \"sprite\" is missing"},
        {"ground tile of no size", [](json& j) { j["scene"]["ground"]["tile"] = {600, 0}; }, "scene.ground: tile must be positive"},
        {"ground in too many tiles", [](json& j) { j["scene"]["ground"]["tile"] = {10, 10}; },
         "scene.ground: tile makes more than 1024 tiles of the ground"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, or the damage of one case would carry over and the later
        // ones would be refused for the wrong reason.
        json j = ShippedContent();
        c.mutate(j);
        game::Content out;
        std::string error;
        // The changed document is turned back into text, so the case runs through the same parsing
        // as a file from disk.
        EXPECT_FALSE(game::ParseContent(j.dump(), out, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
    // Two failures that no change to a parsed document can produce: text that breaks off in the
    // middle, and a file that cannot be opened. The second has to name the path, since there is no
    // entry to name.
    game::Content out;
    std::string error;
    EXPECT_FALSE(game::ParseContent("{\"GameData\": ", out, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_FALSE(game::LoadContent("/nonexistent/farm.json", out, error));
    EXPECT_NE(error.find("/nonexistent/farm.json"), std::string::npos) << error;
}

// Tests both sides of the limit: exactly kMaxGenerators entries load and can be found by name, one
// more is refused.
TEST(Content, GeneratorsAreTakenUpToTheCap) {
    // Copies of the first generator under new names, all in the one tier content without tiers gets.
    auto withGenerators = [](size_t count) {
        json j = ShippedContent();
        const json first = j["generators"][0];
        // The shipped tiers name the shipped generators. Left in, they would be refused as naming
        // unknown generators once the list below is replaced.
        j.erase("tiers");
        j["generators"] = json::array();
        for (size_t i = 0; i < count; ++i) {
            json g = first;
            // Names have to differ, as a name used twice is refused. Counting from 0, a list of
            // 1000 ends at "Gen999".
            g["name"] = "Gen" + std::to_string(i);
            j["generators"].push_back(std::move(g));
        }
        return j.dump();
    };
    struct Case {
        size_t count;
        const char* error;  // nullptr: loads
    };
    const Case cases[] = {
        {game::kMaxGenerators, nullptr},
        {game::kMaxGenerators + 1, "generators: 1001 entries; the game takes at most 1000"},
    };
    for (const Case& c : cases) {
        game::Content out;
        std::string error;
        const bool ok = game::ParseContent(withGenerators(c.count), out, error);
        EXPECT_EQ(ok, c.error == nullptr) << c.count << ": " << error;
        if (c.error) {
            // Compares the whole message, not a part of it as the table of bad content does, so
            // both the count found and the limit are pinned.
            EXPECT_EQ(error, c.error);
            continue;
        }
        game::GameContext context;
        // Moves the content into the context; from here on it is read through context.content and
        // no longer through out.
        context.Init(std::move(out));
        const std::string last = "Gen" + std::to_string(c.count - 1);
        // Stops the test if the last name is not found. The last entry is the one a lookup that
        // leaves out the end of the list would miss.
        ASSERT_NE(context.FindGenerator(last), nullptr);
        EXPECT_EQ(context.FindGenerator(last), context.generators.back().get());
        EXPECT_EQ(context.FindGeneratorEntry(last), &context.content.generators.back());
        // "Gen" is the beginning of every name in the list, so finding nothing shows that the
        // lookup compares whole names and not prefixes.
        EXPECT_EQ(context.FindGenerator("Gen"), nullptr);
    }
}

// 1e400 lies beyond the largest double, about 1.8e308. It has to be written into the text by hand:
// a json value would hold it as infinity, and dump() writes that as null, which is a different
// error.
TEST(Content, ANumberNoDoubleHoldsNamesItsEntry) {
    std::string text = ShippedContent().dump();
    // dump() without an indent puts no space around the colon, so the key with its colon can be
    // searched for as one piece.
    const std::string key = "\"BaseCost\":";
    const size_t at = text.find(key);  // the first generator's price
    ASSERT_NE(at, std::string::npos);
    // The value ends at a comma, or at the closing brace if it is the last field of its object.
    const size_t end = text.find_first_of(",}", at);
    // Replaces just the digits. The key is 11 characters long, so with at = 100 and end = 113 the
    // value starts at 111 and is 113 - 100 - 11 = 2 characters long.
    text.replace(at + key.size(), end - at - key.size(), "1e400");
    game::Content out;
    std::string error;
    EXPECT_FALSE(game::ParseContent(text, out, error));
    EXPECT_NE(error.find("a number out of range at generators[0].BaseCost"), std::string::npos) << error;
}

// Works on a private copy of the content folder, so a picture can be deleted without touching the
// shipped ones.
TEST(Content, AMissingPictureStopsTheStartNamingItsEntry) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("content_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Without options, copy creates the target folder and takes the files lying directly in the
    // source, but not those in subfolders.
    std::filesystem::copy(game::DefaultContentFile().parent_path() / "sprites", dir / "sprites");
    std::filesystem::copy_file(game::DefaultContentFile(), dir / "farm.json");
    game::Content out;
    std::string error;
    // The untouched copy has to load first. Otherwise the refusal further down could come from a
    // bad copy and not from the deleted picture.
    EXPECT_TRUE(game::LoadContent(dir / "farm.json", out, error)) << error;
    // Each pair holds the entry that names a sprite and the sprite's name. The test takes both
    // from here, so it does not depend on which picture comes first.
    const auto named = game::NamedSprites(out);
    ASSERT_FALSE(named.empty());
    std::filesystem::remove(dir / "sprites" / (named.front().second + ".svg"));
    EXPECT_FALSE(game::LoadContent(dir / "farm.json", out, error));
    EXPECT_NE(error.find(named.front().first + ": the sprite \"" + named.front().second + "\" is not in"), std::string::npos)
        << error;
    std::filesystem::remove_all(dir);
}
