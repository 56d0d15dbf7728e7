/*
 * Builds the upgrades page: the buy amount switch, two gauges, and a list in which each tier's
 * header is followed by the panels of its generators. DevelopmentPageBody makes the switch and the
 * list, has BuildDevelopmentPage fill the list, and then walks the finished panels to hand them
 * the switch, so that order has to stay. The row builders share a pattern: a row of fixed height,
 * a root object carrying the component, and a Binder that creates the widgets and ties them to the
 * component's fields. BuildBegrenzerGeneratorPanel stands apart from the page and adds a single
 * row without buttons to any parent.
 */
#include "game/screens/DevelopmentPage.h"

#include <algorithm>
#include <string>

#include "core/Generator.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/KeyBindings.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/ScreenFrame.h"
#include "game/screens/UiBuild.h"
#include "ui/BegrenzerGeneratorUi.h"
#include "ui/BuyAmountUi.h"
#include "ui/GeneratorUi.h"
#include "ui/ScrollToTopOnReset.h"
#include "ui/SummeryUi.h"
#include "ui/Tier.h"

namespace game {

namespace {

using namespace engine;
using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;
using IdleEngine::Generators::GeneratorType;
using namespace ui;

constexpr float kRowGenerator = 280;
constexpr float kRowTier = 150;
constexpr float kRowSummery = 250;

// "{0}" in a translated template replaced by a value; a template without it gets the value
// appended, so a translation missing the marker still says the number.
std::string WithValue(std::string text, const std::string& value) {
    // Just the first marker is replaced; 3 is the length of "{0}".
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return text + " " + value;
    return text.replace(at, 3, value);
}

// How wide the rows of `list` are. A scroll view's content spans the view once laid out, so
// a row of a freshly made one is as wide as the view.
float ListWidth(const GameObject& list) {
    // The view's width counts only if this very list is its content. Any other child of a scroll
    // view is measured by itself.
    if (const GameObject* view = list.parent()) {
        if (auto* sv = view->GetComponent<ScrollView>(); sv && sv->content.Get() == list.rect()) return Inside(*view).w;
    }
    return Inside(list).w;
}

// A buy button over the whole of `buttons` in the given sprite: "Buy" over the price and the
// currency's coin.
Button& BuyButton(Binder<GeneratorUi>& bind, GameObject& buttons, const std::string& name, Ref<Button>& button,
                  const std::string& plateName, Ref<Image>& plate, const std::string& sprite, const std::string& priceName,
                  Ref<Text>& price, const std::string& coin, Ref<Text>& caption) {
    const Area all = Inside(buttons);
    Button& b = bind.Bind(button, buttons, name, all, {});
    GameObject& o = b.gameObject();
    // The plate is an image of its own, bound to the panel, so the panel can reach it apart from
    // the button. It catches the taps and is stretched to the whole area instead of keeping the
    // sprite's proportions.
    bind.Bind(plate, o, plateName, all, {.sprite = sprite, .catches = true, .keepAspect = false});
    Stack down(all.Inset(0, 14, 0, 0));
    // Also where the wait shows while the price is out of reach ("in 2 m 15 s").
    bind.Bind(caption, o, "BuyLabel", down.Next(40).Inset(12, 0, 12, 0), "gen_buy", {.size = 32, .color = colors::white, .bold = true, .fit = true});
    // Room for ten characters of price ("888.888 Qa") at the price's size.
    Row across(down.Skip(6).Next(64).Inset(16, 0, 8, 0), 2);
    // With the 300 wide area the generator panel passes in, the row is 276 wide after its insets;
    // the coin takes 46 and the gap 2, which leaves 228 for the price.
    Icon(o, "Coin", coin, across.Next(46).Inset(0, 10, 0, 8));
    bind.Bind(price, o, priceName, across.Rest(), "-", {.size = 36, .color = colors::white, .bold = true, .fit = true, .term = false});
    GeneratorUi& panel = bind.owner();
    // Both currencies' buttons are wired to the same three panel methods, and the panel holds the
    // subscriptions. Press and release are passed on besides the click, so the panel can follow a
    // button that is held down.
    panel.Hold(b.onClick.Subscribe(&panel, &GeneratorUi::OnUpdateClick));
    panel.Hold(b.onPress.Subscribe(&panel, &GeneratorUi::OnButtonHold));
    panel.Hold(b.onRelease.Subscribe(&panel, &GeneratorUi::OnButtonUp));
    return b;
}

// `entry` may be null for a generator without one. The panel then shows the generator's own name
// as its title and an empty subtitle.
void GeneratorPanel(Scene& scene, GameContext& context, GameObject& list, Generator& gen, const GeneratorEntry* entry, Wiring* wiring) {
    const float width = ListWidth(list);
    GameObject& row = ListRow(list, gen.name, kRowGenerator);
    const Area rowAt{0, 0, width, kRowGenerator};
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, rowAt.Inset(4, 10, 4, 0));
    Fill(shade, colors::shadow, 36, false);
    // The card stops 8 short of the row's end while the shadow runs to it, so a strip of shadow
    // shows below. The shadow node is created first to lie under the card.
    const Area card = rowAt.Inset(0, 0, 0, 8);
    GameObject& root = Node(row, "GeneratorUi");
    StretchOver(root, card);
    Fill(root, colors::card, 36);
    auto& ui = root.AddComponent<GeneratorUi>(context.gameData, gen);
    ui.locTitel = entry ? entry->locTitel : gen.name;
    ui.locSubtitle = entry ? entry->locSubtitle : std::string();
    ui.feedbacks = engine::FeedbackEffect{.name = "generatorBuy", .sound = "buy", .punch = 0.03f};
    Binder bind(ui, wiring);

