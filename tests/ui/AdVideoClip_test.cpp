// The farm's clip in the simulated video: which part plays when, and what each part moves, on
// the ad service's play time.
#include "ui/AdVideoClip.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/AdService.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace {

// With a length of 15 s each part lasts 5 s, and a boundary belongs to the part that starts there:
// 4.99 gives part 0, 5 gives part 1, 10 gives part 2. Times outside the video are clamped, so 40
// stays in the last part and -1 in the first.
TEST(AdVideoClip, PartsAreEqualThirdsOfTheVideo) {
    const std::pair<float, int> rows[] = {{0, 0}, {4.99f, 0}, {5, 1}, {9.99f, 1}, {10, 2}, {15, 2}, {40, 2}, {-1, 0}};
    for (auto [seconds, part] : rows) EXPECT_EQ(AdVideoClip::PartAt(seconds, 15), part) << seconds;
    EXPECT_EQ(AdVideoClip::PartAt(3, 0), AdVideoClip::kParts - 1) << "a video of no length shows its end";
}

// The service is declared before the scene, so it outlives the scene, whose platform points at it.
// The clip pointers stay null until the service calls the builder stored in `ads.clip`, which is
// why SetUp ends with a check on `clip`.
struct ClipScene : ::testing::Test {
    engine::AdService ads;
    std::unique_ptr<engine::Scene> scene;
    AdVideoClip* clip = nullptr;
    engine::Image* honey = nullptr;
    engine::GameObject* bee = nullptr;
    engine::GameObject* coin = nullptr;
    engine::Text* caption = nullptr;

    void SetUp() override {
        engine::Platform p;
        p.ads = &ads;
        scene = std::make_unique<engine::Scene>(p);
        ads.clip = [this](engine::GameObject& frame) {
            auto add = [&](const char* name) -> engine::GameObject& {
                engine::GameObject& o = frame.AddChild(name);
                o.AddComponent<engine::RectTransform>();
                return o;
            };
            clip = &frame.AddComponent<AdVideoClip>();
            honey = &add("Honey").AddComponent<engine::Image>();
            bee = &add("Bee");
            coin = &add("Coin");
            caption = &add("Caption").AddComponent<engine::Text>();
            clip->honey = honey;
            clip->coin = coin->handle();
            clip->caption = caption;
            // The two points lie 300 apart in x, so half way along the flight the bee is at x =
            // 150, the value the test reads.
            clip->bees.push_back({bee->handle(), {0, 100}, {300, 0}, 0});
            clip->captions[0] = "one";
            clip->captions[1] = "two";
            clip->captions[2] = "three";
        };
        scene->Begin();
        engine::AdService::Of(*scene);
        ads.Initialize("1234567", true, nullptr);
        ads.Load("Rewarded_Android", nullptr);
        Run(1);
        ads.Show("Rewarded_Android", nullptr);
        ASSERT_NE(clip, nullptr);
    }
    void Run(double seconds) {
        // The added half rounds to the nearest frame: `Run(1.0 / 60)` gives 1.5, cut to exactly
        // one frame, even if the product falls a hair short of 1.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) scene->Frame(1.f / 60);
    }
};

// The times add up over the test: one frame, then 1.5 s, 6 s and 3.5 s, which lands in the first,
// second and third part in turn.
TEST_F(ClipScene, EachPartMovesItsOwnPictures) {
    Run(1.0 / 60);
    EXPECT_EQ(caption->text.get(), "one");
    EXPECT_FLOAT_EQ(honey->fillAmount.get(), 0);
    EXPECT_EQ(coin->transform.localScale.x, 0);
    const engine::Vec2 start = bee->rect()->anchoredPosition;
    Run(1.5);  // half way along its three-second flight
    EXPECT_NEAR(bee->rect()->anchoredPosition.get().x, 150, 2);
    EXPECT_FALSE(bee->rect()->anchoredPosition.get() == start);

    Run(6);  // 7.5 s: the jar half full
    EXPECT_EQ(caption->text.get(), "two");
    // At about 7.52 s the second part, from 5 to 10 s, has run 2.52 of its 5 s, which is 0.503 and
    // within the tolerance.
    EXPECT_NEAR(honey->fillAmount.get(), 0.5f, 0.01f);

    Run(3.5);  // 11 s: the coin has grown in and settled
    EXPECT_EQ(caption->text.get(), "three");
    EXPECT_FLOAT_EQ(honey->fillAmount.get(), 1);
    EXPECT_FLOAT_EQ(coin->transform.localScale.x, 1);

    // The next video plays from its start.
    ads.EndShowing(engine::AdService::Outcome::Complete);
    ads.Load("Rewarded_Android", nullptr);
    Run(1);
    ads.Show("Rewarded_Android", nullptr);
    Run(1.0 / 60);
    EXPECT_EQ(caption->text.get(), "one");
    // The jar ended the first showing at 1, so a value this low means the fill started over and
    // did not carry on.
    EXPECT_LT(honey->fillAmount.get(), 0.01f);
}

}  // namespace
