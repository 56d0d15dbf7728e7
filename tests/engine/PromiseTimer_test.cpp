/*
 * Drives a timer by hand with chosen frame lengths and checks in which update each wait ends. Time
 * passes only in Update: a WaitWhile is asked with the time gathered since it began and ends when
 * its predicate returns false, and a WaitFor ends once its seconds have passed. Either one then
 * runs its Then callbacks inside that same Update, in the order they were added. Callbacks may
 * begin new waits or clear the timer while the update is still running.
 */
#include "engine/PromiseTimer.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using engine::PromiseTimer;

// The popup's appear: the background fades in under a WaitWhile while a WaitFor of the same
// length starts the panel; the panel must start in the frame the background is full.
TEST(PromiseTimer, WaitsBegunTogetherResolveInTheSameUpdate) {
    // The lengths include some that don't divide 0.25 evenly, one that equals it and one that
    // passes it in a single update, since rounding could set the two waits apart.
    for (float dt : {1 / 60.f, 1 / 30.f, 0.1f, 0.07f, 0.25f, 0.3f, 1 / 144.f}) {
        SCOPED_TRACE(dt);
        PromiseTimer timer;
        const float full = 0.5f;
        float alpha = 0;
        int update = 0, fadeDoneAt = -1, panelAt = -1;
        float alphaWhenPanelStarts = -1;
        timer
            .WaitWhile([&](float t) {
                // The clamp makes alpha exactly 0.5 even when t overshoots, so it can be compared
                // for equality below.
                alpha = full * std::clamp(t / 0.25f, 0.f, 1.f);
                return t < 0.25f;
            })
            .Then([&] { fadeDoneAt = update; });
        timer.WaitFor(0.25f).Then([&] {
            panelAt = update;
            alphaWhenPanelStarts = alpha;
        });
        // The limit ends the loop if the panel never starts, so the test fails rather than hangs.
        while (panelAt < 0 && update < 1000) {
            ++update;
            timer.Update(dt);
        }
        EXPECT_EQ(panelAt, fadeDoneAt);
        EXPECT_EQ(alphaWhenPanelStarts, full);
        // Neither early nor an update late: at 0.07 the wait ends in update 4, as 0.28 reaches
        // 0.25 and 0.21 does not. The small allowance is for rounding in the sum.
        EXPECT_GE(update * dt, 0.25f - 1e-5f);
        EXPECT_LT((update - 1) * dt, 0.25f);
        EXPECT_EQ(timer.PendingCount(), 0u);
    }
}

// The time passed in already includes the current update, so the first value is 0.1 and not 0. The
// third answer is false and ends the wait, so the fourth update doesn't ask again.
TEST(PromiseTimer, PredicateSeesTimeAccumulatedFromTheFirstUpdate) {
    PromiseTimer timer;
    std::vector<float> seen;
    auto done = timer.WaitWhile([&](float t) {
        seen.push_back(t);
        return seen.size() < 3;
    });
    timer.Update(0.1f);
    timer.Update(0.2f);
    EXPECT_FALSE(done.resolved());
    timer.Update(0.3f);
    timer.Update(0.4f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 0.1f);
    EXPECT_FLOAT_EQ(seen[1], 0.3f);
    EXPECT_FLOAT_EQ(seen[2], 0.6f);
    EXPECT_TRUE(done.resolved());
}

TEST(PromiseTimer, ThenOrderAndWaitsBegunInsideAnUpdate) {
    PromiseTimer timer;
    std::vector<int> order;
    engine::Promise first = timer.WaitFor(0.1f);
    first.Then([&] {
        order.push_back(1);
        // Begun during an Update: first asked at the next one.
        timer.WaitFor(0).Then([&] { order.push_back(3); });
    });
    first.Then([&] { order.push_back(2); });
    timer.Update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    first.Then([&] { order.push_back(9); });  // already resolved: at once
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9}));
    // Even a wait of 0 seconds takes one more update, which is why 3 comes after 9.
    timer.Update(0.01f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9, 3}));
}

TEST(PromiseTimer, ClearForgetsPendingWaitsEvenFromInsideOne) {
    PromiseTimer timer;
    bool later = false;
    timer.WaitWhile([&](float) {
        timer.Clear();
        return true;
    });
    // Its 0.1 s would be over in the very update in which the other wait calls Clear, so Clear
    // must also stop waits that the running update has not reached. The predicate's true must not
    // put its own wait back either.
    timer.WaitFor(0.1f).Then([&] { later = true; });
    timer.Update(0.2f);
    timer.Update(0.2f);
    EXPECT_FALSE(later);
    EXPECT_EQ(timer.PendingCount(), 0u);
}