    // The picture on the left; the texts to its right, over the buy button in the lower corner.
    Row across(card.Inset(24, 0, 24, 0), 20);
    const Area plateAt = across.Next(170).Centre({170, 170});
    const Area text = across.Rest();
    // The right 300 of the text area. The card is 280 - 8 = 272 high, so the insets of 100 and 22
    // leave the button 150.
    const Area buy = Row(text).Last(300).Inset(0, 100, 0, 22);
    Stack lines(text.Inset(0, 22, 0, 0), 2);
    const Area titleAt = lines.Next(56);
    // The lines under the title end 16 before the button. The title may use the full width because
    // it ends at 22 + 56 = 78, above the button's top at 100.
    Stack info(lines.Rest().Inset(0, 0, buy.w + 16, 0), 2);
    const Area subtitleAt = info.Next(44);
    const Area revenueAt = info.Next(42);
    Row slider(info.Skip(14).Next(46), 14);
    // The count is cut off the right end first, so the bar gets whatever width remains.
    const Area countAt = slider.Last(116);
    const Area barAt = slider.Rest().Inset(0, 8, 0, 8);

    GameObject& plate = Box(root, "IconPlate", plateAt);
    Fill(plate, colors::creamDeep, 85, false);
    bind.Bind(ui.image, plate, "image", Inside(plate).Inset(18), {.sprite = gen.sprite});

