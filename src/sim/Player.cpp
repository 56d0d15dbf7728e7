#include "sim/Player.h"

#include <algorithm>
#include <cmath>

#include "production/CalculatorManager.h"
#include "core/GameData.h"
#include "core/Generator.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Driver.h"
#include "production/BeestockCalculator.h"
#include "production/ProductionPurchases.h"
#include "sim/ScriptWriter.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/HoneyPumpSlottUi.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProduceButtonUi.h"
#include "ui/ProductPanelUi.h"
#include "core/Purchases.h"
#include "ui/StepConfirmPopUp.h"

namespace sim {

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;

namespace {

int KindIndex(OfferKind kind) { return static_cast<int>(kind); }

// The reducer cards of the price-reducers page, by the driver name of their row.
struct ReducerCard {
    ReducerType type;
    const char* row;
};
constexpr ReducerCard kReducerCards[] = {
    {ReducerType::Research, "ReducerResearch"}, {ReducerType::HoneyPump, "ReducerHoneyPump"}, {ReducerType::BeeStock, "ReducerBeeStock"}};

// How long a player keeps a page open for the rows or offers it is bringing in.
constexpr double kPageWait = 1.5;
// The longest a page is kept open after it came for what it is bringing in.
constexpr double kMostHold = 5;
// Drags a finger makes to bring a row of a list into sight.
constexpr int kMostDrags = 3;

}  // namespace

const char* KindName(OfferKind kind) {
    switch (kind) {
        case OfferKind::Generator: return "generator";
        case OfferKind::Pump: return "pump";
        case OfferKind::Stock: return "stock";
        case OfferKind::Product: return "product";
        case OfferKind::Prestige: return "prestige";
        case OfferKind::TimeWarp: return "warp";
        case OfferKind::Reducer: return "reducer";
        case OfferKind::Silo: return "silo";
    }
    return "?";
}

std::string Offer::Key() const { return std::string(KindName(kind)) + " " + name; }

Player::Player(game::Game& game) : game_(game) {}

void Player::RunFrame(double dt) {
    if (script_) script_->Frame(dt);
    game_.RunFrame(dt);
}

void Player::GoAway(double seconds) {
    if (script_) script_->Away(seconds);
    game_.SetFocus(false);
    game_.AdvanceClock(seconds);
    game_.SetFocus(true);
}

// A finger presses the centre of the button, as the driver's `tap` does: it must be shown and
// interactable, and that point must reach it. A button scrolled out of its list, or under the
// bottom menu, is dragged into sight first; one under a popup or an animation is out of reach.
bool Player::Reach(engine::Button& button, engine::Vec2& at) {
    engine::GameObject& o = button.gameObject();
    engine::RectTransform* rect = o.rect();
    if (!rect || !o.activeInHierarchy() || !button.IsInteractable()) return false;
    engine::Scene& scene = game_.scene();
    const auto& pointer = scene.System<engine::PointerInput>();
    for (int drags = 0;; ++drags) {
        engine::UiLayout::Apply(scene);
        at = rect->CanvasRect().Center();
        const engine::UiHit hit = pointer.HitTest(scene, at);
        if (hit.button == &button) return true;
        // An upgrade animation covers the screen until a tap anywhere ends it.
        if (hit.button && hit.button->gameObject().parent() && hit.button->gameObject().parent()->name() == "POPUPS") {
            TapAt(*hit.button, at);
            return false;
        }
        engine::ScrollView* list = nullptr;
        for (engine::GameObject* p = o.parent(); p && !list; p = p->parent()) {
            if (auto* v = p->GetComponent<engine::ScrollView>(); v && v->enabled()) list = v;
        }
        if (!list || drags == kMostDrags || !Hidden(*list, at, hit.target) || !ScrollToward(*list, at)) return false;
    }
}

// Whether the point of a row lies out of sight in its list: outside the list's rectangle, or
// under something of another screen (the bottom menu), which a drag can take it from. Under a
// row of its own screen the screen is still coming in; a drag would not help.
bool Player::Hidden(engine::ScrollView& list, engine::Vec2 point, engine::GameObject* over) {
    engine::RectTransform* view = list.gameObject().rect();
    if (!view) return false;
    if (!view->CanvasRect().Contains(point) || !over) return true;
    auto screen = [](engine::GameObject* o) {
        while (o && o->parent() && o->parent()->parent()) o = o->parent();
        return o;
    };
    return screen(over) != screen(&list.gameObject());
}

// Drags the list so that `point` comes to its middle, as far as the list goes. The driver's drag
// moves in eight steps and the steps within the drag threshold of the press scroll nothing, so
// the length is chosen for what remains.
bool Player::ScrollToward(engine::ScrollView& list, engine::Vec2 point) {
    engine::RectTransform* view = list.gameObject().rect();
    if (!view) return false;
    const engine::Rect r = view->CanvasRect();
    const float want = std::clamp(list.scrollPosition + (point.y - r.Center().y), 0.f, list.MaxScroll()) - list.scrollPosition;
    if (std::abs(want) < 1) return false;
    // Past eight times the threshold every step counts and a drag of d scrolls d: of the longer
    // lengths only the two around the wanted one can be nearest.
    constexpr int kSteps = 8, kLongest = 4000;
    const int shortest = static_cast<int>(engine::PointerInput::kDragThreshold) * kSteps;
    const int around = std::clamp(static_cast<int>(std::floor(std::abs(want))), shortest + 1, kLongest);
    int length = 0;
    float best = INFINITY;
    auto consider = [&](int d) {
        const float step = static_cast<float>(d) / kSteps;
        int first = 1;
        while (first <= kSteps && step * static_cast<float>(first) <= engine::PointerInput::kDragThreshold) ++first;
        const float scrolled = step * static_cast<float>(kSteps + 1 - first);
        if (std::abs(scrolled - std::abs(want)) < best) best = std::abs(scrolled - std::abs(want)), length = d;
    };
    for (int d = 1; d <= shortest; ++d) consider(d);
    consider(around);
    consider(std::min(around + 1, kLongest));
    engine::Scene& scene = game_.scene();
    auto& pointer = scene.System<engine::PointerInput>();
    // The finger goes down on a row in sight, clear of its buttons where it can.
    engine::Vec2 from{};
    bool found = false, clear = false;
    engine::RectTransform* content = list.content.Get();
    for (size_t i = 0; content && i < content->gameObject().childCount(); ++i) {
        engine::GameObject& row = content->gameObject().child(i);
        engine::RectTransform* rowRect = row.rect();
        if (!row.activeInHierarchy() || !rowRect) continue;
        const engine::Rect box = rowRect->CanvasRect();
        for (float share : {0.1f, 0.5f, 0.9f}) {
            const engine::Vec2 at{std::round(box.x + box.w * share), std::round(box.Center().y)};
            if (!r.Contains(at)) continue;
            const engine::UiHit hit = pointer.HitTest(scene, at);
            if (hit.scroll != &list || (found && hit.button)) continue;
            from = at;
            found = true;
            clear = !hit.button;
            if (clear) break;
        }
        if (clear) break;
    }
    if (!found) return false;
    const engine::Vec2 to{from.x, from.y + static_cast<float>(want > 0 ? -length : length)};
    if (script_) script_->Drag(from, to);
    pointer.Cancel();
    pointer.Press(from);
    for (int i = 1; i <= kSteps; ++i) pointer.Move(from + (to - from) * (static_cast<float>(i) / kSteps));
    pointer.Release(to);
    return true;
}

bool Player::TapAt(engine::Button& button, engine::Vec2 at) {
    if (script_) script_->Tap(button.gameObject());
    engine::GameObject& o = button.gameObject();
    auto& pointer = game_.scene().System<engine::PointerInput>();
    pointer.Cancel();
    pointer.Press(at);
    return pointer.Release(at) == &o;
}

bool Player::Click(engine::Button& button) {
    engine::Vec2 at;
    return Reach(button, at) && TapAt(button, at);
}

bool Player::EndVideo() {
    if (!game_.ads().IsShowing()) return false;
    if (script_) script_->VideoCompleted();
    return game_.ads().EndShowing(engine::AdService::Outcome::Complete);
}

ProduceButtonUi* Player::ProduceButton() {
    if (!produce_.Get()) {
        const auto& buttons = game_.scene().Components<ProduceButtonUi>();
        if (!buttons.empty()) produce_ = buttons.front();
    }
    return produce_.Get();
}

bool Player::TapReady() {
    ProduceButtonUi* ui = ProduceButton();
    return ui && ui->buttonIsActive();
}

double Player::TapCooldown() const { return game_.context().gameData.ProduceBeesTimeFactor; }

bool Player::Tap() {
    if (!TapReady()) return false;
    ProduceButtonUi* ui = ProduceButton();
    if (engine::Button* b = ui->gameObject().GetComponent<engine::Button>()) {
        // Not while a page or popup covers it.
        if (!Click(*b)) return false;
    } else {
        if (script_) script_->Unrepeatable("a tap on a production button without a button");
        ui->ProduceEmployee();
    }
    ++taps_;
    return true;
}

engine::Button* Player::Find(const std::string& path) {
    engine::Ref<engine::Button>& ref = buttons_[path];
    engine::Button* b = ref.Get();
    if (!b || !b->gameObject().activeInHierarchy()) {
        engine::GameObject* o = game::ResolveName(game_.scene(), path);
        b = o ? o->GetComponent<engine::Button>() : nullptr;
        ref = b;
    }
    return b;
}

bool Player::Press(const std::string& path) {
    engine::Button* b = Find(path);
    return b && Click(*b);
}

double Player::SceneTime() const { return game_.scene().time().unscaledTime; }

bool Player::Showing(const std::string& closeButton) {
    const engine::Button* close = Find(closeButton);
    return close && close->gameObject().activeInHierarchy();
}

bool Player::OpenPage(const char* menuButton, const char* closeButton) {
    // The game closes pages by itself too (a new honey product does).
    if (openPage_ == closeButton && Showing(closeButton)) return true;
    holdUntil_ = -1;
    CloseScreens();
    // What is still open (its close button covered for now) is closed first, on a later try.
    if (!openPage_.empty() || !openPopUp_.empty()) return false;
    if (!Press(std::string("BottomMenu/") + menuButton)) return false;
    openPage_ = closeButton;
    openedAt_ = SceneTime();
    return true;
}

bool Player::OpenSubPage(const char* menuButton, const char* pageClose, const char* button, const char* closeButton) {
    if (openPage_ == closeButton && Showing(closeButton)) return true;
    if (!OpenPage(menuButton, pageClose)) return false;
    // The page it is reached from comes in first; its button opens the page over it.
    if (!Press(button)) {
        HoldScreens();
        return false;
    }
    openPage_ = closeButton;
    openedAt_ = SceneTime();
    return true;
}

// Never longer than a few seconds after the screen came: what has not come in by then is out of
// reach for now, and the player goes back to the farm.
void Player::HoldScreens() { holdUntil_ = std::min(SceneTime() + kPageWait, openedAt_ + kMostHold); }

void Player::CloseScreens() {
    if (SceneTime() < holdUntil_) return;
    // The popup on top first; what the game closed by itself needs no press. What is covered
    // (an animation over it) is closed on a later try.
    if (!openPopUp_.empty()) {
        if (Showing(openPopUp_) && !Press(openPopUp_)) return;
        openPopUp_.clear();
    }
    if (openPage_.empty()) return;
    if (Showing(openPage_) && !Press(openPage_)) return;
    openPage_.clear();
}

// The popups the game opens by itself close on their collect or OK button.
bool Player::DismissPopUps() {
    engine::Scene& scene = game_.scene();
    for (int guard = 0; guard < 4; ++guard) {
        engine::Button* b = nullptr;
        for (const char* name : {"CollectButton", "OkButton"}) {
            for (engine::GameObject* o : game::FindByPath(scene, name)) {
                if (!b && o->activeInHierarchy()) b = o->GetComponent<engine::Button>();
            }
        }
        if (!b) return false;
        // Still coming in, or going out: another look on the next frame.
        if (!Click(*b)) return true;
    }
    return true;
}

void Player::Count(OfferKind kind, bool button) {
    (button ? buttonPurchases_ : operationPurchases_)++;
    (button ? byButton_ : byOperation_)[KindIndex(kind)] = true;
}

std::string Player::HowBought(OfferKind kind) const {
    const int i = KindIndex(kind);
    if (byButton_[i] && byOperation_[i]) return "button and operation";
    if (byButton_[i]) return "button";
    if (byOperation_[i]) return "operation";
    return "";
}

std::vector<Offer> Player::Offers() {
    game::GameContext& c = game_.context();
    const GameData& g = c.gameData;
    std::vector<Offer> offers;
    for (size_t i = 0; i < c.generators.size(); ++i) {
        const Generator& gen = *c.generators[i];
        if (gen.currency != Currency::Gold || gen.Owned >= gen.OwnedMax || g.EngeenirigPoints < gen.PointsForActivate) continue;
        offers.push_back({OfferKind::Generator, gen.name, static_cast<int>(i), 0, gen.NextBuildCostForOne, gen.CanBuild(g)});
    }
    // Pumps: for each slot the next better pump (ids rise with quality).
    for (const HoneyPumpSlott& s : c.honeypumpData.SlottListe) {
        const HoneyPump* next = nullptr;
        for (const HoneyPump& p : c.honeypumpData.HoneyPumps) {
            if (p.id > s.honeyPumpId && (!next || p.id < next->id)) next = &p;
        }
        if (!next) continue;
        const double price = rules::PumpPriceAfterReducers(g, next->price);
        offers.push_back({OfferKind::Pump, next->pumpName, next->id, s.id, price, g.Money >= price});
    }
    const BeestockData& b = c.beestockData;
    const int levels[4] = {b.idInBeestock1, b.idInBeestock2, b.idInBeestock3, b.idInBeestock4};
    for (int slot = 1; slot <= 4; ++slot) {
        const int next = levels[slot - 1] + 1;
        if (next <= 0 || next >= static_cast<int>(b.beeStocks.size())) continue;
        const BeeStock& s = b.beeStocks[static_cast<size_t>(next)];
        const double price = rules::StockPriceAfterReducers(g, s.price);
        offers.push_back({OfferKind::Stock, s.stockName, next, slot, price, g.Money >= price});
    }
    for (const HoneyProduct& p : c.productData.honeyProductList) {
        if (p.id != c.productData.ProductIdInSlott + 1) continue;
        offers.push_back({OfferKind::Product, p.productName, p.id, 0, p.upgradePrice, g.ProducedMoneyPerProduct >= p.upgradePrice});
    }
    for (const PrestigeLevel& l : c.prestigeData.prestigeLevelList) {
        if (l.id != c.prestigeData.prestigeIdInSlott + 1) continue;
        offers.push_back({OfferKind::Prestige, l.levelName, l.id, 0, l.preisToUpgrade, g.ProducedMoneyPerProduct >= l.preisToUpgrade});
    }
    return offers;
}

std::vector<Offer> Player::DiamondOffers() {
    game::GameContext& c = game_.context();
    GameData& g = c.gameData;
    std::vector<Offer> offers;
    for (size_t i = 0; i < c.generators.size(); ++i) {
        const Generator& gen = *c.generators[i];
        if (gen.currency != Currency::Diamond || gen.Owned >= gen.OwnedMax || g.EngeenirigPoints < gen.PointsForActivate) continue;
        Offer o{OfferKind::Generator, gen.name, static_cast<int>(i), 0, gen.NextBuildCostForOne, gen.CanBuild(g)};
        o.diamonds = true;
        offers.push_back(o);
    }
    for (const auto& w : c.content.boosters.timeWarps) {
        Offer o{OfferKind::TimeWarp, fmt::format("TimeWarp{}h", w.hours), w.hours, 0, w.price, g.Diamonds >= w.price};
        o.diamonds = true;
        offers.push_back(o);
    }
    for (const ReducerCard& r : kReducerCards) {
        const std::optional<double> price = rules::ReducerPrice(r.type);
        const bool* owned = rules::ReducerFlag(g, r.type);
        if (!price || !owned || *owned) continue;
        Offer o{OfferKind::Reducer, r.row, static_cast<int>(r.type), 0, *price, g.Diamonds >= *price};
        o.diamonds = true;
        offers.push_back(o);
    }
    if (const std::optional<double> price = c.content.silos.NextPrice(g)) {
        Offer o{OfferKind::Silo, fmt::format("Silo{}", g.Silos + 1), g.Silos + 1, 0, *price, g.Diamonds >= *price};
        o.diamonds = true;
        offers.push_back(o);
    }
    return offers;
}

bool Player::Buy(const Offer& offer) {
    Offer bought = offer;
    if (offer.kind == OfferKind::Product || offer.kind == OfferKind::Prestige) {
        bought.addedSomething = bought.addsIncome = true;
    } else if (offer.kind == OfferKind::Generator || offer.kind == OfferKind::Stock) {
        const double bees = game_.context().gameData.producedBees;
        const Outlook a = Trial(nullptr, bees), b = Trial(&offer, bees);
        bought.addsIncome = b.moneyPerTick > a.moneyPerTick || b.beesPerTick > a.beesPerTick || b.beeCap > a.beeCap ||
                            b.beesPerTap > a.beesPerTap || b.tapCooldown < a.tapCooldown;
        bought.addedSomething = bought.addsIncome;
    }
    bool done = false;
    switch (offer.kind) {
        case OfferKind::Generator: done = BuyGenerator(offer); break;
        case OfferKind::Pump: done = BuyPump(offer); break;
        case OfferKind::Stock: done = BuyStock(offer); break;
        case OfferKind::Product: done = BuyProduct(offer); break;
        case OfferKind::Prestige: done = BuyPrestige(offer); break;
        case OfferKind::TimeWarp: done = BuyTimeWarp(offer); break;
        case OfferKind::Reducer: done = BuyReducer(offer); break;
        case OfferKind::Silo: done = BuySilo(offer); break;
    }
    if (done) {
        bought_.push_back(bought);
        if (!offer.diamonds && offer.kind != OfferKind::Product && offer.kind != OfferKind::Prestige) spent_[KindIndex(offer.kind)] += offer.price;
    }
    return done;
}

std::vector<Offer> Player::TakeBought() {
    std::vector<Offer> out;
    out.swap(bought_);
    return out;
}

bool Player::BuyGenerator(const Offer& offer) {
    Generator& gen = *game_.context().generators[static_cast<size_t>(offer.id)];
    const int owned = gen.Owned;
    // The upgrades page, opened from the bottom menu: its rows refresh as it opens.
    if (!OpenPage("EntwicklungButton", "EntwicklungsPanel/CloseButton")) return false;
    // Diamond upgrades have the diamond button.
    const char* button = gen.currency == Currency::Diamond ? "UpdateButtonD" : "UpdateButton";
    if (!Press(gen.name + "/GeneratorUi/buttonPanel/" + button)) {
        // The page is still coming in, or something passes over the row: another look soon.
        HoldScreens();
        return false;
    }
    if (gen.Owned <= owned) return false;
    Count(OfferKind::Generator, true);
    return true;
}

// The pump and stock offers are rows of a popup that a slot's button opens over its page. The
// popup takes a moment to come in: the player keeps the screens open and taps the offer on a
// later look.
bool Player::BuyPump(const Offer& offer) {
    engine::Scene& scene = game_.scene();
    GameData& g = game_.context().gameData;
    const double money = g.Money;
    constexpr const char* kPopUp = "Buy_HoneyPump_PopUp/Panel/CloseButton";
    if (Showing(kPopUp)) {
        for (HoneyPumpPanelUi* row : scene.Components<HoneyPumpPanelUi>()) {
            if (row->honeyPump.id != offer.id || row->_slott.id != offer.slot || !row->gameObject().activeInHierarchy()) continue;
            engine::GameObject* cover = row->BgOverlay.Get();
            // Short of money: the player sees the cover.
            if (cover && cover->activeInHierarchy()) break;
            if (!row->button || !Click(*row->button)) {
                HoldScreens();
                return false;
            }
            if (g.Money >= money) break;
            Count(OfferKind::Pump, true);
            return true;
        }
        // Another slot's offers, or out of reach: the popup closes and the slot is chosen again.
        if (!Press(kPopUp)) return false;
    }
    if (!OpenPage("HoneyPumpButton", "HoneyPumoPage/CloseButton")) return false;
    for (HoneyPumpSlottUi* row : scene.Components<HoneyPumpSlottUi>()) {
        if (row->honeyPumpSlott.id != offer.slot || !row->button) continue;
        if (Click(*row->button)) {
            openPopUp_ = kPopUp;
            openedAt_ = SceneTime();
        }
        break;
    }
    HoldScreens();
    return false;
}

bool Player::BuyStock(const Offer& offer) {
    game::GameContext& c = game_.context();
    GameData& g = c.gameData;
    if (g.Money < offer.price) return false;
    const double money = g.Money;
    // The stock page's rows, where this build has them: the slot's button opens the offers.
    if (Find("BottomMenu/BeeHouseButton")) {
        engine::Scene& scene = game_.scene();
        constexpr const char* kPopUp = "Buy_BeeStock_PopUp/Panel/CloseButton";
        if (Showing(kPopUp)) {
            for (BeeStockPanelUi* row : scene.Components<BeeStockPanelUi>()) {
                if (row->BeestockId() != offer.id || row->SlotNr() != offer.slot || !row->gameObject().activeInHierarchy()) continue;
                engine::Button* b = Find(row->gameObject().name() + "/button");
                if (!b || !Click(*b)) {
                    HoldScreens();
                    return false;
                }
                if (g.Money >= money) break;
                Count(OfferKind::Stock, true);
                return true;
            }
            if (!Press(kPopUp)) return false;
        }
        if (!OpenPage("BeeHouseButton", "BeeHousePage/CloseButton")) return false;
        // The page shows its slots once it has come in: the player waits for them.
        if (Press("Slot" + std::to_string(offer.slot) + "/btnUpdate")) {
            openPopUp_ = kPopUp;
            openedAt_ = SceneTime();
        }
        HoldScreens();
        return false;
    }
    // Else what the offer's button calls.
    if (script_) script_->Unrepeatable("stock " + offer.name + " bought through its operation");
    if (!rules::BuyStock(g, c.beestockData, offer.id, offer.slot)) return false;
    Count(OfferKind::Stock, false);
    return true;
}

bool Player::BuyProduct(const Offer& offer) {
    game::GameContext& c = game_.context();
    if (c.gameData.ProducedMoneyPerProduct < offer.price) return false;
    if (Find("BottomMenu/ProductButton")) {
        if (!TakeStep(offer, "ProductButton", "ProductPage/CloseButton", "Product" + std::to_string(offer.id) + "/button")) return false;
        if (c.productData.ProductIdInSlott != offer.id) return false;
        Count(OfferKind::Product, true);
        return true;
    }
    for (const HoneyProduct& p : c.productData.honeyProductList) {
        if (p.id != offer.id) continue;
        if (script_) script_->Unrepeatable("product " + offer.name + " bought through its operation");
        if (!rules::ChangeProduct(c.runRecords, p)) return false;
        Count(OfferKind::Product, false);
        return true;
    }
    return false;
}

bool Player::BuyPrestige(const Offer& offer) {
    game::GameContext& c = game_.context();
    if (c.gameData.ProducedMoneyPerProduct < offer.price) return false;
    if (Find("BottomMenu/PrestigeButton")) {
        if (!TakeStep(offer, "PrestigeButton", "Prestige_Page/CloseButton", "Prestige" + std::to_string(offer.id) + "/button")) return false;
        if (c.prestigeData.prestigeIdInSlott != offer.id) return false;
        Count(OfferKind::Prestige, true);
        return true;
    }
    for (const PrestigeLevel& l : c.prestigeData.prestigeLevelList) {
        if (l.id != offer.id) continue;
        if (script_) script_->Unrepeatable("prestige " + offer.name + " bought through its operation");
        if (!rules::UpgradePrestige(c.runRecords, l)) return false;
        Count(OfferKind::Prestige, false);
        return true;
    }
    return false;
}

namespace {
const std::string kAskClose = std::string(StepConfirmPopUp::kName) + "/Panel/CloseButton";
const std::string kAskYes = std::string(StepConfirmPopUp::kName) + "/Panel/YesButton";
}  // namespace

Player::Answer Player::SayYes(const Offer& offer) {
    const auto& asks = game_.scene().Components<StepConfirmPopUp>();
    if (asks.empty() || !asks.front()->asking()) return Answer::NoQuestion;
    const StepConfirmPopUp& ask = *asks.front();
    const auto step = offer.kind == OfferKind::Product ? StepConfirmPopUp::Step::Product : StepConfirmPopUp::Step::Prestige;
    if (ask.step() != step || ask.stepId() != offer.id) {
        Press(kAskClose);
        return Answer::Wait;
    }
    // Still springing in: another look soon.
    if (!Press(kAskYes)) {
        HoldScreens();
        return Answer::Wait;
    }
    if (openPopUp_ == kAskClose) openPopUp_.clear();
    return Answer::Yes;
}

bool Player::TakeStep(const Offer& offer, const char* menuButton, const char* closeButton, const std::string& row) {
    Answer answer = SayYes(offer);
    if (answer == Answer::NoQuestion) {
        if (!OpenPage(menuButton, closeButton)) return false;
        if (!Press(row)) {
            // The rows come in after the page: another look soon.
            HoldScreens();
            return false;
        }
        // The step starts the run over, so the game asks first: the player reads the question
        // and answers it on a later look. A build without the question has taken the step.
        if (Showing(kAskClose)) {
            openPopUp_ = kAskClose;
            openedAt_ = SceneTime();
            HoldScreens();
            return false;
        }
    }
    if (answer == Answer::Wait) return false;
    holdUntil_ = -1;
    CloseScreens();
    return true;
}

// A card of a diamond page, its buy button named after the offer, on the page `open` brings up.
template <typename Open>
bool Player::BuyCard(const Offer& offer, Open open) {
    GameData& g = game_.context().gameData;
    if (g.Diamonds < offer.price) return false;
    const double diamonds = g.Diamonds;
    if (!open()) return false;
    if (!Press(offer.name + "/BuyButton")) {
        HoldScreens();
        return false;
    }
    if (g.Diamonds >= diamonds) return false;
    Count(offer.kind, true);
    return true;
}

// The time warps are cards of the boosters page; the hours come at once, with the offline
// report over the farm (the strategy closes it).
bool Player::BuyTimeWarp(const Offer& offer) {
    return BuyCard(offer, [this] { return OpenPage("BoosterButton", "BoosterPanel/CloseButton"); });
}

bool Player::BuyReducer(const Offer& offer) {
    return BuyCard(offer, [this] {
        return OpenSubPage("BoosterButton", "BoosterPanel/CloseButton", "ReducerShopButton", "ReducerShopPage/CloseButton");
    });
}

// The silo page opens from the farm's silo, as a finger on it does.
bool Player::BuySilo(const Offer& offer) {
    GameData& g = game_.context().gameData;
    if (g.Diamonds < offer.price) return false;
    const int silos = g.Silos;
    constexpr const char* kPage = "SilosPage/CloseButton";
    if (openPage_ == kPage && Showing(kPage)) {
        if (!Press("SilosPage/BuyButton")) {
            HoldScreens();
            return false;
        }
        if (g.Silos <= silos) return false;
        Count(OfferKind::Silo, true);
        return true;
    }
    holdUntil_ = -1;
    CloseScreens();
    if (!openPage_.empty() || !openPopUp_.empty()) return false;
    if (!TapThing("HoneySilo")) return false;
    openPage_ = kPage;
    openedAt_ = SceneTime();
    HoldScreens();
    return false;
}

bool Player::TapThing(const std::string& name) {
    engine::GameObject* o = game::ResolveName(game_.scene(), name);
    engine::Camera* camera = engine::Camera::main();
    if (!o || !o->activeInHierarchy() || !camera) return false;
    const engine::Vec2 at = camera->WorldToScreen(engine::WorldPosition(*o));
    if (script_) script_->Tap(*o);
    auto& pointer = game_.scene().System<engine::PointerInput>();
    pointer.Cancel();
    pointer.Press(at);
    return pointer.Release(at) == o;
}

Outlook Player::Now() {
    const GameData& g = game_.context().gameData;
    return {g.MoneyRatePerTick, g.produceBeesPerTick, g.ProduceBeesPerClick, g.ProduceBeesTimeFactor, g.MaxProduceBees};
}

void Player::Refresh() {
    engine::Scene& scene = game_.scene();
    if (!rates_.Get() && !scene.Components<CalculatorManager>().empty()) rates_ = scene.Components<CalculatorManager>().front();
    if (!stocks_.Get() && !scene.Components<BeestockCalculator>().empty()) stocks_ = scene.Components<BeestockCalculator>().front();
    if (CalculatorManager* m = rates_.Get()) m->Calculate();
    if (BeestockCalculator* b = stocks_.Get()) b->Calculate();
}

Outlook Player::Trial(const Offer* offer, double bees) {
    game::GameContext& c = game_.context();
    if (offer && offer->kind != OfferKind::Generator && offer->kind != OfferKind::Stock) offer = nullptr;
    // Everything the calculators write, kept to be put back.
    // Trials come by the thousand a simulated hour: the buffers are kept, the stock catalogue
    // (which no calculator writes) is not copied.
    const GameData data = c.gameData;
    std::vector<HoneyPumpSlott>& slots = trialSlots_;
    slots.assign(c.honeypumpData.SlottListe.begin(), c.honeypumpData.SlottListe.end());
    const double stockMultiplier = c.beestockData.TotalMultiplier;
    const BeestockData& stock = c.beestockData;
    const int before[4] = {stock.idInBeestock1, stock.idInBeestock2, stock.idInBeestock3, stock.idInBeestock4};
    std::vector<std::pair<int, double>>& gens = trialGenerators_;
    gens.clear();
    for (const auto& gen : c.generators) gens.emplace_back(gen->Owned, gen->TotalRevenue);

    c.gameData.producedBees = bees;
    if (offer && offer->kind == OfferKind::Generator) c.generators[static_cast<size_t>(offer->id)]->Owned += 1;
    if (offer && offer->kind == OfferKind::Stock) c.beestockData.UpdateBeeStock(offer->id, offer->slot);
    Refresh();
    const Outlook out = Now();

    for (size_t i = 0; i < gens.size(); ++i) {
        c.generators[i]->Owned = gens[i].first;
        c.generators[i]->TotalRevenue = gens[i].second;
    }
    for (int slot = 1; slot <= 4; ++slot) c.beestockData.UpdateBeeStock(before[slot - 1], slot);
    c.beestockData.TotalMultiplier = stockMultiplier;
    c.honeypumpData.SlottListe.assign(slots.begin(), slots.end());
    c.gameData = data;
    return out;
}

}  // namespace sim
