// Player: the simulator's hands on a running game. It taps the production button and buys
// through the game's own buttons and operations, and lists what the shop offers as the screens
// show it. It never works a number out itself: prices come from the records or the offer rows,
// and what a purchase would earn is asked of the game's own calculators on a trial that is
// undone at once.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/Game.h"

class BeestockCalculator;
class CalculatorManager;
class ProduceButtonUi;
namespace engine {
class Button;
class ScrollView;
}

namespace sim {

class ScriptWriter;

// Paid in money: Generator (the gold upgrades), Pump, Stock; steps: Product, Prestige; paid in
// diamonds: a Generator with `diamonds` set, TimeWarp, Reducer, Silo.
enum class OfferKind { Generator, Pump, Stock, Product, Prestige, TimeWarp, Reducer, Silo };
constexpr int kOfferKinds = 8;

const char* KindName(OfferKind kind);

struct Offer {
    OfferKind kind = OfferKind::Generator;
    std::string name;  // generator asset name, pump/stock/product/prestige name
    int id = 0;        // pump id, stock level, product id, prestige id; generator index
    int slot = 0;      // pump slot index (from 0) or stock slot (1 to 4)
    double price = 0;  // in diamonds when `diamonds` is set
    bool affordable = false;
    bool diamonds = false;
    // Set on a purchase: the game's calculators gave more income, bees, room or taps with it
    // (a product or prestige step always counts).
    bool addedSomething = false;
    // Of those, more income: money, bees, bee room or taps, or a step up the ladder.
    bool addsIncome = false;
    // The catalogue entry the report keeps its first times under ("Generator BeeWorker 3" is
    // one entry per level bought, the rest one per item).
    std::string Key() const;
};

// What the game's calculators make of the farm, as a player reads it off the top bar.
struct Outlook {
    double moneyPerTick = 0;
    double beesPerTick = 0;
    double beesPerTap = 0;
    double tapCooldown = 3;
    double beeCap = 0;
};

class Player {
public:
    explicit Player(game::Game& game);

    game::Game& game() { return game_; }

    // From now on, what the player does is also written down as driver commands (none when null).
    void WriteScript(ScriptWriter* script) { script_ = script; }
    // Every frame and every stretch away goes through here, so the script has them all.
    void RunFrame(double dt);
    // Time away: the game loses the focus, the clock moves on, the game has the focus back.
    void GoAway(double seconds);

    // The production button is lit (its cooldown is over).
    bool TapReady();
    // Presses the production button; false when it was not ready.
    bool Tap();
    double TapCooldown() const;
    ProduceButtonUi* ProduceButton();

    // Everything the shop offers now, affordable or not: the gold upgrades that are unlocked and
    // not at their maximum, for every pump slot the next better pump, for every stock slot the
    // next bigger stock, the next honey product and the next prestige level.
    std::vector<Offer> Offers();
    // What the diamonds buy, affordable or not: the diamond upgrades, the time warps, the price
    // reducers not yet owned and the next silo.
    std::vector<Offer> DiamondOffers();
    // Buys through the offer's button when the screen has one, else through the operation the
    // panel's button calls, raising the panel's event. False when the game refused.
    bool Buy(const Offer& offer);

    Outlook Now();
    // What the farm would look like with `offer` bought (none when null; products, prestige
    // levels and pumps, which add no income, are not tried) and `bees` bees on hand. The game is
    // left exactly as it was.
    Outlook Trial(const Offer* offer, double bees);

    // Closes whatever popup the game opened (the offline report) the way a player does; true
    // while one is still in the way (coming in, or going out), to be tried again next frame.
    bool DismissPopUps();
    // Closes the page a purchase opened (unless it is still showing its rows); the player is
    // back on the farm. Purchases in a row keep their page open in between.
    void CloseScreens();