    bind.Bind(ui.titel, root, "titel", titleAt, ui.locTitel, {.size = 44, .align = TextAlign::Left, .bold = true, .fit = true});
    bind.Bind(ui.unterTitel, root, "unterTitel", subtitleAt, ui.locSubtitle, {.size = 32, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true});
    bind.Bind(ui.TotalRevenue, root, "TotalRevenue", revenueAt, "( + 0 )",
              {.size = 32, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    bind.Bind(ui.SliderUpdater, root, "SliderUpdater", barAt, colors::honey);
    bind.Bind(ui.SliderUpdaterText, root, "SliderUpdaterText", countAt, "0/0",
              {.size = 32, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});

    // The holder lets the panel show or hide the buy buttons as a whole. Both buttons fill it
    // completely, so they would cover each other if both were active.
    GameObject& buttons = bind.Bind(ui.buttonPanel, root, "buttonPanel", buy);
    BuyButton(bind, buttons, "UpdateButton", ui.UpdateButton, "UpdateButtonImage", ui.UpdateButtonImage, "dev_button_gold", "NextPrice",
              ui.NextPrice, "dev_coin", ui.BuyLabel);
    BuyButton(bind, buttons, "UpdateButtonD", ui.UpdateButtonD, "UpdateButtonImageD", ui.UpdateButtonImageD, "dev_button_diamond",
              "NextPriceD", ui.NextPriceD, "dev_diamond", ui.BuyLabelD);
    // The unused currency's button stays hidden from the start; the panel decides on its first frame.
    (gen.currency == Currency::Gold ? ui.UpdateButtonD : ui.UpdateButton)->gameObject().SetActive(false);

    // Takes exactly the place of the buy buttons and starts hidden, so the panel can swap one for
    // the other without moving anything.
    GameObject& maxPanel = bind.Bind(ui.maxTextPanel, root, "maxTextPanel", buy);
    Fill(maxPanel, colors::green, 40);
    Label(maxPanel, "MaxTxt", Inside(maxPanel), "gen_max", {.size = 60, .color = colors::white, .bold = true, .fit = true});
    maxPanel.SetActive(false);

    // Over everything and catching taps, so nothing of a locked panel can be pressed.
    GameObject& overlay = bind.Bind(ui.overlayGO, root, "overlayGO", card);
    Fill(overlay, colors::lockShade, 36);
    Row lock(card.Inset(60, 0, 40, 0), 30);
    Icon(overlay, "LockIcon", "dev_lock", lock.Next(100).Centre({100, 120}));
    const Area lockText = lock.Rest();
    // The number of points is written into the text once, while building. The text is already
    // translated by then, hence `.term = false`.
    Label(overlay, "LockTxt", lockText.Centre({lockText.w, 80}), WithValue(Translate(scene, "gen_locked"), std::to_string(gen.PointsForActivate)),
              {.size = 44, .color = colors::cream, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    overlay.SetActive(false);
}

// The tier's title is translated here and handed to the component, so the label below shows it as
// finished text rather than as a term.
void TierHeader(Scene& scene, GameContext& context, GameObject& list, const TierEntry& tier, Wiring* wiring) {
    const float width = ListWidth(list);
    GameObject& row = ListRow(list, tier.title, kRowTier);
    // The 16 left free at the top set a tier apart from the panels of the one before; the card
    // itself is 134 high.
    const Area card = Area{0, 0, width, kRowTier}.Inset(0, 16, 0, 0);
    GameObject& root = Node(row, "Tier");
    StretchOver(root, card);
    Fill(root, colors::amber, 40, false);
    auto& t = root.AddComponent<Tier>(context.gameData, tier.PointsMax, Translate(scene, tier.title));
    Binder bind(t, wiring);
    // The labels are children of the card's root, so the area is turned from the row's coordinates
    // into the card's own: its top moves from 16 to 0. The generator panel can skip this because
    // its card starts at the row's corner.
    const Area inside = card.In(card);
    Row across(inside.Inset(36, 0, 24, 0), 24);
    const Area pointsAt = across.Last(276).Inset(0, 14, 0, 14);
    const Area titleAt = across.Rest();
    bind.Bind(t.TierTitle, root, "TierTitle", titleAt.Centre({titleAt.w, 90}), t.title,
              {.size = 54, .color = colors::white, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    GameObject& points = bind.Bind(t.PointsGo, root, "PointsGo", pointsAt);
    Fill(points, colors::cream, 30, false);
    Stack down(Inside(points).Inset(0, 4, 0, 0));
    bind.Bind(t.EnginirigPoints, points, "EnginirigPoints", down.Next(56), "0/0", {.size = 46, .bold = true, .fit = true, .term = false});
    Label(points, "PointsCaption", down.Next(38).Inset(8, 0, 8, 0), "tier_points", {.size = 28, .color = colors::inkSoft, .fit = true});
}

// The outer box takes the given place and name, and the component sits on a child stretched over
// it. The area inside is therefore measured on the box but holds for the child as well.
void Gauge(Scene&, GameContext& context, GameObject& parent, const std::string& name, GeneratorType type, const std::string& caption,
           Color fill, const Area& at, Wiring* wiring) {
    GameObject& card = Box(parent, name, at);
    GameObject& root = Node(card, "SummeryUi");
    root.rect()->Stretch();
    Fill(root, colors::card, 36, false);
    auto& s = root.AddComponent<SummeryUi>(context.gameData, type);
    Binder bind(s, wiring);
    const Area inside = Inside(card).Inset(28, 16, 28, 0);
    Stack down(inside);
    Label(root, "Caption", down.Next(44), caption, {.size = 34, .color = colors::inkSoft, .align = TextAlign::Left, .bold = true, .fit = true});
    bind.Bind(s.SliderText, root, "SliderText", down.Next(60), "0", {.size = 54, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    bind.Bind(s.Slider, root, "Slider", down.Skip(10).Next(34), fill);
    // Each end of the scale gets half of the width, so a long minimum and a long maximum cannot
    // run into each other.
    Row scale(down.Skip(8).Next(40));
    const TextLook end{.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .fit = true, .term = false};
    bind.Bind(s.Min, root, "Min", scale.Next(inside.w / 2), "0", end);
    // The same look with only the alignment changed, so the maximum ends where the bar ends.
    TextLook right = end;
    right.align = TextAlign::Right;
    bind.Bind(s.Max, root, "Max", scale.Last(inside.w / 2), "0", right);
}

// The width comes from the caller, because a row just added to a list may not have its final size
// yet. A width of 1000 gives two gauges of 490 with 20 between them.
void Gauges(Scene& scene, GameContext& context, GameObject& panel, float width, Wiring* wiring) {
    const Area both = Area{0, 0, width, kRowSummery}.Inset(0, 10, 0, 10);
    Gauge(scene, context, panel, "HoneyGauge", GeneratorType::Honeypump, "summery_honey", colors::honey, Column(both, 2, 0, 20), wiring);
    Gauge(scene, context, panel, "BeeGauge", GeneratorType::BeestockMultiplier, "summery_bees", colors::green, Column(both, 2, 1, 20), wiring);
}

}  // namespace

// Accepts three kinds of `pageContent`: a scroll view, whose content becomes the list; an object
// with a vertical layout group, which is the list itself; or a plain area, which gets a new scroll
// list of its own.
void BuildDevelopmentPage(engine::Scene& scene, GameContext& context, engine::GameObject& pageContent, ui::Wiring* wiring) {
    using namespace ui;
    GameObject* list = nullptr;
    if (auto* sv = pageContent.GetComponent<ScrollView>(); sv && sv->content.Get()) {
        list = &sv->content.Get()->gameObject();
    } else if (pageContent.GetComponent<VerticalLayoutGroup>()) {
        list = &pageContent;
    }
    if (list) {
        // Inside a given list the gauges scroll with the panels, as its first row.
        Gauges(scene, context, ListRow(*list, "SummeryPanel", kRowSummery), ListWidth(*list), wiring);
    } else {
        // Here the gauges stay in place while the panels scroll. The list starts at 250 + 10 = 260
        // from the top to keep clear of them.
        Gauges(scene, context, ListRow(pageContent, "SummeryPanel", kRowSummery), Inside(pageContent).w, wiring);
        list = &ScrollList(pageContent, "GeneratorScroll", Inside(pageContent).Inset(0, kRowSummery + 10, 0, 0),
                               {.paddingTop = 10, .paddingBottom = 30, .catchesDrags = true});
    }

    // Rows are appended in the order of the content, so the order of tiers and of the names within
    // a tier is what the player sees.
    for (const TierEntry& tier : context.content.tiers) {
        TierHeader(scene, context, *list, tier, wiring);
        for (const std::string& name : tier.generators) {
            Generator* gen = context.FindGenerator(name);
            // A name without a generator costs only its own row; the rest of the tier is still
            // built.
            if (!gen) {
                Log::Warnf("development page: tier {} names generator {}, which the game does not have", tier.title, name);
                continue;
            }
            const GeneratorEntry* entry = context.FindGeneratorEntry(name);
            GeneratorPanel(scene, context, *list, *gen, entry, wiring);
        }
    }
}

// The ×1 / ×10 / Max switch across the top of the page, right-aligned beside its caption.
BuyAmountUi& BuyAmountSwitch(GameObject& panel, const Area& at) {
    GameObject& root = Box(panel, "BuyAmountUi", at);
    auto& picker = root.AddComponent<BuyAmountUi>();
    picker.chosenColor = colors::amber;
    picker.otherColor = colors::inkSoft;
    const Area inside = Inside(root);
    Row across(inside, 16);
    // The three arrays run in parallel: index i gives the label, the object's name and the amount
    // of the same button, so they must be reordered together.
    const char* labels[] = {"\u00d71", "\u00d710", "Max"};
    const char* names[] = {"BuyOne", "BuyTen", "BuyMax"};
    const BuyAmount amounts[] = {BuyAmount::One, BuyAmount::Ten, BuyAmount::Max};
    Area cells[3];
    // Cut from the right end, so the last button comes first and ends up outermost. Three cells of
    // 150 and their gaps of 16 take 498; the caption gets what is left.
    for (int i = 2; i >= 0; --i) cells[i] = across.Last(150);
    Label(root, "Caption", across.Rest(), "Buy amount", {.size = 36, .color = colors::inkSoft, .align = TextAlign::Right, .bold = true, .fit = true});
    for (int i = 0; i < 3; ++i) {
        GameObject& b = Box(root, names[i], cells[i]);
        BuyAmountUi* p = &picker;
        const BuyAmount amount = amounts[i];
        // The click handler runs long after the loop, so it captures the picker's address and a
        // copy of the amount, not the loop's variables.
        picker.buttons[i] = &MakeButton(b, {.plate = colors::inkSoft, .maxRadius = 30}, [p, amount] { p->Choose(amount); });
        // Read after MakeButton has set up the button, so the picker can recolour the plate
        // between its chosen and its other colour.
        picker.plates[i] = b.GetComponent<Image>();
        // Only "Max" is a word to translate; the two multipliers are shown as they stand.
        Label(b, "Label", Inside(b), labels[i], {.size = 40, .color = colors::white, .bold = true, .fit = true, .term = i == 2});
    }
    return picker;
}

// The margins of 24 at the sides and 30 at the bottom apply to the switch and the list alike,
// which keeps their edges in line.
void DevelopmentPageBody(ScreenBody& b) {
    Stack down(b.area.Inset(24, 0, 24, 30), 10);
    BuyAmountUi& picker = BuyAmountSwitch(b.panel, down.Next(100));
    GameObject& list = PageList(b, down.Rest());
    // Beside the page, not on it: the reset comes while the page is closed.
    if (auto* view = list.parent() ? list.parent()->GetComponent<ScrollView>() : nullptr) {
        Node(b.canvas, "UpgradesScrollReset").AddComponent<ScrollToTopOnReset>(*view);
    }
    BuildDevelopmentPage(b.scene, b.context, list, b.wiring);
    // Has to follow BuildDevelopmentPage, since the panels do not exist before it. They keep a
    // plain pointer, so the switch must live as long as they use it.
    for (GeneratorUi* ui : list.GetComponentsInChildren<GeneratorUi>(true)) ui->buyAmount = &picker;
    // The keys reach every screen, but the canvas assembly has no step of its own for them yet:
    // the first page built puts them on the canvas.
    BuildKeyBindings(b);
}

// Only the revenue is bound to the component; picture and title are fixed when the row is built.
// Returns the row, not the root that carries the component.
engine::GameObject& BuildBegrenzerGeneratorPanel(engine::Scene& scene, GameContext& context, engine::GameObject& parent,
                                                 IdleEngine::Generators::Generator& generator, const std::string& name) {
    using namespace ui;
    GameObject& row = ListRow(parent, name, 150);
    const Area card{0, 0, ListWidth(parent), 150};
    GameObject& root = Node(row, "BegrenzerGeneratorUi");
    root.rect()->Stretch();
    Fill(root, colors::card, 30, false);
    auto& ui = root.AddComponent<BegrenzerGeneratorUi>(context.gameData, generator);
    Binder bind(ui);
    const GeneratorEntry* entry = context.FindGeneratorEntry(generator.name);
    // Translated here, with the generator's raw name as the fallback when it has no entry; the
    // label therefore must not translate it again.
    const std::string title = entry ? Translate(scene, entry->locTitel) : generator.name;
    // The insets of 15 leave 150 - 30 = 120 in height, which makes the picture's cell square. The
    // texts have a fixed width of 600, so the row needs 20 + 120 + 20 + 600 + 20 = 780 to hold
    // them.
    Row across(card.Inset(20, 15, 20, 15), 20);
    Icon(root, "image", generator.sprite, across.Next(120));
    Stack lines(across.Next(600).Inset(0, 5, 0, 0), 4);
    Label(root, "titel", lines.Next(56), title, {.size = 42, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    bind.Bind(ui.TotalRevenue, root, "TotalRevenue", lines.Next(48), "Total: +0",
              {.size = 36, .color = colors::greenDeep, .align = TextAlign::Left, .bold = true, .fit = true, .term = false});
    return row;
}

}  // namespace game
