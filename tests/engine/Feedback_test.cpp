/*
 * Checks the effects played in answer to an action: the sound name handed to a sink, the record of
 * what was played, and the punch that swells a target's scale and lets it return. The punch runs
 * over the frames of the target's scene, so that test drives the scene by hand.
 */
#include "engine/Feedback.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scene.h"

using namespace engine;

TEST(Feedback, SoundsGoToTheSinkAndPlaysAreRecorded) {
    Feedback feedback;
    feedback.Play({"Silent", "", 0});  // no sink yet, no sound: fine
    std::vector<std::string> sounds;
    feedback.SetSoundSink([&](const std::string& s) { sounds.push_back(s); });
    feedback.Play({"BuyOk", "coin", 0});
    feedback.Play({"Quiet", "", 0});
    // An effect with an empty sound name doesn't reach the sink, though it still counts as a play.
    EXPECT_EQ(sounds, std::vector<std::string>{"coin"});
    EXPECT_EQ(feedback.playCount(), 3u);
    EXPECT_EQ(feedback.lastPlayed(), "Quiet");

    for (size_t i = 0; i < Feedback::kHistory + 5; ++i) feedback.Play({"n" + std::to_string(i), "", 0});
    EXPECT_EQ(feedback.history().size(), Feedback::kHistory);
    // The history drops its oldest entries: with five plays more than it can hold, n0 to n4 are
    // gone too.
    EXPECT_EQ(feedback.history().front(), "n5");
}

TEST(Feedback, PunchSwellsAndReturnsExactlyToRestEvenWhenReplayed) {
    Scene scene;
    GameObject& button = scene.CreateObject("Button");
    scene.Begin();
    // A rest scale other than 1 shows that the punch is relative: 0.2 on top of 2 peaks at 2.4.
    button.transform.localScale = {2, 2, 2};
    Feedback feedback;
    const FeedbackEffect effect{"Tap", "", 0.2f, 0.2f};

    float peak = 0;
    feedback.Play(effect, &button);
    for (int i = 0; i < 6; ++i) {
        scene.Frame(0.02f);
        peak = std::max(peak, button.transform.localScale.x);
    }
    feedback.Play(effect, &button);  // tapped again halfway through
    scene.time().timeScale = 0;      // and the game pauses: the punch still plays
    // 12 frames of 0.02 s make 0.24 s, enough for the whole 0.2 s punch to finish.
    for (int i = 0; i < 12; ++i) {
        scene.Frame(0.02f);
        peak = std::max(peak, button.transform.localScale.x);
    }
    EXPECT_GT(peak, 2.3f);
    EXPECT_LE(peak, 2.4f + 1e-5f) << "a replay must not stack on the swollen scale";
    EXPECT_EQ(button.transform.localScale, (Vec3{2, 2, 2}));

    // A target that dies mid-punch is simply dropped.
    feedback.Play(effect, &button);
    scene.Frame(0.02f);
    scene.DestroyImmediate(button);
    // This frame is longer than the rest of the punch, so the punch would have to end on a target
    // that no longer exists.
    scene.Frame(0.5f);
}
