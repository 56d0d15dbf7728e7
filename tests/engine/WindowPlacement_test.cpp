// Where the desktop window opens, from the displays' usable bounds and the remembered place.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/WindowPlacement.h"

namespace engine {
// Has to be in namespace engine, where argument-dependent lookup finds it for WindowPlace; failure
// messages then show the place in readable form.
std::ostream& operator<<(std::ostream& os, const WindowPlace& p) {
    return os << p.rect.w << "x" << p.rect.h << " at " << p.rect.x << "," << p.rect.y << (p.fullscreen ? " fullscreen" : "");
}
}  // namespace engine

namespace {

using engine::PlaceWindow;
using engine::ScreenRect;
using engine::WindowBorders;
using engine::WindowPlace;

// An empty remembered means there is no earlier place to go by.
struct Case {
    const char* name;
    std::vector<ScreenRect> usable;
    std::optional<WindowPlace> remembered;
    WindowBorders borders;
    WindowPlace expected;
};

TEST(WindowPlacement, FitsTheUsableAreaAndBringsRememberedPlacesBack) {
    const ScreenRect laptop{0, 0, 1280, 800}, wide{0, 0, 1920, 1040};  // wide: less a 40-point panel
    // Fractions are dropped: 90 % of 800 is 720 high, 720 * 9 / 16 = 405 wide, and x = (1280 -
    // 405) / 2 = 437. A title bar of 30 leaves 770, so 693 high, 389 wide and y = 30 + 38 = 68. On
    // the 400 wide display the width decides: 360, and 640 high. A remembered 600x1100 shrinks in
    // proportion to 800 high, 600 * 800 / 1100 = 436 wide, while one that merely sticks out is
    // moved and keeps its size.
    const Case cases[] = {
        // 90 % of the height in the game's 9:16, centred: at 1280x800 once at y = -80.
        {"fresh on 1280x800", {laptop}, std::nullopt, {}, {{437, 40, 405, 720}, false}},
        {"fresh on 1920x1080 less a panel", {wide}, std::nullopt, {}, {{697, 52, 526, 936}, false}},
        {"fresh, the title bar on screen too", {laptop}, std::nullopt, {30, 0, 0, 0}, {{445, 68, 389, 693}, false}},
        {"a display narrower than the game is tall", {{0, 0, 400, 1000}}, std::nullopt, {}, {{20, 180, 360, 640}, false}},
        {"remembered and still on screen", {laptop}, WindowPlace{{100, 50, 500, 700}, false}, {}, {{100, 50, 500, 700}, false}},
        {"remembered on the second display", {wide, {1920, 0, 1280, 800}}, WindowPlace{{2000, 40, 405, 720}, false}, {},
         {{2000, 40, 405, 720}, false}},
        {"remembered on a display that is gone", {wide}, WindowPlace{{2000, 40, 405, 720}, false}, {},
         {{697, 52, 526, 936}, false}},
        {"remembered partly off the display", {laptop}, WindowPlace{{1200, -50, 405, 720}, false}, {},
         {{875, 0, 405, 720}, false}},
        {"remembered larger than the usable area", {laptop}, WindowPlace{{100, 50, 600, 1100}, false}, {},
         {{100, 0, 436, 800}, false}},
        {"remembered fullscreen", {laptop}, WindowPlace{{100, 50, 405, 720}, true}, {}, {{100, 50, 405, 720}, true}},
        {"remembered fullscreen on a display that is gone", {laptop}, WindowPlace{{3000, 50, 405, 720}, true}, {},
         {{437, 40, 405, 720}, true}},
        {"a remembered size of nothing opens fresh", {laptop}, WindowPlace{{10, 10, 0, -5}, false}, {},
         {{437, 40, 405, 720}, false}},
    };
    for (const Case& c : cases) {
        const WindowPlace got = PlaceWindow(c.usable, c.remembered, {}, c.borders);
        EXPECT_EQ(got, c.expected) << c.name << ": got " << got;
        // Whatever the case, the window and its frame lie on one display's usable area.
        bool inside = false;
        // One display has to hold the window with its borders entirely; lying across two displays
        // does not count.
        for (const ScreenRect& d : c.usable)
            inside = inside || (got.rect.x - c.borders.left >= d.x && got.rect.y - c.borders.top >= d.y &&
                                got.rect.x + got.rect.w + c.borders.right <= d.x + d.w &&
                                got.rect.y + got.rect.h + c.borders.bottom <= d.y + d.h);
        EXPECT_TRUE(inside) << c.name << ": " << got;
    }
}

}  // namespace
