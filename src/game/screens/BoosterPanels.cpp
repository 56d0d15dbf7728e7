#include "game/screens/BoosterPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/Ui.h"
#include "game/screens/UiBuild.h"
#include "ui/ReducerPanelUi.h"
#include "ui/SpeeCarBoosterPanelUi.h"
#include "ui/TimeWarpPanelUi.h"

namespace game {

namespace {

using namespace engine;
using namespace ui;

constexpr float kCardHeight = 250;
constexpr float kGap = 10;  // under the card, for its shadow
constexpr float kTitleSize = 40;

const FeedbackEffect kBuyEffect{.name = "boosterBuy", .sound = "buy", .punch = 0.03f};

// A translated template with "{0}" replaced by `value`; a translation without the marker gets
// the value appended, so it still says the number.
std::string WithValue(Scene& scene, const std::string& term, const std::string& value) {
    std::string text = Translate(scene, term);
    const size_t at = text.find("{0}");
    if (at == std::string::npos) return text + " " + value;
    return text.replace(at, 3, value);
}

// The title's size, erring small: the label's own fitting counts an average letter, and the
// bold face runs wider in long German titles, which would run into the button.
float TitleSize(const std::string& text, float width) {
    const size_t glyphs = Glyphs(text);
    if (glyphs == 0) return kTitleSize;
    return std::clamp(width / (static_cast<float>(glyphs) * 0.76f), 26.f, kTitleSize);
}

struct Card {
    GameObject& root;  // the row: where the panel's component and its parts go
    Area plate;        // the picture's plate
    Area button;       // the buy button, or the owned marker
};

// A row of the list: a shadowed card with the plate on the left, the title and the line under
// it in the middle, and room for the button on the right.
Card BoosterCard(GameObject& list, const std::string& name, const std::string& title, const std::string& line) {
    const Area rowAt{0, 0, Inside(list).w, kCardHeight + kGap};
    GameObject& row = ListRow(list, name, rowAt.h);
    const Area cardAt = rowAt.Inset(0, 0, 0, kGap);
    GameObject& shade = Node(row, "Shadow");
    StretchOver(shade, cardAt.Inset(4, 10, 4, -8));
    Fill(shade, colors::shadow, 36, false);
    GameObject& card = Node(row, "Card");
    StretchOver(card, cardAt);
    Fill(card, colors::card, 36);  // catches, so a drag over a card scrolls the list

    // What the card shows sits on the row, drawn after the card: "TimeWarp2h/BuyButton".
    Row across(cardAt.Inset(24, 0, 24, 0), 20);
    const Area plateAt = across.Next(150).Centre({150, 150});
    const Area buttonAt = across.Last(250).Centre({250, 150});
    Stack lines(across.Rest().Inset(0, 42, 0, 0), 6);
    Fill(Box(row, "IconPlate", plateAt), colors::creamDeep, 75, false);
    const Area titleAt = lines.Next(56);
    Label(row, "TitleTxt", titleAt, title, {.size = TitleSize(title, titleAt.w), .align = TextAlign::Left, .bold = true, .term = false});
    Label(row, "SubtitleTxt", lines.Next(96), line, {.size = 30, .color = colors::inkSoft, .align = TextAlign::Left, .wrap = true, .term = false});
    return {row, plateAt, buttonAt};
}

// The blue diamond button: "Buy" over a diamond and the price, dimmed while it cannot be pressed.
template <class C>
void DiamondButton(Binder<C>& bind, GameObject& card, const Area& at) {
    C* panel = &bind.owner();
    Button& b = bind.Bind(panel->BuyButton, card, "BuyButton", at,
                          {.plate = colors::white, .sprite = "dev_button_diamond", .maxRadius = 0, .dimWhenLocked = true},
                          [panel] { panel->BuyButton_Clicked(); });
    GameObject& o = b.gameObject();
    Stack down(Inside(o).Inset(0, 14, 0, 0));
    Label(o, "BuyLabel", down.Next(40).Inset(12, 0, 12, 0), "gen_buy", {.size = 32, .color = colors::white, .bold = true, .fit = true});
    // Room for ten characters of price at the price's size.
    Row across(down.Skip(6).Next(64).Inset(16, 0, 8, 0), 2);
    Icon(o, "Diamond", "dev_diamond", across.Next(46).Inset(0, 10, 0, 8));
    bind.Bind(panel->lbl_Preis, o, "lbl_Preis", across.Rest(), "-", {.size = 36, .color = colors::white, .bold = true, .term = false});
}

// A card of a booster sold for diamonds: its component `C` made with `args`, its picture and
// its buy button.
template <class C, class... Args>
C& DiamondBoosterCard(const ScreenBody& b, GameObject& list, const std::string& name, const std::string& title, const std::string& line,
                      const char* sprite, double price, Args&... args) {
    Card card = BoosterCard(list, name, title, line);
    auto& c = card.root.AddComponent<C>(args...);
    c.Price = price;
    c.feadback = kBuyEffect;
    Icon(card.root, "Icon", sprite, card.plate.Inset(16));
    auto bind = b.Binder(c);
    DiamondButton(bind, card.root, card.button);
    return c;
}

struct ReducerLook {
    ReducerType type;
    const char* name;
    const char* sprite;
    const char* title;
    const char* line;
};

const ReducerLook kReducers[] = {
    {ReducerType::Research, "ReducerResearch", "ui_upgrades", "Cheaper upgrades", "Every upgrade at half price, for good"},
    {ReducerType::HoneyPump, "ReducerHoneyPump", "ui_pump", "Cheaper pumps", "Every honey pump at half price, for good"},
    {ReducerType::BeeStock, "ReducerBeeStock", "ui_hive", "Cheaper bee stocks", "Every bee stock at half price, for good"},
};

}  // namespace

void BuildTimeWarpAndConvoyPanels(const ScreenBody& b, GameObject& list) {
    const BoosterSettings& boosters = b.context.content.boosters;
    for (const TimeWarpOffer& offer : boosters.timeWarps) {
        const std::string hours = std::to_string(offer.hours);
        DiamondBoosterCard<TimeWarpPanelUi>(b, list, fmt::format("TimeWarp{}h", offer.hours), WithValue(b.scene, "{0}-hour time warp", hours),
                                            WithValue(b.scene, "{0} h of earnings at once, with no silo limit", hours), "booster_time_warp",
                                            offer.price, b.context.gameData)
            .WarpHours = offer.hours;
    }
    for (const SpeedCarOffer& offer : boosters.speedCars) {
        DiamondBoosterCard<SpeeCarBoosterPanelUi>(b, list, fmt::format("SpeedCars{}", offer.cars),
                                                  WithValue(b.scene, "{0} speed cars", std::to_string(offer.cars)),
                                                  Translate(b.scene, "A convoy drives by: every tap on a car pays"), "booster_convoy", offer.price,
                                                  b.context.gameData, b.gui)
            .amountCars = offer.cars;
    }
}

void BuildReducerPanels(const ScreenBody& b, GameObject& list) {
    for (const ReducerLook& r : kReducers) {
        Card card = BoosterCard(list, r.name, Translate(b.scene, r.title), Translate(b.scene, r.line));
        auto& c = card.root.AddComponent<ReducerPanelUi>(b.context.gameData, r.type);
        c.feadback = kBuyEffect;
        Icon(card.root, "Icon", r.sprite, card.plate.Inset(24));
        // The tag says what the picture's thing gets: a lower price.
        const Area tag{card.plate.right() - 66, card.plate.bottom() - 66, 64, 64};
        Icon(card.root, "PriceTag", "booster_price_tag", tag);
        auto bind = b.Binder(c);
        DiamondButton(bind, card.root, card.button);
        GameObject& owned = bind.Bind(c.lbl_Gekauft, card.root, "lbl_Gekauft", card.button.Inset(0, 20, 0, 20), "Owned",
                                      {.size = 44, .color = colors::white, .bold = true, .fit = true, .plate = colors::green, .plateRadius = 40})
                                .gameObject();
        owned.SetActive(false);
    }
}

}  // namespace game
