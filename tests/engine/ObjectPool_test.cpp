// The pool: objects come back for reuse instead of being made again, wake each time they are
// taken, and a destroyed resting one is replaced.
#include <gtest/gtest.h>

#include "engine/ObjectPool.h"

using namespace engine;

namespace {

struct Counted : Component {
    static inline int enables = 0;
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

}  // namespace

TEST(ObjectPool, ReusesWhatWasReturned) {
    Counted::enables = Counted::awakes = 0;
    Scene s;
    auto& pool = s.CreateObject("Bees").AddComponent<ObjectPool>();
    pool.make = [](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("Bee");
        o.AddComponent<Counted>();
        return o;
    };
    s.Begin();

    GameObject& a = pool.Take();
    GameObject& b = pool.Take();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(pool.made(), 2u);
    pool.Return(a);
    pool.Return(a);  // twice: still one resting
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(pool.resting(), 1u);

    GameObject& again = pool.Take();
    EXPECT_EQ(&again, &a);
    EXPECT_TRUE(again.activeInHierarchy());
    EXPECT_EQ(pool.made(), 2u);
    EXPECT_EQ(Counted::awakes, 2);
    EXPECT_EQ(Counted::enables, 3);  // woken again on its second take

    pool.Return(b);
    s.DestroyImmediate(b);
    GameObject& fresh = pool.Take();
    EXPECT_NE(&fresh, &b);
    EXPECT_EQ(pool.made(), 3u);

    pool.Prewarm(4);
    EXPECT_EQ(pool.resting(), 4u);
    EXPECT_EQ(pool.made(), 7u);
}
