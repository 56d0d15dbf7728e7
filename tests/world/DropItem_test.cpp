// A tap on a butterfly or a speed car: what it pays, the floating text over it, the event after
// the money, and taps that must pay nothing (one that ends a drag, a second in the same frame).
#include <set>

#include "WorldFixture.h"
#include "engine/Pointer.h"
#include "ui/NumberFormatter.h"
#include "ui/TextObj.h"
#include "world/Butterfly.h"
#include "world/SpeedCar.h"

namespace {

// Each test starts in the scene SetUp has made, adds items with Make, calls scene->Begin() and
// then taps, either through the pointer with TapAt or directly with OnClick.
struct Taps : worldtest::WorldScene {
    int kills = 0;
    // Starts below any balance, so a kill event that never came can't pass for one that saw the
    // money.
    double moneyAtKill = -1;

    // Builds an item of type T with a tap circle of radius 50 and wires its fields by hand. Every
    // test calls it before scene->Begin().
    template <class T>
    T& Make(engine::Vec2 at) {
        engine::GameObject& o = world->AddChild("Item");
        o.transform.localPosition = {at.x, at.y, 0};
        o.AddComponent<engine::CircleCollider>().radius = 50;
        auto& item = o.AddComponent<T>();
        // Points at the fixture's own GameData, so a test reads the payment from gameData.Money.
        // Assigning a new GameData to that member keeps the pointer valid.
        item._gameData = &gameData;
        item.feedback = engine::FeedbackEffect{.name = "tap", .sound = "coin"};
        item.textTemplate = [](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& t = parent.AddChild("RewardText");
            t.AddComponent<engine::RectTransform>();
            auto& label = t.AddComponent<engine::Text>();
            t.AddComponent<TextObj>().rewardText = &label;
            return t;
        };
        return item;
    }
    // Copies the balance while the event is being raised, which lets a test tell whether the money
    // was added before or after it.
    void OnKill() {
        ++kills;
        moneyAtKill = gameData.Money;
    }
    engine::PointerInput& pointer() { return scene->System<engine::PointerInput>(); }
    // A press and release at this world point through the pointer, as a finger would.
    void TapAt(engine::Vec2 world, engine::Vec2 dragBy = {}) {
        const engine::Vec2 p = engine::Camera::main()->WorldToScreen(world);
        pointer().Press(p);
        // With no drag there is no Move at all, and press and release fall on the same point.
        // dragBy is added after the conversion, so it is in screen units.
        if (dragBy.x != 0 || dragBy.y != 0) pointer().Move(p + dragBy);
        pointer().Release(p + dragBy);
    }
    engine::GameObject* Text() const { return canvas->FindChild("CanvasForText/RewardText"); }
};

}  // namespace

TEST_F(Taps, WhatAButterflyAndASpeedCarPay) {
    struct Case {
        const char* name;
        bool car;
        std::set<double> pays;
    };
    // At 100 a minute the butterfly's amounts are 0.25 to 1.75 minutes of income in quarter steps,
    // and the car's are 10 to 14 minutes in whole steps.
    const Case cases[] = {
        {"butterfly", false, {25, 50, 75, 100, 125, 150, 175}},
        {"speed car", true, {1000, 1100, 1200, 1300, 1400}},
    };
    for (const Case& c : cases) {
        std::set<double> seen;
        // NewScene doesn't reseed the fixture's random source, so the rounds carry on one sequence
        // instead of repeating the first draw.
        for (int i = 0; i < 200; ++i) {
            NewScene();
            // Clears the last round's payment, so Money afterwards is what this one tap paid. The
            // rate has to be set again after it.
            gameData = GameData{};
            gameData.MoneyRatePerMinute = 100;
            DropItem& item = c.car ? static_cast<DropItem&>(Make<SpeedCar>({0, 0})) : Make<Butterfly>({0, 0});
            scene->Begin();
            item.OnClick();
            const double paid = gameData.Money;
            EXPECT_TRUE(c.pays.count(paid)) << c.name << " paid " << paid;
            EXPECT_EQ(gameData.ProducedMoneyPerProduct, paid) << c.name;
            EXPECT_EQ(gameData.ProducedMoneyAllTime, paid) << c.name;
            seen.insert(paid);
        }
        // The check in the loop catches an amount that isn't listed; this one also catches a
        // listed amount that never came.
        EXPECT_EQ(seen, c.pays) << c.name << ": every amount comes up";
    }
}

