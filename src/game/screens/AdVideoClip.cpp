// A summer's day on a bee farm, 1000 x 562: sky and sun, a meadow with flowers, the barn and a
// tree, the hive the bees fly to, the honey jar with its level, and a caption plate over the
// service's progress bar. Nothing in it catches taps: a tap goes to the frame (a click-through).
#include "game/screens/AdVideoClip.h"

#include <string>

#include "game/screens/UiBuild.h"
#include "ui/AdVideoClip.h"

namespace game {

using namespace ui;
using engine::Color;
using engine::GameObject;

namespace {

const Color kSky = Color::Rgba8(190, 228, 247);
const Color kSun = Color::Rgba8(255, 213, 79);
const Color kMeadow = Color::Rgba8(139, 195, 74);
const Color kMeadowDeep = Color::Rgba8(104, 159, 56);
const Color kPetals[] = {Color::Rgba8(244, 143, 177), Color::Rgba8(255, 255, 255), Color::Rgba8(206, 147, 216)};

}  // namespace

void BuildAdVideoClip(GameObject& frame) {
    GameObject& clip = Box(frame, "FarmClip", Inside(frame));
    auto& play = clip.AddComponent<AdVideoClip>();
    Fill(clip, kSky, 24, false);
    Fill(Box(clip, "Sun", {820, 40, 110, 110}), kSun, 55, false);
    Fill(Box(clip, "Meadow", {0, 300, 1000, 262}), kMeadow, 24, false);
    Fill(Box(clip, "Hill", {0, 300, 1000, 26}), kMeadowDeep, 13, false);
    Icon(clip, "Barn", "deco_farmhouse", {30, 130, 230, 200});
    Icon(clip, "Tree", "deco_tree", {250, 140, 140, 170});
    Icon(clip, "Hive", "stock_2", {760, 160, 160, 180});
    for (int i = 0; i < 6; ++i) {
        const float x = 70 + 75.f * static_cast<float>(i), y = 350 + (i % 2 == 0 ? 0.f : 34.f);
        Fill(Box(clip, "Flower" + std::to_string(i), {x, y, 34, 34}), kPetals[i % 3], 17, false);
        Fill(Box(clip, "FlowerHeart" + std::to_string(i), {x + 11, y + 11, 12, 12}), kSun, 6, false);
    }
    // The jar and its level, beside the hive.
    Icon(clip, "Jar", "product_1", {580, 300, 120, 120});
    Fill(Box(clip, "LevelTrack", {712, 310, 30, 100}), colors::track, 15, false);
    engine::Image& level = Fill(Box(clip, "Level", {712, 310, 30, 100}), colors::amber, 15, false);
    level.filled = true;
    level.fillMethod = engine::FillMethod::Vertical;
    level.fillOrigin = 0;
    level.fillAmount = 0;
    play.honey = &level;
    // The bees, from the flowers to the hive, each a little further along.
    for (int i = 0; i < 5; ++i) {
        GameObject& bee = Box(clip, "Bee" + std::to_string(i), {0, 0, 58, 48});
        Picture(bee, {.sprite = "bee"});
        const float row = 12.f * static_cast<float>(i % 3);
        play.bees.push_back({bee.handle(), {60, 330 + row}, {800, 230 + row}, static_cast<float>(i) / 5});
    }
    // It grows from its centre.
    GameObject& coin = Node(clip, "Coin");
    coin.rect()->Place({0, 0}, {640, 215}, {130, 130});
    Picture(coin, {.sprite = "ui_coin"});
    coin.transform.localScale = engine::Vec3{0, 0, 1};
    play.coin = coin.handle();
    play.captions[0] = "Busy bees fly from flower to flower";
    play.captions[1] = "Their nectar turns into golden honey";
    play.captions[2] = "More bees, more honey!";
    play.caption = &Label(clip, "Caption", {40, 436, 920, 62}, play.captions[0],
                          {.size = 40, .bold = true, .fit = true, .plate = Color::Rgba8(255, 246, 222, 230), .plateRadius = 31});
}

}  // namespace game
