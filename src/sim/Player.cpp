#include "sim/Player.h"

#include <algorithm>

#include "core/CalculatorManager.h"
#include "core/GameData.h"
#include "core/Generator.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/Driver.h"
#include "production/BeestockCalculator.h"
#include "sim/ScriptWriter.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/HoneyPumpSlottUi.h"
#include "ui/PrestigePanelUi.h"
#include "ui/ProduceButtonUi.h"
#include "ui/ProductPanelUi.h"

namespace sim {

using IdleEngine::Generators::Currency;
using IdleEngine::Generators::Generator;

namespace {

// A player only presses what is shown and lit.
bool Pressable(const engine::Button* b) { return b && b->gameObject().activeInHierarchy() && b->interactable; }

// The pump offers' and stock offers' price: the catalogue price, halved by the item's own
// reducer (quartered with all three) and scaled by the global reducer. The stock offer rows are
// not on every screen yet, so the shop list reads both prices here; the pump rows' own price
// is what a pump purchase pays.
double OfferPrice(double price, bool own, bool other1, bool other2, double global) {
    if (own) price *= other1 && other2 ? 0.25 : 0.5;
    return price * global;
}

int KindIndex(OfferKind kind) { return static_cast<int>(kind); }

// How long a player waits for a page to show its rows before giving up on it.
constexpr double kPageWait = 1.5;

}  // namespace

const char* KindName(OfferKind kind) {
    switch (kind) {
        case OfferKind::Generator: return "generator";
        case OfferKind::Pump: return "pump";
        case OfferKind::Stock: return "stock";
        case OfferKind::Product: return "product";
        case OfferKind::Prestige: return "prestige";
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

void Player::Click(engine::Button& button) {
    if (script_) script_->Tap(button.gameObject());
    button.onClick.Raise();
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
        Click(*b);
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

void Player::Press(const std::string& path) {
    if (engine::Button* b = Find(path)) Click(*b);
}

bool Player::PressIfReady(const std::string& path) {
    engine::Button* b = Find(path);
    if (!Pressable(b)) return false;
    Click(*b);
    return true;
}

double Player::SceneTime() const { return game_.scene().time().unscaledTime; }

void Player::OpenPage(const char* menuButton, const char* closeButton) {
    // The game closes pages by itself too (a new honey product does).
    if (openPage_ == closeButton) {
        const engine::Button* close = Find(closeButton);
        if (close && close->gameObject().activeInHierarchy()) return;
    }
    holdUntil_ = -1;
    CloseScreens();
    Press(std::string("BottomMenu/") + menuButton);
    openPage_ = closeButton;
    openedAt_ = SceneTime();
}

void Player::CloseScreens() {
    if (SceneTime() < holdUntil_) return;
    if (openPage_.empty()) return;
    Press(openPage_);
    openPage_.clear();
}

void Player::DismissPopUps() {
    engine::Scene& scene = game_.scene();
    for (int guard = 0; guard < 4; ++guard) {
        engine::GameObject* o = scene.Find("CollectButton");
        engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!b) return;
        Click(*b);
    }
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
        const double price = OfferPrice(next->price, g.reducePresForHoneypump, g.reducePreisForBeeStock, g.reducePreisForResearch,
                                        g.globalPriceReducer);
        offers.push_back({OfferKind::Pump, next->pumpName, next->id, s.id, price, g.Money >= price});
    }
    const BeestockData& b = c.beestockData;
    const int levels[4] = {b.idInBeestock1, b.idInBeestock2, b.idInBeestock3, b.idInBeestock4};
    for (int slot = 1; slot <= 4; ++slot) {
        const int next = levels[slot - 1] + 1;
        if (next <= 0 || next >= static_cast<int>(b.beeStocks.size())) continue;
        const BeeStock& s = b.beeStocks[static_cast<size_t>(next)];
        const double price = OfferPrice(s.price, g.reducePreisForBeeStock, g.reducePreisForResearch, g.reducePresForHoneypump,
                                        g.globalPriceReducer);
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

bool Player::Buy(const Offer& offer) {
    Offer bought = offer;
    if (offer.kind == OfferKind::Product || offer.kind == OfferKind::Prestige) {
        bought.addedSomething = true;
    } else if (offer.kind != OfferKind::Pump) {
        const double bees = game_.context().gameData.producedBees;
        const Outlook a = Trial(nullptr, bees), b = Trial(&offer, bees);
        bought.addedSomething = b.moneyPerTick > a.moneyPerTick || b.beesPerTick > a.beesPerTick || b.beeCap > a.beeCap ||
                                b.beesPerTap > a.beesPerTap || b.tapCooldown < a.tapCooldown;
    }
    bool done = false;
    switch (offer.kind) {
        case OfferKind::Generator: done = BuyGenerator(offer); break;
        case OfferKind::Pump: done = BuyPump(offer); break;
        case OfferKind::Stock: done = BuyStock(offer); break;
        case OfferKind::Product: done = BuyProduct(offer); break;
        case OfferKind::Prestige: done = BuyPrestige(offer); break;
    }
    if (done) bought_.push_back(bought);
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
    OpenPage("EntwicklungButton", "EntwicklungsPanel/CloseButton");
    if (!PressIfReady(gen.name + "/GeneratorUi/buttonPanel/UpdateButton")) return false;
    Count(OfferKind::Generator, true);
    return gen.Owned > owned;
}

bool Player::BuyPump(const Offer& offer) {
    engine::Scene& scene = game_.scene();
    GameData& g = game_.context().gameData;
    const double money = g.Money;
    OpenPage("HoneyPumpButton", "HoneyPumoPage/CloseButton");
    bool bought = false;
    HoneyPumpSlottUi* slotRow = nullptr;
    for (HoneyPumpSlottUi* row : scene.Components<HoneyPumpSlottUi>()) {
        if (row->honeyPumpSlott.id == offer.slot) slotRow = row;
    }
    if (slotRow && Pressable(slotRow->button.Get())) {
        Click(*slotRow->button);
        for (HoneyPumpPanelUi* row : scene.Components<HoneyPumpPanelUi>()) {
            if (row->honeyPump.id != offer.id || !Pressable(row->button.Get())) continue;
            engine::GameObject* cover = row->BgOverlay.Get();
            if (cover && cover->activeInHierarchy()) break;  // short of money: the player sees the cover
            Click(*row->button);
            bought = g.Money < money;
            break;
        }
    }
    if (!bought) Press("Buy_HoneyPump_PopUp/CloseButton");
    if (bought) Count(OfferKind::Pump, true);
    return bought;
}

bool Player::BuyStock(const Offer& offer) {
    game::GameContext& c = game_.context();
    GameData& g = c.gameData;
    if (g.Money < offer.price) return false;
    const double money = g.Money;
    // The stock page's rows, where this build has them: the slot's button opens the offers.
    if (Find("BottomMenu/BeeHouseButton")) {
        OpenPage("BeeHouseButton", "BeeHousePage/CloseButton");
        if (PressIfReady("Slot" + std::to_string(offer.slot) + "/btnUpdate")) {
            if (PressIfReady("Stock" + std::to_string(offer.id) + "/button") && g.Money < money) {
                Count(OfferKind::Stock, true);
                return true;
            }
            Press("Buy_BeeStock_PopUp/CloseButton");
        } else if (SceneTime() - openedAt_ < kPageWait) {
            // The page shows its slots once it has come in: the player waits for them.
            holdUntil_ = openedAt_ + kPageWait;
            return false;
        }
    }
    // Else what the offer's button does: pay, fill the slot, tell the calculators.
    if (script_) script_->Unrepeatable("stock " + offer.name + " bought through its operation");
    g.Money -= offer.price;
    c.beestockData.UpdateBeeStock(offer.id, offer.slot);
    BeeStockPanelUi::OnBuyBeestockUiE.Raise();
    Count(OfferKind::Stock, false);
    return true;
}

bool Player::BuyProduct(const Offer& offer) {
    game::GameContext& c = game_.context();
    if (c.gameData.ProducedMoneyPerProduct < offer.price) return false;
    OpenPage("ProductButton", "ProductPage/CloseButton");
    const bool pressed = PressIfReady("Product" + std::to_string(offer.id) + "/button");
    CloseScreens();
    if (pressed && c.productData.ProductIdInSlott == offer.id) {
        Count(OfferKind::Product, true);
        return true;
    }
    for (const HoneyProduct& p : c.productData.honeyProductList) {
        if (p.id != offer.id) continue;
        if (script_) script_->Unrepeatable("product " + offer.name + " bought through its operation");
        c.productData.UpdatSlott(p);
        ProductPanelUi::OnChangeProductE.Raise();
        Count(OfferKind::Product, false);
        return true;
    }
    return false;
}

bool Player::BuyPrestige(const Offer& offer) {
    game::GameContext& c = game_.context();
    if (c.gameData.ProducedMoneyPerProduct < offer.price) return false;
    OpenPage("PrestigeButton", "PrestigePage/CloseButton");
    const bool pressed = PressIfReady("Prestige" + std::to_string(offer.id) + "/button");
    CloseScreens();
    if (pressed && c.prestigeData.prestigeIdInSlott == offer.id) {
        Count(OfferKind::Prestige, true);
        return true;
    }
    for (const PrestigeLevel& l : c.prestigeData.prestigeLevelList) {
        if (l.id != offer.id) continue;
        if (script_) script_->Unrepeatable("prestige " + offer.name + " bought through its operation");
        c.prestigeData.UpgradeSlott(l, c.gameData);
        PrestigePanelUi::OnUpgradePrestigeE.Raise();
        Count(OfferKind::Prestige, false);
        return true;
    }
    return false;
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
    if (offer && (offer->kind == OfferKind::Product || offer->kind == OfferKind::Prestige || offer->kind == OfferKind::Pump)) offer = nullptr;
    // Everything the calculators write, kept to be put back.
    const GameData data = c.gameData;
    const auto slots = c.honeypumpData.SlottListe;
    const double stockMultiplier = c.beestockData.TotalMultiplier;
    const BeestockData before = c.beestockData;
    std::vector<std::pair<int, double>> gens;
    gens.reserve(c.generators.size());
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
    c.beestockData.UpdateBeeStock(before.idInBeestock1, 1);
    c.beestockData.UpdateBeeStock(before.idInBeestock2, 2);
    c.beestockData.UpdateBeeStock(before.idInBeestock3, 3);
    c.beestockData.UpdateBeeStock(before.idInBeestock4, 4);
    c.beestockData.TotalMultiplier = stockMultiplier;
    c.honeypumpData.SlottListe = slots;
    c.gameData = data;
    return out;
}

}  // namespace sim
