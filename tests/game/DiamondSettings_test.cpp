// The silos for sale and the piggy bank in the content: read as authored, and bad entries
// refused naming the entry.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/Content.h"

using nlohmann::json;

namespace {

// Returns a new document on each call, which lets every case below spoil its own.
json Shipped() {
    std::ifstream in(game::DefaultContentFile());
    return json::parse(in);
}

}  // namespace

TEST(DiamondSettings, BadEntriesAreRefusedNamingTheEntry) {
    struct Case {
        const char* what;
        std::function<void(json&)> mutate;
        const char* message;
    };
    // The first silo has no price, so prices[i] belongs to silo i + 2: index 0 is silo 2 and index
    // 3 is silo 5. For the same reason 12 silos need 11 prices, and erasing one leaves the 10 in
    // the message. The case with too many prices leaves the list alone and lowers the maximum to
    // 3, which needs 2.
    const Case cases[] = {
        {"negative price", [](json& j) { j["silos"]["prices"][0] = -5; }, "silos.prices[0] (silo 2): must be a number of diamonds, 0 or more"},
        {"decreasing price", [](json& j) { j["silos"]["prices"][3] = 1; }, "silos.prices[3] (silo 5): 1 is below the price of the silo before it"},
        {"price not a number", [](json& j) { j["silos"]["prices"][1] = "cheap"; }, "silos.prices[1] (silo 3): must be a number"},
        {"maximum below 1", [](json& j) { j["silos"]["max"] = 0; }, "silos.max: must be a whole number of silos from 1 to"},
        {"maximum not whole", [](json& j) { j["silos"]["max"] = 2.5; }, "silos.max: must be a whole number"},
        {"maximum missing", [](json& j) { j["silos"].erase("max"); }, "silos.max: must be a whole number"},
        {"too few prices", [](json& j) { j["silos"]["prices"].erase(0); }, "silos.prices: 12 silos need 11 prices (one for each above the first), not 10"},
        {"too many prices", [](json& j) { j["silos"]["max"] = 3; }, "silos.prices: 3 silos need 2 prices"},
        {"prices missing", [](json& j) { j["silos"].erase("prices"); }, "silos.prices: must be an array"},
        {"silos not an object", [](json& j) { j["silos"] = 12; }, "silos: must be an object"},
        {"capacity zero", [](json& j) { j["piggyBank"]["capacity"] = 0; }, "piggyBank.capacity: must be a whole number of diamonds, 1 or more"},
        {"share above one", [](json& j) { j["piggyBank"]["share"] = 1.5; }, "piggyBank.share: must be a number above 0 and at most 1"},
        {"share zero", [](json& j) { j["piggyBank"]["share"] = 0; }, "piggyBank.share: must be a number above 0"},
        {"no openings", [](json& j) { j["piggyBank"]["opensPerDay"] = 0; }, "piggyBank.opensPerDay: must be a whole number from 1"},
        {"bank not an object", [](json& j) { j["piggyBank"] = json::array(); }, "piggyBank: must be an object"},
    };
    for (const Case& c : cases) {
        // Puts the name of the case on every failure inside the loop, since the checks share the
        // same lines.
        SCOPED_TRACE(c.what);
        json j = Shipped();
        c.mutate(j);
        game::Content out;
        std::string error;
        EXPECT_FALSE(game::ParseContent(j.dump(), out, error));
        // Looks for a part of the message, so several expected texts stop before the upper bound
        // or the advice that follows.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Parses twice into the same Content: first with values chosen to differ from the defaults, then
// without the two sections.
TEST(DiamondSettings, ReadAsAuthoredAndMissingSectionsKeepTheOldGame) {
    json j = Shipped();
    // The prices sit on the edge of what is allowed: 0 is the lowest price, and equal neighbours
    // are accepted because only a falling price is refused. nlohmann reads a braced list of pairs
    // that start with a string as an object, and {0, 30, 30} as an array.
    j["silos"] = {{"max", 4}, {"prices", {0, 30, 30}}};  // a free second silo, equal prices after
    j["piggyBank"] = {{"capacity", 40}, {"share", 0.5}, {"opensPerDay", 2}};
    game::Content c;
    std::string error;
    ASSERT_TRUE(game::ParseContent(j.dump(), c, error)) << error;
    EXPECT_EQ(c.silos.maxSilos, 4);
    EXPECT_EQ(c.silos.prices, (std::vector<double>{0, 30, 30}));
    EXPECT_EQ(c.piggyBank.capacity, 40);
    // 0.5 is exact in binary, so plain equality is enough here.
    EXPECT_EQ(c.piggyBank.share, 0.5);
    EXPECT_EQ(c.piggyBank.opensPerDay, 2);

    // c still holds 4 silos and a bank of 40 from the first parse. The checks below therefore also
    // show that parsing puts the defaults back and does not leave old values standing.
    j.erase("silos");
    j.erase("piggyBank");
    ASSERT_TRUE(game::ParseContent(j.dump(), c, error)) << error;
    EXPECT_EQ(c.silos.maxSilos, 1) << "no silos for sale: the farm keeps its one";
    EXPECT_TRUE(c.silos.prices.empty());
    // Without a bank section the capacity is infinite, so comparing an amount with it never finds
    // the bank full.
    EXPECT_TRUE(std::isinf(c.piggyBank.capacity));
    EXPECT_EQ(c.piggyBank.share, 1);
    EXPECT_EQ(c.piggyBank.opensPerDay, 1);
}