    // Taps the button at the driver path, or the button, as a finger does (see Reach); false
    // when it is not there or out of reach.
    bool Press(const std::string& path);
    bool Click(engine::Button& button);
    // Whether the screen whose close control this is shows now.
    bool Showing(const std::string& closeButton);
    // Closes the rewarded video showing, watched to its end; false when none is showing.
    bool EndVideo();

    // What was bought since the last call, in order.
    std::vector<Offer> TakeBought();
    int taps() const { return taps_; }

    // Money paid for each kind so far (the reducers' worth is judged from it).
    double spent(OfferKind kind) const { return spent_[static_cast<int>(kind)]; }

    int buttonPurchases() const { return buttonPurchases_; }
    int operationPurchases() const { return operationPurchases_; }
    // Which way each kind was bought, for the report: "button" or "operation" (or "" if never).
    std::string HowBought(OfferKind kind) const;

private:
    game::Game& game_;
    std::vector<Offer> bought_;
    int taps_ = 0;
    int buttonPurchases_ = 0;
    int operationPurchases_ = 0;
    bool byButton_[kOfferKinds] = {};
    bool byOperation_[kOfferKinds] = {};
    double spent_[kOfferKinds] = {};

    // Buttons by driver path, kept while they live and are shown (rows that are rebuilt are
    // looked up again).
    std::unordered_map<std::string, engine::Ref<engine::Button>> buttons_;
    std::string openPage_;   // the close control of the page open now
    std::string openPopUp_;  // the close control of the popup a slot's button opened over it
    double openedAt_ = 0;    // scene time it was opened
    double holdUntil_ = -1;  // kept open until then: it is still bringing in its rows
    engine::Ref<CalculatorManager> rates_;
    engine::Ref<ProduceButtonUi> produce_;
    engine::Ref<BeestockCalculator> stocks_;
    // What a trial puts back, kept from one trial to the next.
    std::vector<HoneyPumpSlott> trialSlots_;
    std::vector<std::pair<int, double>> trialGenerators_;

    ScriptWriter* script_ = nullptr;

    // Whether a finger can press the button now, and where (a list scrolled to it first).
    bool Reach(engine::Button& button, engine::Vec2& at);
    bool Hidden(engine::ScrollView& list, engine::Vec2 point, engine::GameObject* over);
    bool ScrollToward(engine::ScrollView& list, engine::Vec2 point);
    // Press and release at `at`, as the driver's `tap`; true when the button got the click.
    bool TapAt(engine::Button& button, engine::Vec2 at);
    engine::Button* Find(const std::string& path);
    // False when the menu button could not be pressed.
    bool OpenPage(const char* menuButton, const char* closeButton);
    // The page reached through a button of another page (the price reducers from the boosters).
    bool OpenSubPage(const char* menuButton, const char* pageClose, const char* button, const char* closeButton);
    // Keeps the screens open a little longer: they are bringing in what the player waits for.
    void HoldScreens();
    double SceneTime() const;
    void Refresh();
    bool BuyGenerator(const Offer& offer);
    bool BuyPump(const Offer& offer);
    bool BuyStock(const Offer& offer);
    bool BuyProduct(const Offer& offer);
    bool BuyPrestige(const Offer& offer);
    // A ladder step through its page: the row's button, then yes on the question the game asks.
    bool TakeStep(const Offer& offer, const char* menuButton, const char* closeButton, const std::string& row);
    enum class Answer { NoQuestion, Wait, Yes };
    // Says yes to the question about `offer` once it has come in; another step's is declined.
    Answer SayYes(const Offer& offer);
    template <typename Open>
    bool BuyCard(const Offer& offer, Open open);
    bool BuyTimeWarp(const Offer& offer);
    bool BuyReducer(const Offer& offer);
    bool BuySilo(const Offer& offer);
    // Taps a thing of the farm, as a finger on the screen over it; false when something else
    // took the tap.
    bool TapThing(const std::string& name);
    void Count(OfferKind kind, bool button);
};

}  // namespace sim
