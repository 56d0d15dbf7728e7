// The content's "ads" section: the shipped settings, a content without ads, and bad entries
// refused with a message that names them.
#include "game/AdsSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "game/Content.h"

using nlohmann::json;

namespace {

json Shipped() {
    // Parsed anew on each call, so a test can change its copy freely. A file that cannot be read
    // makes parse throw, which fails the test.
    std::ifstream in(game::DefaultContentFile());
    return json::parse(in);
}

}  // namespace

TEST(AdsSettings, TheShippedContentNamesEveryUnitAndThreeLimitedPanels) {
    game::Content c;
    std::string error;
    ASSERT_TRUE(game::LoadContent(game::DefaultContentFile(), c, error)) << error;
    const game::AdsSettings& a = c.ads;
    EXPECT_TRUE(a.enabled);
    EXPECT_TRUE(a.testMode);
    EXPECT_EQ(a.androidGameId.size(), 7u);
    // The argument of For chooses the platform: true gives the iOS unit, false the Android one.
    EXPECT_EQ(a.rewarded.For(false), "Rewarded_Android");
    EXPECT_EQ(a.rewarded.For(true), "Rewarded_iOS");
    EXPECT_EQ(a.interstitial.For(false), "Interstitial_Android");
    EXPECT_EQ(a.banner.For(true), "Banner_iOS");
    EXPECT_EQ(a.bannerPosition, engine::BannerPosition::BottomCenter);
    // An ASSERT, because the lines below index the three panels and must not run on a shorter
    // list.
    ASSERT_EQ(a.panels.size(), 3u);
    EXPECT_EQ(a.panels[0].reward, RewardButtonType::X02);
    EXPECT_EQ(a.panels[1].reward, RewardButtonType::X5);
    EXPECT_EQ(a.panels[2].reward, RewardButtonType::Diamonds5);
}

TEST(AdsSettings, ContentWithoutTheSectionRunsWithoutAds) {
    json j = Shipped();
    // Only this section is removed, so a refusal could come from nothing but its absence. It has
    // to load, with ads off and no panels.
    j.erase("ads");
    game::Content c;
    std::string error;
    ASSERT_TRUE(game::ParseContent(j.dump(), c, error)) << error;
    EXPECT_FALSE(c.ads.enabled);
    EXPECT_TRUE(c.ads.panels.empty());
}

TEST(AdsSettings, BadEntriesAreRefusedNamingThem) {
    struct Case {
        const char* what;
        std::function<void(json&)> mutate;
        const char* message;
    };
    // Each case breaks one thing in a section that is otherwise good. A negative Position gets the
    // whole number message, and the shared key is made by giving the third panel the 0 that
    // another panel already holds.
    const Case cases[] = {
        {"no game id", [](json& a) { a.erase("androidGameId"); }, "ads: \"androidGameId\" is missing"},
        {"empty game id", [](json& a) { a["iOSGameId"] = ""; }, "ads: \"iOSGameId\" must be a non-empty text"},
        {"test mode as text", [](json& a) { a["testMode"] = "yes"; }, "ads: \"testMode\" must be true or false"},
        {"no banner unit", [](json& a) { a["units"].erase("banner"); }, "ads.units: \"banner\" is missing"},
        {"no iOS unit", [](json& a) { a["units"]["rewarded"].erase("iOS"); }, "ads.units.rewarded: \"iOS\" is missing"},
        {"unknown anchor", [](json& a) { a["bannerPosition"] = "Middle"; }, "ads: unknown bannerPosition \"Middle\""},
        {"negative load", [](json& a) { a["loadSeconds"] = -1; }, "ads: \"loadSeconds\" must be a number of seconds from 0 to 3600"},
        {"unknown reward", [](json& a) { a["panels"][1]["reward"] = "X10"; }, "ads.panels[1]: unknown reward \"X10\""},
        {"no videos allowed", [](json& a) { a["panels"][0]["CountMax"] = 0; }, "ads.panels[0]: CountMax must be at least 1"},
        {"shared keys", [](json& a) { a["panels"][2]["Position"] = 0; }, "ads.panels[2]: Position 0 is used twice"},
        {"negative position", [](json& a) { a["panels"][0]["Position"] = -1; }, "ads.panels[0]: \"Position\" must be a whole number"},
        {"not an object", [](json& a) { a = json::array(); }, "ads: must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damage of one from reaching the next.
        json j = Shipped();
        // The case receives the section by reference, which is how the last one can replace the
        // object as a whole with an array.
        c.mutate(j["ads"]);
        game::Content content;
        std::string error;
        EXPECT_FALSE(game::ParseContent(j.dump(), content, error));
        // rfind limited to position 0 tests for a prefix: the error must begin with the message
        // and may go on after it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}