TEST_F(Taps, ATapShowsTheAmountWhereTheButterflyWasAndRemovesIt) {
    gameData.MoneyRatePerMinute = 0;  // pays nothing, and says so
    // Inside TEST_F, this is a class derived from Taps, so the cast makes the object match the
    // &Taps::OnKill member pointer. The connection ends with the test body, before TearDown
    // expects every event to be empty.
    engine::ScopedConnection kill = Butterfly::OnButterflyKillE.Subscribe(static_cast<Taps*>(this), &Taps::OnKill);
    Make<Butterfly>({120, -200});
    scene->Begin();
    Play(0.1);
    TapAt({120, -200});
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(feedback.lastPlayed(), "tap");
    ASSERT_NE(Text(), nullptr);
    EXPECT_EQ(Text()->GetComponent<engine::Text>()->text, NumberFormatter::IdleNumbers(0));
    const engine::Vec2 screen = engine::Camera::main()->WorldToScreen({120, -200});
    // The text is anchored at the canvas corner (0, 0), so its anchoredPosition compares directly
    // with the screen point of the tap.
    EXPECT_EQ(Text()->rect()->anchoredPosition, screen);
    EXPECT_EQ(Text()->rect()->anchorMin, (engine::Vec2{0, 0}));
    // A second tap before the butterfly has gone pays nothing more.
    TapAt({120, -200});
    EXPECT_EQ(kills, 1);
    // A single frame is enough for the tapped item to leave the world.
    Play(1.0 / 60);
    EXPECT_EQ(world->FindChild("Item"), nullptr);
    Play(1);
    EXPECT_EQ(Text(), nullptr);  // the text lives 0.75 s
}

TEST_F(Taps, ATextByTheScreensEdgeStaysWhole) {
    // The camera is at the origin: the canvas shows x from -540 to 540 and y from -960 to 960.
    const engine::Vec2 spots[] = {{-560, 0}, {560, 0}, {0, -960}, {0, 950}};
    // The first two spots lie 20 beyond the sides, the third is on the edge and the last is 10
    // inside it, so a text centred there would be cut off.
    for (engine::Vec2 at : spots) {
        NewScene();
        DropItem& item = Make<Butterfly>(at);
        scene->Begin();
        // Called directly, because a spot at x = 560 is outside the view and no finger could reach
        // it.
        item.OnClick();
        ASSERT_NE(Text(), nullptr);
        Play(1.0 / 60);  // laid out
        const engine::Rect r = Text()->rect()->CanvasRect();
        EXPECT_GE(r.x, -1e-3f) << at.x << "," << at.y;
        EXPECT_LE(r.x + r.w, engine::kCanvasWidth + 1e-3f) << at.x << "," << at.y;
        EXPECT_GE(r.y, -1e-3f) << at.x << "," << at.y;
        EXPECT_LE(r.y + r.h, engine::kCanvasHeight + 1e-3f) << at.x << "," << at.y;
    }
}

TEST_F(Taps, TheEventComesAfterTheMoneyAndOnlyTheButterflysOwn) {
    gameData.MoneyRatePerMinute = 40;
    engine::ScopedConnection kill = Butterfly::OnButterflyKillE.Subscribe(static_cast<Taps*>(this), &Taps::OnKill);
    int carKills = 0;
    engine::ScopedConnection car = SpeedCar::OnButterflyKillE.Subscribe(this, [&carKills] { ++carKills; });
    SpeedCar& speedCar = Make<SpeedCar>({0, 0});
    Butterfly& butterfly = Make<Butterfly>({600, 0});
    scene->Begin();
    speedCar.OnClick();
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(carKills, 1);
    // Taken after the car has paid. If the butterfly raised its event before paying, moneyAtKill
    // would equal this and the last check would fail.
    const double before = gameData.Money;
    butterfly.OnClick();
    EXPECT_EQ(kills, 1);
    EXPECT_GT(moneyAtKill, before);
}

TEST_F(Taps, ADragThatEndsOverAButterflyPaysNothing) {
    gameData.MoneyRatePerMinute = 100;
    engine::ScopedConnection kill = Butterfly::OnButterflyKillE.Subscribe(static_cast<Taps*>(this), &Taps::OnKill);
    Make<Butterfly>({0, 0});
    scene->Begin();
    Play(0.1);
    engine::Camera::main()->pannable = false;  // the finger ends where it started on the world
    // The press lands 30 left of the centre, inside the radius of 50, so the drag starts and ends
    // over the butterfly and only the movement sets it apart from a tap.
    TapAt({-30, 0}, {30, 0});
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(gameData.Money, 0);
    EXPECT_EQ(Text(), nullptr);
}
