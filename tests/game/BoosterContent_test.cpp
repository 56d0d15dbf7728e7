// The boosters the content sells: the shipped offers as the pages show them, a content without
// the section, and bad entries refused with a message naming them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/Content.h"

namespace {

using nlohmann::json;

// Reads the file anew on each call, so a test may alter its copy without affecting the next. A
// file that is missing or not valid JSON makes parse throw, which fails the test.
json ShippedContent() {
    std::ifstream in(game::DefaultContentFile());
    return json::parse(in);
}

TEST(BoosterContent, ShippedOffersAndAContentWithoutThemLoad) {
    game::Content out;
    std::string error;
    ASSERT_TRUE(game::ParseContent(ShippedContent().dump(), out, error)) << error;
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(out.boosters.timeWarps.size(), 3u);
    EXPECT_EQ(out.boosters.timeWarps[0].hours, 2);
    EXPECT_EQ(out.boosters.timeWarps[0].price, 40);
    ASSERT_EQ(out.boosters.speedCars.size(), 2u);
    EXPECT_EQ(out.boosters.speedCars[1].cars, 15);
    EXPECT_EQ(out.boosters.speedCars[1].price, 50);

    // `out` is reused on purpose: it still holds the shipped offers, so the lists are empty
    // afterwards only if parsing clears what was there.
    json j = ShippedContent();
    j.erase("boosters");
    ASSERT_TRUE(game::ParseContent(j.dump(), out, error)) << error;
    EXPECT_TRUE(out.boosters.timeWarps.empty());
    EXPECT_TRUE(out.boosters.speedCars.empty());
}

TEST(BoosterContent, BadOffersAreRefusedNamingTheEntry) {
    // Each case makes one change to otherwise valid content, so the refusal can only come from
    // that change. For hours, 0 and 169 sit just outside the accepted 1 to 168, and 2.5 is in
    // range but not whole.
    struct Case {
        const char* what;
        // Edits the parsed content in place, before it is turned back into text for the parser.
        std::function<void(json&)> mutate;
        const char* message;
    };
    const Case cases[] = {
        {"no hours", [](json& j) { j["boosters"]["timeWarps"][0]["hours"] = 0; },
         "boosters.timeWarps[0]: \"hours\" must be a whole number from 1 to 168"},
        {"part of an hour", [](json& j) { j["boosters"]["timeWarps"][1]["hours"] = 2.5; },
         "boosters.timeWarps[1]: \"hours\" must be a whole number from 1 to 168"},
        {"a warp that stalls the frame", [](json& j) { j["boosters"]["timeWarps"][2]["hours"] = 169; },
         "boosters.timeWarps[2]: \"hours\" must be a whole number from 1 to 168"},
        {"free", [](json& j) { j["boosters"]["speedCars"][1]["price"] = 0; },
         "boosters.speedCars[1]: \"price\" must be a number of diamonds above 0"},
        {"price as text", [](json& j) { j["boosters"]["speedCars"][0]["price"] = "20"; },
         "boosters.speedCars[0]: \"price\" must be a number of diamonds above 0"},
        {"no cars", [](json& j) { j["boosters"]["speedCars"][0].erase("cars"); }, "boosters.speedCars[0]: \"cars\" is missing"},
        {"not a list", [](json& j) { j["boosters"]["timeWarps"] = json::object(); }, "boosters: \"timeWarps\" must be an array"},
        {"not an entry", [](json& j) { j["boosters"]["speedCars"][1] = 5; }, "boosters.speedCars[1]: must be an object"},
        {"not a section", [](json& j) { j["boosters"] = json::array(); }, "boosters: must be an object"},
    };
    for (const Case& c : cases) {
        // A new copy per case, so changes do not pile up.
        json j = ShippedContent();
        c.mutate(j);
        game::Content out;
        std::string error;
        EXPECT_FALSE(game::ParseContent(j.dump(), out, error)) << c.what;
        // Searches for the message as a part of the error, so the parser may put other text around
        // it. The expected text includes the index, which shows that the right entry is named.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
