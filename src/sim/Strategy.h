// Strategy: how a simulated player plays. The simulator asks it when the player is away and
// hands it each frame of play; it taps and shops through the Player, like a person would.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class Player;

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual const char* Name() const = 0;
    // Seconds from `now` (seconds since the run began) until the player comes back; 0 while
    // the player is in the game.
    virtual double AwayFor(double now) const = 0;
    // Taps as soon as the button is lit, so the simulator cuts its seconds where it lights up.
    virtual bool TapsEagerly() const { return true; }
    // Back in the game after being away.
    virtual void Returned(Player& /*player*/, double /*now*/) {}
    // One frame of play at `now`.
    virtual void Play(Player& player, double now) = 0;
};

// The casual player's visits: hours of its day (0 to 24, rising), each visit five minutes. The
// run begins at the first.
inline const std::vector<double> kCasualVisits{8, 13, 20};

// "active", "greedy", "casual" or "idle"; nullptr for any other name, or for visit hours that
// are not rising within a day (empty: the casual player's own).
std::unique_ptr<Strategy> MakeStrategy(std::string_view name, const std::vector<double>& visitHours = {});
std::vector<std::string> StrategyNames();

}  // namespace sim
