// The software renderer redraws only what changed: regions from the difference of two frames,
// and pixels that match a whole redraw of the same frame, over a minute of the assembled farm.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/FramePacing.h"
#include "engine/Pointer.h"
#include "engine/sdl/Damage.h"
#include "engine/sdl/Renderer.h"
#include "game/Content.h"
#include "game/Driver.h"
#include "game/Game.h"
#include "game/StateAccess.h"
#include "ui/GuiController.h"

namespace {

using namespace engine;
using namespace engine::sdl;
namespace fs = std::filesystem;

DamageItem Item(uint64_t key, PixelRect at, uint64_t content = 1, bool whole = false) {
    DamageItem item;
    item.key = key;
    item.content = content;
    item.bounds = at;
    item.whole = whole;
    return item;
}

}  // namespace

TEST(Damage, MarksWhereAFrameDiffersFromTheOneBefore) {
    const PixelRect a{10, 10, 20, 20}, b{100, 100, 30, 30}, c{15, 15, 20, 20};
    struct Case {
        const char* name;
        std::vector<DamageItem> before, after;
        std::vector<PixelRect> expected;
    };
    const std::vector<Case> cases = {
        {"nothing changed", {Item(1, a), Item(2, b)}, {Item(1, a), Item(2, b)}, {}},
        {"moved: where it was and where it is", {Item(1, a), Item(2, b)}, {Item(1, c), Item(2, b)}, {{10, 10, 25, 25}}},
        {"changed in place (tint, text)", {Item(1, a), Item(2, b)}, {Item(1, a), Item(2, b, 7)}, {b}},
        {"appeared", {Item(1, a)}, {Item(1, a), Item(2, b)}, {b}},
        {"disappeared", {Item(1, a), Item(2, b)}, {Item(2, b)}, {a}},
        {"two swapped in the drawing order", {Item(1, a), Item(2, c)}, {Item(2, c), Item(1, a)}, {a}},
        {"one inserted below another: the rest keep their order", {Item(1, a), Item(2, b)}, {Item(3, c), Item(1, a), Item(2, b)}, {c}},
        {"a region reaching into a picture drawn whole takes it all",
         {Item(1, a), Item(2, {0, 0, 60, 60}, 1, true)},
         {Item(1, c), Item(2, {0, 0, 60, 60}, 1, true)},
         {{0, 0, 60, 60}}},
        {"a picture drawn whole beside the change is left alone",
         {Item(1, a), Item(2, b, 1, true)},
         {Item(1, c), Item(2, b, 1, true)},
         {{10, 10, 25, 25}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Damage d;
        d.Compare(k.before, k.after);
        d.HoldWhole(k.after);
        ASSERT_EQ(d.rects().size(), k.expected.size());
        for (size_t i = 0; i < k.expected.size(); ++i) {
            EXPECT_EQ(d.rects()[i], k.expected[i]) << d.rects()[i].x << "," << d.rects()[i].y << " " << d.rects()[i].w << "x"
                                                   << d.rects()[i].h;
        }
    }
    // However scattered, the regions stay few, and cover what was added.
    Damage many;
    for (int i = 0; i < 40; ++i) many.Add({i * 13 % 500, i * 29 % 900, 5, 5});
    EXPECT_LE(many.rects().size(), Damage::kMaxRects);
    for (int i = 0; i < 40; ++i) {
        const PixelRect r{i * 13 % 500, i * 29 % 900, 5, 5};
        bool held = false;
        for (const PixelRect& m : many.rects()) held = held || Contains(m, r);
        EXPECT_TRUE(held) << i;
    }
}

namespace {

// Where tap aims: the centre of the object's rectangle on the canvas.
Vec2 Centre(Scene& scene, const char* name) {
    GameObject* o = game::ResolveName(scene, name);
    if (!o || !o->rect()) return {-1, -1};
    return o->rect()->CanvasRect().Center();
}

}  // namespace

// A minute of the mid-game farm at the window's pace: its motion, the production button tapped
// five times a second for a while, the upgrades page opened and closed, the welcome-back report
// shown and collected. Every third frame the partly redrawn picture is compared with the same
// frame drawn whole, pixel for pixel.
TEST(PartialRedraw, AMinuteOfTheFarmDrawnInPartMatchesItDrawnWhole) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("partial_redraw_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    game::GameOptions o;
    o.dataDir = dir;
    o.fixedClock = true;
    o.nowTicks = 630822816000000000;  // 2000-01-01
    game::Game g(o);
    std::string error;
    ASSERT_TRUE(g.Init(error)) << error;
    for (const auto& [field, value] : {std::pair{"GameData.Money", "2500000"}, {"GameData.producedBees", "180"},
                                        {"Generators.0.Owned", "10"}, {"Generators.1.Owned", "5"},
                                        {"Generators.2.Owned", "5"}, {"BeestockData.idInBeestock1", "2"}}) {
        ASSERT_TRUE(game::SetField(g.context(), field, value, error)) << error;
    }
    const std::string content = game::FindContentDir().string();
    // The window's size: the canvas at half scale, as the software window draws it.
    auto part = Renderer::Offscreen(540, 960, content, &error);
    auto whole = Renderer::Offscreen(540, 960, content, &error);
    ASSERT_TRUE(part && whole) << error;
    part->SetPartialRedraw(true);

    Scene& scene = g.scene();
    // The world moves at its own pace, as in the window, while taps run every frame.
    scene.SetWorldMotionPaced(true);
    PointerInput& pointer = scene.System<PointerInput>();
    const FramePacing pacing{60};
    double now = 0;
    int frame = 0, compared = 0, mismatches = 0;
    std::vector<uint32_t> a, b;
    bool tapped = false, paged = false, unpaged = false, reported = false, collected = false;
    double nextTap = 10;
    while (now < 60 && mismatches == 0) {
        // What the player does, at its time; input gets the display's rate, as in the window.
        bool input = false;
        if (now >= nextTap && now < 13) {
            const Vec2 at = Centre(scene, "ProduceButtonUi");
            pointer.Press(at);
            pointer.Release(at);
            nextTap += 0.2;
            tapped = input = true;
        }
        GuiController* gui = GuiController::Find(scene);
        ASSERT_NE(gui, nullptr);
        if (now >= 20 && !paged) paged = input = (gui->ShowEntwicklungsPanel(), true);
        if (now >= 30 && !unpaged) unpaged = input = (gui->DeselectAllPannels(), true);
        if (now >= 40 && !reported) reported = input = (gui->ShowOflineProgressionPopUp(1000, 0), true);
        if (now >= 48 && !collected) collected = input = (gui->DeselectAllModals(), true);

        const double dt = input ? 1.0 / 60 : pacing.NextFrameAfter(scene.IdleFor());
        g.RunFrame(dt);
        now += dt;
        part->Draw(scene, now, true);
        if (++frame % 3 == 0) {
            whole->Invalidate();
            whole->Draw(scene, now);
            ASSERT_TRUE(part->ReadPixels(a) && whole->ReadPixels(b));
            ++compared;
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i] == b[i]) continue;
                if (mismatches++ == 0)
                    ADD_FAILURE() << "at " << now << " s the partial redraw differs first at " << i % 540 << "," << i / 540;
            }
        }
    }
    if (mismatches) {
        part->SavePng((dir.parent_path() / "partial.png").string(), nullptr);
        whole->SavePng((dir.parent_path() / "whole.png").string(), nullptr);
    }
    EXPECT_EQ(mismatches, 0) << "pixels differing in the frame compared; pictures in " << dir.parent_path();
    EXPECT_TRUE(tapped && paged && unpaged && reported && collected);
    EXPECT_GT(compared, 300);
    const RenderStats& s = part->stats();
    // Most frames are drawn in part, and a partial frame is a small share of the screen.
    EXPECT_GT(s.framesPartial * 2, s.framesDrawn) << s.framesPartial << " of " << s.framesDrawn;
    g.Quit();
    fs::remove_all(dir);
}
