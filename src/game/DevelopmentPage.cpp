/*
 * Builds the object trees of the development page, of the produce button and of the smaller
 * generator panel. BuildDevelopmentPage finds or makes a list, adds the two gauges, then walks the
 * content's tiers, adding a header and a panel for every generator the game knows. Each builder
 * follows one pattern: create the nodes, attach the ui component, point it at the context's game
 * data, and hand it the widgets just made. The components keep pointers into the context, so the
 * context and its generators must outlive the page and must not move while it stands.
 */
#include "game/DevelopmentPage.h"

#include <algorithm>
#include <string>

#include "core/Generator.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/UiBuild.h"
#include "ui/BegrenzerGeneratorUi.h"
#include "ui/GeneratorUi.h"
#include "ui/ProduceButtonUi.h"
#include "ui/SummeryUi.h"
#include "ui/Tier.h"

namespace game {

namespace {

using namespace engine;
using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;
using IdleEngine::Generators::GeneratorType;
using namespace ui;

// Heights of the list's rows. Their gaps are part of them: a generator row of 280 holds a panel of
// 272, because the panel's root is inset by 8 at one edge. Code that centres things in the panel
// therefore uses kRowGenerator - 8.
constexpr float kRowGenerator = 280;
constexpr float kRowTier = 150;
constexpr float kRowSummery = 250;

// "{0}" in a translated template replaced by a value; a template without it gets the value
// appended, so a translation missing the marker still says the number.
std::string WithValue(std::string text, const std::string& value) {
    // Only the first marker is replaced, and 3 is its length. "From {0} points" with 25 becomes
    // "From 25 points"; "Locked" with 25 becomes "Locked 25".
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return text + " " + value;
    return text.replace(at, 3, value);
}

// A horizontal bar: a rounded track with a rounded fill that the slider drives.
Slider& Bar(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size, Color fill) {
    GameObject& o = Box(parent, std::move(name), topLeft, size);
    // A radius of half the height makes the ends semicircles: 15 for the 30-unit progress bar of a
    // generator.
    Fill(o, colors::track, size.y / 2, false);
    GameObject& f = Node(o, "Fill");
    f.rect()->Stretch();
    auto& img = Fill(f, fill, size.y / 2, false);
    img.filled = true;
    img.fillMethod = FillMethod::Horizontal;
    // The fill starts empty and shows nothing until the slider's value is set.
    img.fillAmount = 0;
    auto& s = o.AddComponent<Slider>();
    // The image is a child of the slider's own object, so the two are built and removed together.
    s.fill = &img;
    return s;
}

// A buy button in the given sprite, with "Buy" over the price and the currency's coin.
Button& BuyButton(Scene& scene, GameObject& panel, const std::string& name, const std::string& plate, const std::string& coin,
                  Ref<Text>& price, Ref<Image>& plateImage) {
    // The name does more than label the object: "UpdateButton" gives children called
    // UpdateButtonImage and NextPrice, and any other name gives the same ones with a D at the end.
    // A renamed gold button would get the wrong child names. The price label and the plate go back
    // to the caller through the two references.
    GameObject& o = Node(panel, name);
    o.rect()->Stretch();
    auto& b = o.AddComponent<Button>();
    GameObject& p = Node(o, name == "UpdateButton" ? "UpdateButtonImage" : "UpdateButtonImageD");
    p.rect()->Stretch();
    auto& img = Fill(p, colors::white);
    img.sprite = plate;
    plateImage = &img;
    const Vec2 size = panel.rect()->sizeDelta;
    WriteFitted(Box(o, "BuyLabel", {0, 14}, {size.x, 40}), Translate(scene, "gen_buy"), 32, colors::white, TextAlign::Center, true);
    // Room for ten characters of price ("888.888 Qa") at the price's size.
    Picture(Box(o, "Coin", {16, 70}, {46, 46}), coin);
    // The price begins right of the coin and stops 8 units short of the edge: in a panel 300 wide
    // it runs from 64 to 292.
    GameObject& priceObj = Box(o, name == "UpdateButton" ? "NextPrice" : "NextPriceD", {64, 60}, {size.x - 72, 64});
    price = &WriteFitted(priceObj, "-", 36, colors::white, TextAlign::Center, true);
    return b;
}

// Both currencies' buttons lead to the same three methods of one panel. Press and release are
// bound as well as the click, so that the panel learns when a hold begins and ends.
void BindBuyButton(Button& b, GeneratorUi& ui) {
    b.onClick.Subscribe(&ui, &GeneratorUi::OnUpdateClick);
    b.onPress.Subscribe(&ui, &GeneratorUi::OnButtonHold);
    b.onRelease.Subscribe(&ui, &GeneratorUi::OnButtonUp);
}

// The entry may be null when the content has none for this generator; the panel then shows the
// generator's name as its title and an empty subtitle. The generator itself is kept by pointer.
void GeneratorPanel(Scene& scene, GameContext& context, GameObject& list, Generator& gen, const GeneratorEntry* entry) {
    GameObject& row = Row(list, gen.name, kRowGenerator);
    GameObject& shade = Node(row, "Shadow");
    shade.rect()->Stretch(4, 10, 4, 0);
    Fill(shade, colors::shadow, 36, false);
    GameObject& root = Node(row, "GeneratorUi");
    root.rect()->Stretch(0, 0, 0, 8);
    Fill(root, colors::card, 36);
    auto& ui = root.AddComponent<GeneratorUi>();
    ui._gameData = &context.gameData;
    ui._generator = &gen;
    // These are localization terms, not finished texts; the labels below translate them.
    ui.locTitel = entry ? entry->locTitel : gen.name;
    ui.locSubtitle = entry ? entry->locSubtitle : std::string();
    ui.feedbacks = engine::FeedbackEffect{.name = "generatorBuy", .sound = "buy", .punch = 0.03f};

    // A list without a rect gives no width to measure, so a canvas-based width stands in for it.
    const float width = list.rect() ? list.rect()->Size().x : kCanvasWidth - 100;
    // Everything right of the icon; the buy button takes the lower right corner.
    const float textLeft = 214;
    const float buttonW = 300, buttonH = 150;
    // What remains between the icon and the buy button. With a width of 980 it is 980 - 214 - 300
    // - 40 = 426, so the texts end at 640 while the button starts at 656. The floor of 200 keeps
    // the boxes from shrinking to nothing or turning negative in a narrow list.
    const float textW = std::max(200.f, width - textLeft - buttonW - 40);

    // Centred in the 272-unit panel: (280 - 8 - 170) / 2 = 51 from the top. The radius of 85 below
    // is half the side, which makes the plate a circle.
    GameObject& plate = Box(root, "IconPlate", {24, (kRowGenerator - 8 - 170) / 2}, {170, 170});
    Fill(plate, colors::creamDeep, 85, false);
    GameObject& icon = Node(plate, "image");
    icon.rect()->Stretch(18, 18, 18, 18);
    ui.image = &Picture(icon, gen.sprite);

    // The title may run the full width because it ends at 78, above the button's top edge at 272 -
    // 22 - 150 = 100. The lines below it reach the button's height and have to keep to textW.
    ui.titel = &WriteFitted(Box(root, "titel", {textLeft, 22}, {width - textLeft - 24, 56}), Translate(scene, ui.locTitel), 44, colors::ink,
                      TextAlign::Left, true);
    ui.unterTitel = &WriteFitted(Box(root, "unterTitel", {textLeft, 80}, {textW, 44}), Translate(scene, ui.locSubtitle), 32, colors::inkSoft,
                                 TextAlign::Left);
    ui.TotalRevenue = &WriteFitted(Box(root, "TotalRevenue", {textLeft, 126}, {textW, 42}), "( + 0 )", 32, colors::greenDeep, TextAlign::Left, true);
    // The bar and its count share textW: the 130 taken off are a gap of 14 and the count's 116.
    // With textW 426 the bar is 296 wide and the count runs from 524 to 640. The same expression
    // places the count, so change both together.
    ui.SliderUpdater = &Bar(root, "SliderUpdater", {textLeft, 192}, {std::max(120.f, textW - 130), 30}, colors::honey);
    ui.SliderUpdaterText = &WriteFitted(Box(root, "SliderUpdaterText", {textLeft + std::max(120.f, textW - 130) + 14, 184}, {116, 46}), "0/0",
                                  32, colors::ink, TextAlign::Left, true);

    GameObject& buttons = Node(root, "buttonPanel");
    // Anchored to the lower right corner. Both buy buttons stretch over this one rectangle, so
    // only one of them may be active at a time.
    buttons.rect()->Place({1, 1}, {-24, -22}, {buttonW, buttonH}, {1, 1});
    ui.buttonPanel = buttons.handle();
    Button& gold = BuyButton(scene, buttons, "UpdateButton", "dev_button_gold", "dev_coin", ui.NextPrice, ui.UpdateButtonImage);
    Button& diamond = BuyButton(scene, buttons, "UpdateButtonD", "dev_button_diamond", "dev_diamond", ui.NextPriceD, ui.UpdateButtonImageD);
    ui.UpdateButton = &gold;
    ui.UpdateButtonD = &diamond;
    BindBuyButton(gold, ui);
    BindBuyButton(diamond, ui);
    // The unused currency's button stays hidden from the start; the panel decides on its first frame.
    (gen.currency == Currency::Gold ? ui.UpdateButtonD : ui.UpdateButton)->gameObject().SetActive(false);

    // Takes exactly the rectangle of the buy buttons, to stand in their place. It starts inactive
    // and is handed over as a handle so the panel can show it.
    GameObject& maxPanel = Node(root, "maxTextPanel");
    maxPanel.rect()->Place({1, 1}, {-24, -22}, {buttonW, buttonH}, {1, 1});
    Fill(maxPanel, colors::green, 40);
    GameObject& maxText = Node(maxPanel, "MaxTxt");
    maxText.rect()->Stretch();
    WriteFitted(maxText, Translate(scene, "gen_max"), 60, colors::white, TextAlign::Center, true);
    maxPanel.SetActive(false);
    ui.maxTextPanel = maxPanel.handle();

    // Over everything and catching taps, so nothing of a locked panel can be pressed.
    GameObject& overlay = Node(root, "overlayGO");
    overlay.rect()->Stretch();
    Fill(overlay, colors::lockShade, 36);
    Picture(Box(overlay, "LockIcon", {60, (kRowGenerator - 8 - 120) / 2}, {100, 120}), "dev_lock");
    // The threshold is written into the text once, here. The component receives the overlay's
    // handle but not this label, so a later change of PointsForActivate would not show.
    WriteFitted(Box(overlay, "LockTxt", {190, (kRowGenerator - 8 - 80) / 2}, {width - 230, 80}),
          WithValue(Translate(scene, "gen_locked"), std::to_string(gen.PointsForActivate)), 44, colors::cream, TextAlign::Left, true);
    overlay.SetActive(false);
    ui.overlayGO = overlay.handle();
}

// The row is named by the untranslated term, so its name stays the same in every language; only
// the component and its label get the translation.
void TierHeader(Scene& scene, GameContext& context, GameObject& list, const TierEntry& tier) {
    GameObject& row = Row(list, tier.title, kRowTier);
    GameObject& root = Node(row, "Tier");
    root.rect()->Stretch(0, 16, 0, 0);
    Fill(root, colors::amber, 40, false);
    auto& t = root.AddComponent<Tier>();
    t._gameData = &context.gameData;
    t.PointsMax = tier.PointsMax;
    t.title = Translate(scene, tier.title);
    const float width = list.rect() ? list.rect()->Size().x : kCanvasWidth - 100;
    // The title ends at width - 324, which leaves 24 units before the points box at width - 300.
    // That box in turn ends 24 short of the right edge.
    t.TierTitle = &WriteFitted(Box(root, "TierTitle", {36, 22}, {width - 360, 90}), t.title, 54, colors::white, TextAlign::Left, true);
    GameObject& points = Box(root, "PointsGo", {width - 300, 14}, {276, 106});
    Fill(points, colors::cream, 30, false);
    t.EnginirigPoints = &WriteFitted(Box(points, "EnginirigPoints", {0, 4}, {276, 56}), "0/0", 46, colors::ink, TextAlign::Center, true);
    WriteFitted(Box(points, "PointsCaption", {8, 60}, {260, 38}), Translate(scene, "tier_points"), 28, colors::inkSoft, TextAlign::Center);
    t.PointsGo = points.handle();
}

// Two gauges differ only in generator type, caption, colour and place; the type tells the
// component which generators its figures are about.
void Gauge(Scene& scene, GameContext& context, GameObject& parent, const std::string& name, GeneratorType type, const std::string& caption,
           Color fill, Vec2 topLeft, float width) {
    // The card is 20 lower than its row, and the caller puts it at 10, which leaves 10 free above
    // and below.
    GameObject& card = Box(parent, name, topLeft, {width, kRowSummery - 20});
    GameObject& root = Node(card, "SummeryUi");
    root.rect()->Stretch();
    Fill(root, colors::card, 36, false);
    auto& s = root.AddComponent<SummeryUi>();
    s._gameData = &context.gameData;
    s.generatorType = type;
    WriteFitted(Box(root, "Caption", {28, 16}, {width - 56, 44}), Translate(scene, caption), 34, colors::inkSoft, TextAlign::Left, true);
    s.SliderText = &WriteFitted(Box(root, "SliderText", {28, 58}, {width - 56, 64}), "0", 54, colors::ink, TextAlign::Left, true);
    s.Slider = &Bar(root, "Slider", {28, 130}, {width - 56, 34}, fill);
    // The two end labels halve the bar's width. In a card 480 wide the bar spans 28 to 452, Min
    // takes 28 to 240 and Max 240 to 452, each aligned to its own end.
    s.Min = &WriteFitted(Box(root, "Min", {28, 172}, {(width - 56) / 2, 40}), "0", 30, colors::inkSoft, TextAlign::Left);
    s.Max = &WriteFitted(Box(root, "Max", {width / 2, 172}, {(width - 56) / 2, 40}), "0", 30, colors::inkSoft, TextAlign::Right);
}

void Gauges(Scene& scene, GameContext& context, GameObject& panel) {
    const float width = panel.rect() ? panel.rect()->Size().x : kCanvasWidth - 100;
    // Two equal cards with 20 between them: a width of 980 gives 480 each, the second starting at
    // 500.
    const float half = (width - 20) / 2;
    Gauge(scene, context, panel, "HoneyGauge", GeneratorType::Honeypump, "summery_honey", colors::honey, {0, 10}, half);
    Gauge(scene, context, panel, "BeeGauge", GeneratorType::BeestockMultiplier, "summery_bees", colors::green, {half + 20, 10}, half);
}

// The vertical list of a scroll view built here, when the page brought none.
GameObject& MakeScroll(GameObject& parent, float top) {
    return ScrollList(parent, "GeneratorScroll", {.top = top, .paddingTop = 10, .paddingBottom = 30, .catchesDrags = true});
}

}  // namespace

// The children are created from back to front: track, gauge ring, plate, bee, amount. Creating
// them in another order would let the plate cover the bee or the amount.
void BuildProduceButton(engine::Scene& /*scene*/, GameContext& context, engine::GameObject& parent) {
    constexpr float kSize = 340;
    GameObject& root = Node(parent, "ProduceButtonUi");
    // Bottom centre, clear of the 230-unit bottom menu.
    root.rect()->Place({0.5f, 1}, {0, -270}, {kSize, kSize}, {0.5f, 1});
    auto& button = root.AddComponent<Button>();
    auto& ui = root.AddComponent<ProduceButtonUi>();
    ui._gameData = &context.gameData;
    ui._prestigeData = &context.prestigeData;
    ui.feedback_OK = engine::FeedbackEffect{.name = "produceOK", .sound = "pop", .punch = 0.08f};
    ui.feedback_Error = engine::FeedbackEffect{.name = "produceError", .sound = "error"};

    // A ring sprite: the radial fill cuts the picture, so the gauge runs round the plate.
    GameObject& track = Node(root, "GaugeTrack");
    track.rect()->Stretch();
    // The rings carry their colours in the pictures: a tinted or faded copy of a large sprite
    // is several times dearer to draw in software than a plain one.
    Fill(track, colors::white).sprite = "dev_gauge_track";
    GameObject& gauge = Node(root, "SliderImage");
    gauge.rect()->Stretch();
    auto& fill = Fill(gauge, colors::white);
    fill.sprite = "dev_gauge_fill";
    fill.filled = true;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = 0;
    ui.SliderImage = &fill;

    GameObject& plate = Node(root, "EmployeeImageBG");
    plate.rect()->Stretch(34, 34, 34, 34);
    // The plate is inset by 34 on each side, so it measures 272 and a radius of 136 makes it
    // round. The ring stays visible in the margin.
    auto& plateImg = Fill(plate, colors::white, (kSize - 68) / 2);
    plateImg.sprite = "dev_produce_plate";
    ui.EmployeeImageBG = &plateImg;

    GameObject& bee = Node(root, "EmployeeImage");
    bee.rect()->Place({0.5f, 0.5f}, {0, -16}, {210, 210});
    auto& beeImg = Fill(bee, colors::white, 0, false);
    beeImg.preserveAspect = true;
    // The first prestige level supplies the starting picture. Calling front() on an empty list is
    // undefined, so an empty list gives an empty sprite name instead.
    const PrestigeLevel* first = context.prestigeData.prestigeLevelList.empty() ? nullptr : &context.prestigeData.prestigeLevelList.front();
    beeImg.sprite = first ? first->sprite : std::string();
    ui.EmployeeImage = &beeImg;

    GameObject& amount = Node(root, "AmoutPerClick");
    amount.rect()->Place({0.5f, 1}, {0, 6}, {190, 70}, {0.5f, 1});
    Fill(amount, Color::Rgba8(92, 54, 22, 235), 35, false);
    // The label sits on the same object as its dark pill and so fills the same 190 by 70 area.
    auto& label = amount.AddComponent<Text>();
    label.text = "+1";
    label.fontSize = 44;
    label.bold = true;
    label.color = colors::white;
    ui.AmoutPerClick = &label;

    button.onClick.Subscribe(&ui, &ProduceButtonUi::ProduceEmployee);
}

// Accepts three kinds of page: one with a scroll view that has content, one that is itself a
// vertical list, and a bare one. The first two are filled as they are; only the bare one gets a
// scroll view made for it.
void BuildDevelopmentPage(engine::Scene& scene, GameContext& context, engine::GameObject& pageContent) {
    GameObject* list = nullptr;
    // A scroll view whose content reference is empty does not count as a list, and the next checks
    // decide.
    if (auto* sv = pageContent.GetComponent<ScrollView>(); sv && sv->content.Get()) {
        list = &sv->content.Get()->gameObject();
    } else if (pageContent.GetComponent<VerticalLayoutGroup>()) {
        list = &pageContent;
    }
    if (list) {
        // Inside a given list the gauges scroll with the panels, as its first row.
        Gauges(scene, context, Row(*list, "SummeryPanel", kRowSummery));
    } else {
        // On a bare page the gauges stay in place above the list. The list starts at 250 + 10 =
        // 260, just below them, so only the panels scroll.
        Gauges(scene, context, Row(pageContent, "SummeryPanel", kRowSummery));
        list = &MakeScroll(pageContent, kRowSummery + 10);
    }

    for (const TierEntry& tier : context.content.tiers) {
        TierHeader(scene, context, *list, tier);
        for (const std::string& name : tier.generators) {
            // A name the game does not know costs only its own panel: it is logged and skipped,
            // while the tier's header and other panels are still built.
            Generator* gen = context.FindGenerator(name);
            if (!gen) {
                Log::Warnf("development page: tier {} names generator {}, which the game does not have", tier.title, name);
                continue;
            }
            const GeneratorEntry* entry = nullptr;
            // The authored entry adds the texts that the live generator lacks. No match leaves it
            // null, which GeneratorPanel accepts.
            for (const auto& e : context.content.generators) {
                if (e.generator.name == name) entry = &e;
            }
            GeneratorPanel(scene, context, *list, *gen, entry);
        }
    }
}

// A compact panel with one gold button that answers to clicks only, without holding. The row is
// returned so the caller can reach the whole panel.
engine::GameObject& BuildBegrenzerGeneratorPanel(engine::Scene& scene, GameContext& context, engine::GameObject& parent,
                                                 IdleEngine::Generators::Generator& generator, const std::string& name) {
    GameObject& row = Row(parent, name, 150);
    GameObject& root = Node(row, "BegrenzerGeneratorUi");
    root.rect()->Stretch();
    Fill(root, colors::card, 30, false);
    auto& ui = root.AddComponent<BegrenzerGeneratorUi>();
    ui._gameData = &context.gameData;
    ui.generator = &generator;
    Picture(Box(root, "image", {20, 15}, {120, 120}), generator.sprite);
    // The generator's own name is the title unless the content has an entry for it with a
    // localization term.
    std::string title = generator.name;
    for (const auto& e : context.content.generators) {
        if (e.generator.name == generator.name) title = Translate(scene, e.locTitel);
    }
    WriteFitted(Box(root, "titel", {160, 20}, {600, 56}), title, 42, colors::ink, TextAlign::Left, true);
    ui.TotalRevenue = &WriteFitted(Box(root, "TotalRevenue", {160, 80}, {600, 48}), "Total: +0", 36, colors::greenDeep, TextAlign::Left, true);
    GameObject& b = Node(root, "UpdateButton");
    b.rect()->Place({1, 0.5f}, {-20, 0}, {220, 110}, {1, 0.5f});
    auto& plate = Fill(b, colors::white);
    plate.sprite = "dev_button_gold";
    auto& button = b.AddComponent<Button>();
    button.onClick.Subscribe(&ui, &BegrenzerGeneratorUi::OnUpdateClick);
    ui.UpdateButton = &button;
    return row;
}

}  // namespace game
