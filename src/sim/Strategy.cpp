#include "sim/Strategy.h"

#include <cmath>

#include "sim/Player.h"
#include "sim/Shopper.h"
#include "sim/Videos.h"

namespace sim {

namespace {

constexpr double kDay = 24 * 3600;
// One look at the shop buys a handful at most, as a thumb on the buy buttons would.
constexpr int kBuysPerLook = 5;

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

// A few short sessions a day, offline in between; plays like the active player while in.
class CasualStrategy final : public Strategy {
public:
    const char* Name() const override { return "casual"; }
    double AwayFor(double now) const override {
        const double day = std::floor(now / kDay) * kDay;
        const double t = now - day;
        for (double start : kStarts) {
            if (t < start) return start - t;
            if (t < start + kSession) return 0;
        }
        return day + kDay - now;  // the first session of the next day
    }
    // Back in the game: the offline report closed, then a look at the free videos.
    void Returned(Player& player, double) override {
        player.DismissPopUps();
        videos_.Visit();
    }
    void Play(Player& player, double now) override {
        if (videos_.Step(player, now)) return;
        player.Tap();
        if (looks_.Due(now)) ShopBestPayback(player, kBuysPerLook, true);
    }

private:
    Looks looks_;
    VideoWatcher videos_;
    // Minutes into the day: at breakfast, lunch, after work and before bed.
    static constexpr double kSession = 5 * 60;
    static constexpr double kStarts[4] = {0, 4.5 * 3600, 10 * 3600, 14 * 3600};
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

std::unique_ptr<Strategy> MakeStrategy(std::string_view name) {
    if (name == "active") return std::make_unique<ActiveStrategy>();
    if (name == "greedy") return std::make_unique<GreedyStrategy>();
    if (name == "casual") return std::make_unique<CasualStrategy>();
    if (name == "idle") return std::make_unique<IdleStrategy>();
    return nullptr;
}

std::vector<std::string> StrategyNames() { return {"active", "greedy", "casual", "idle"}; }

}  // namespace sim
