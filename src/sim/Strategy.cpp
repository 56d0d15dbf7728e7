#include "sim/Strategy.h"

#include <cmath>
#include <utility>

#include "sim/Player.h"
#include "sim/Shopper.h"
#include "sim/Videos.h"

namespace sim {

namespace {

constexpr double kDay = 24 * 3600;
// One look at the shop buys a handful at most, as a thumb on the buy buttons would.
constexpr int kBuysPerLook = 5;
// A casual visit.
constexpr double kVisit = 5 * 60;

// A look at the shop once a second, however often the player taps.
class Looks {
public:
    bool Due(double now) {
        if (now < next_) return false;
        next_ = std::floor(now) + 1;
        return true;
    }

private:
    double next_ = 0;
};

// Always in the game; taps whenever the button is lit and buys what pays back soonest.
class ActiveStrategy final : public Strategy {
public:
    const char* Name() const override { return "active"; }
    double AwayFor(double) const override { return 0; }
    void Play(Player& player, double now) override {
        player.Tap();
        if (looks_.Due(now)) ShopBestPayback(player, kBuysPerLook, true);
    }

private:
    Looks looks_;
};

// Always in the game; taps whenever the button is lit and buys the cheapest thing it can.
class GreedyStrategy final : public Strategy {
public:
    const char* Name() const override { return "greedy"; }
    double AwayFor(double) const override { return 0; }
    void Play(Player& player, double now) override {
        player.Tap();
        if (looks_.Due(now)) ShopCheapest(player, kBuysPerLook);
    }

private:
    Looks looks_;
};

// A few short visits a day, away in between: back in the game, it watches the videos a player
// would, spends its diamonds on what it values most, then plays like the active player.
class CasualStrategy final : public Strategy {
public:
    explicit CasualStrategy(std::vector<double> hours) : visits_(std::move(hours)) {
        for (double& h : visits_) h *= 3600;
        for (size_t i = 0; i < visits_.size(); ++i) {
            const double next = i + 1 < visits_.size() ? visits_[i + 1] : visits_.front() + kDay;
            absences_.push_back(next - visits_[i] - kVisit);
        }
    }
    const char* Name() const override { return "casual"; }
    double AwayFor(double now) const override {
        // The run begins at the first visit of the player's day.
        const double clock = now + visits_.front();
        const double day = std::floor(clock / kDay) * kDay;
        const double t = clock - day;
        for (double start : visits_) {
            if (t < start) return start - t;
            if (t < start + kVisit) return 0;
        }
        return day + kDay + visits_.front() - clock;  // the first visit of the next day
    }
    void Returned(Player&, double) override {
        videos_.Visit();
        diamondsDue_ = true;
    }
    void Play(Player& player, double now) override {
        if (videos_.Step(player, now)) return;
        if (diamondsDue_) {
            diamondsDue_ = false;
            diamondsUntil_ = now + kDiamondShopping;
        }
        player.Tap();
        if (!looks_.Due(now)) return;
        // The diamonds first, while the pages are the player's own; then the money.
        if (now < diamondsUntil_) {
            if (auto offer = ChooseDiamondOffer(player, kDiamondHorizon, now, kSaveDays, absences_)) {
                player.Buy(*offer);
                return;
            }
            diamondsUntil_ = 0;
        }
        ShopBestPayback(player, kBuysPerLook, true);
    }

private:
    Looks looks_;
    VideoWatcher videos_;
    std::vector<double> visits_;    // seconds into the day
    std::vector<double> absences_;  // the day's stretches away between them, in seconds
    bool diamondsDue_ = false;  // after the videos of a visit
    double diamondsUntil_ = 0;
    // How long a visit's diamond shopping may take (pages coming in included).
    static constexpr double kDiamondShopping = 30;
    // A player in its third week thinks a week ahead, and saves for what a day brings in.
    static constexpr double kDiamondHorizon = 7 * kDay;
    static constexpr double kSaveDays = 1;
};

// Opens the game for a minute every eight hours, taps once and spends what came in offline.
class IdleStrategy final : public Strategy {
public:
    const char* Name() const override { return "idle"; }
    double AwayFor(double now) const override {
        const double t = std::fmod(now, kEvery);
        return t < kSession ? 0 : kEvery - t;
    }
    bool TapsEagerly() const override { return false; }
    void Returned(Player& player, double) override {
        dismissing_ = player.DismissPopUps();
        tapped_ = false;
    }
    void Play(Player& player, double) override {
        // The offline report comes in over the farm; it is closed first.
        if (dismissing_ && (dismissing_ = player.DismissPopUps())) return;
        if (!tapped_) tapped_ = player.Tap();
        ShopBestPayback(player, kBuysPerLook, false);
    }

private:
    static constexpr double kEvery = 8 * 3600;
    static constexpr double kSession = 60;
    bool tapped_ = false;
    bool dismissing_ = false;
};

}  // namespace

std::unique_ptr<Strategy> MakeStrategy(std::string_view name, const std::vector<double>& visitHours) {
    if (name == "active") return std::make_unique<ActiveStrategy>();
    if (name == "greedy") return std::make_unique<GreedyStrategy>();
    if (name == "casual") {
        const std::vector<double>& hours = visitHours.empty() ? kCasualVisits : visitHours;
        // Each visit must end before the next begins, and within its day.
        for (size_t i = 0; i < hours.size(); ++i) {
            const double next = i + 1 < hours.size() ? hours[i + 1] * 3600 : kDay;
            if (!(hours[i] >= 0) || !(hours[i] * 3600 + kVisit <= next)) return nullptr;
        }
        return std::make_unique<CasualStrategy>(hours);
    }
    if (name == "idle") return std::make_unique<IdleStrategy>();
    return nullptr;
}

std::vector<std::string> StrategyNames() { return {"active", "greedy", "casual", "idle"}; }

}  // namespace sim
