/*
 * Builds the two full-screen cards that celebrate a new product and a prestige, and the layer that
 * holds them. Each public function returns a template; running it under a parent has Frame make
 * the dimmed screen, the card and its timed motion, and then fills the card's body with a picture,
 * a name and a footer. The component that shows the new honey or bee sits on the root, so it goes
 * when the root is destroyed, either by a tap or when the time is up.
 */
#include "game/screens/UpgradeAnimations.h"

#include "engine/Tween.h"
#include "engine/Ui.h"
#include "game/screens/Binder.h"
#include "game/screens/UiBuild.h"
#include "ui/AnimatedPrestigeUpgradeUi.h"
#include "ui/Anim_HoneyUpgrade_PopUp.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

// In seconds, played one after the other: 0.45 + 2.4 + 0.4 keeps an untouched card up for 3.25.
constexpr float kSpringIn = 0.45f;
constexpr float kHold = 2.4f;
constexpr float kFade = 0.4f;
constexpr Vec2 kCard{840, 900};

struct AnimationFrame {
    GameObject& root;
    GameObject& card;
    Area body;  // the card under its title strip
};

// A dimmed screen with a card that springs in, stays, and fades with the screen; the whole
// screen is one bare button, so a tap anywhere ends it at once.
AnimationFrame Frame(GameObject& parent, const char* name, const char* title) {
    GameObject& root = Node(parent, name);
    root.rect()->Stretch();
    Fill(root, colors::dim);
    auto& group = root.AddComponent<CanvasGroup>();
    Button& dismiss = MakeButton(root, {});
    // A handle is captured, not a reference, so a root that is already gone is found missing and
    // left alone.
    dismiss.Hold(dismiss.onClick.Subscribe(&dismiss, [h = root.handle()] {
        if (GameObject* o = h.Get()) o->scene().Destroy(*o);
    }));

    GameObject& card = Node(root, "Card");
    card.rect()->Place({0.5f, 0.5f}, {0, 0}, kCard);
    // The card does not catch taps, so one on its plate reaches the button on the root.
    Fill(card, colors::cream, 56, false);
    const Area inside{0, 0, kCard.x, kCard.y};
    Stack down(inside, 24);
    const Area strip = down.Next(140);
    Fill(Box(card, "Header", strip), colors::honey, 56, false);
    Label(card, "TitleTxt", strip.Inset(40, 0, 40, 0), title, {.size = 64, .bold = true, .fit = true});

    Scene& scene = root.scene();
    auto& tweens = scene.System<TweenRunner>();
    card.transform.localScale = {0.3f, 0.3f, 1};
    // OutBack carries the scale a little past 1 before it settles, which gives the spring.
    // Unscaled tweens keep running while game time is slowed or paused.
    tweens.ScaleTo(card, 1.f, kSpringIn).SetEase(Ease::OutBack).SetUnscaled();
    tweens.FadeTo(group, 0.f, kFade).SetDelay(kSpringIn + kHold).SetUnscaled();
    // The delay matches the end of the fade, 2.85 + 0.4 seconds; a shorter one would cut the fade
    // off. Change the three constants and both lines follow.
    scene.Destroy(root, kSpringIn + kHold + kFade);
    // The title strip and the gap below it take 140 + 24 of the card's 900, which leaves a body
    // 736 tall for the callers to fill.
    return {root, card, down.Rest()};
}

// The line on the fresh run and the hint that a tap closes the card, at its foot.
void Footer(GameObject& card, Stack& down, const char* line) {
    Label(card, "RunTxt", down.Next(110).Inset(50, 0, 50, 0), line, {.size = 38, .color = colors::inkSoft, .wrap = true});
    Label(card, "TapTxt", down.Skip(10).Next(50), "Tap to continue", {.size = 32, .color = colors::inkSoft, .fit = true});
}

}  // namespace

GameObject& PopUpsLayer(GameObject& canvas) {
    // The layer is found again by its name, so the lookup and the creation below must use the same
    // one.
    if (GameObject* layer = canvas.FindChild("POPUPS")) return *layer;
    GameObject& layer = Node(canvas, "POPUPS");
    // Nothing of its own to draw or hit: only the animations in it catch taps.
    layer.rect()->Stretch();
    return layer;
}

Template ProductUpgradeAnimation(GameContext& context) {
    // The context is captured by reference and has to outlive the template. Each run builds a
    // fresh card.
    return [&context](GameObject& parent) -> GameObject& {
        AnimationFrame f = Frame(parent, "ProductUpgradeAnimation", "New honey!");
        auto& c = f.root.AddComponent<Anim_HoneyUpgrade_PopUp>(context.productData);
        c.feedbacks = FeedbackEffect{.name = "productUpgrade", .sound = "reward"};
        Binder bind(c);
        Stack down(f.body.Inset(0, 10, 0, 30), 16);
        GameObject& plate = Box(f.card, "ImagePlate", down.Next(320).Centre({320, 320}));
        // A radius of half the side turns the 320 square into a disc; the inset of 40 leaves the
        // picture 240 across.
        Fill(plate, colors::creamDeep, 160, false);
        bind.Bind(c.image1, plate, "image1", Inside(plate).Inset(40), {});
        bind.Bind(c.lbl_productName, f.card, "lbl_productName", down.Next(90).Inset(40, 0, 40, 0), "",
                  {.size = 60, .bold = true, .fit = true, .term = false});
        // The 3 % is fixed text, not read from the data, so it has to be kept in step with the
        // rule by hand.
        Footer(f.card, down, "A new run begins with 3 % of the gold you made.");
        return f.root;
    };
}

Template PrestigeUpgradeAnimation(GameContext& context) {
    return [&context](GameObject& parent) -> GameObject& {
        AnimationFrame f = Frame(parent, "PrestigeUpgradeAnimation", "New bees!");
        auto& c = f.root.AddComponent<AnimatedPrestigeUpgradeUi>(context.prestigeData);
        Binder bind(c);
        Stack down(f.body.Inset(0, 10, 0, 30), 12);
        // A smaller plate than the product card's makes room for the extra bonus line. With an
        // inset of 30 the picture is still 240 across.
        GameObject& plate = Box(f.card, "ImagePlate", down.Next(300).Centre({300, 300}));
        Fill(plate, colors::creamDeep, 150, false);
        bind.Bind(c.beeImage, plate, "beeImage", Inside(plate).Inset(30), {});
        bind.Bind(c.lbl_beeName, f.card, "lbl_beeName", down.Next(80).Inset(40, 0, 40, 0), "New breed", {.size = 58, .bold = true, .fit = true});
        bind.Bind(c.lbl_bonus, f.card, "lbl_bonus", down.Next(56), "",
                  {.size = 44, .color = colors::greenDeep, .bold = true, .fit = true, .term = false});
        Footer(f.card, down, "Your farm starts over from the first honey, for good with this bonus.");
        return f.root;
    };
}

}  // namespace game
