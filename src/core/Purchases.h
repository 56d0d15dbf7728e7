// The purchases that change only core records: generator levels, the time warp, the speed-car
// convoy, the price reducers and the honey silos. Each one checks, spends, changes the records and raises its
// event; the panels, the simulator and the tests call them, and nothing else spends.
//
// The events keep the names of the panels that declare them (`GeneratorUi::OnBuyGeneratorE`
// names the object here), so the rates below the screens hear a purchase without looking up.
#pragma once

#include <functional>
#include <optional>

#include "core/BuyAmount.h"
#include "engine/Event.h"

class GameData;
class SiloShop;
namespace IdleEngine::Generators {
class Generator;
}

enum class ReducerType { Research = 0, HoneyPump = 1, BeeStock = 2 };

namespace rules {

inline engine::Event<> OnBuyGeneratorE{"GeneratorUi.OnBuyGeneratorE"};
inline engine::Event<int> OnBuyedTimeWarpE{"TimeWarpPanelUi.OnBuyedTimeWarpE"};
inline engine::Event<int> OnBuyedSpeedCarBonusE{"SpeeCarBoosterPanelUi.OnBuyedSpeedCarBonusE"};
inline engine::Event<int> OnBuyedSiloE{"SiloShop.OnBuyedSiloE"};

// One level at the generator's stored price (BuyAmount::One), or ten or as many as the money
// pays, each at the price the level before left. OnBuyGeneratorE follows every level, and a
// refused tap raises it once all the same. Returns the levels bought.
int BuyGeneratorLevels(IdleEngine::Generators::Generator& generator, GameData& data, BuyAmount amount);

// A purchase's `paid` runs once the records have changed, before the event: the panel's own
// answer (its dimmed button, its sound) comes first, as the player sees it.
using Paid = std::function<void()>;

// Takes the price in diamonds and raises OnBuyedTimeWarpE with the hours; false when short.
bool BuyTimeWarp(GameData& data, int hours, double price, const Paid& paid = {});
// Takes the price in diamonds and raises OnBuyedSpeedCarBonusE with the cars; false when short.
bool BuySpeedCars(GameData& data, int cars, double price, const Paid& paid = {});

// The fixed price in diamonds; none for a value outside the enumeration.
std::optional<double> ReducerPrice(ReducerType type);
// The flag the reducer sets; nullptr for a value outside the enumeration.
bool* ReducerFlag(GameData& data, ReducerType type);
// Owned for good once bought: false (and nothing taken) when owned already or short.
bool BuyReducer(GameData& data, ReducerType type);

// The next silo on the content's scale, for its price in diamonds; raises OnBuyedSiloE with the
// farm's new count. False (and nothing taken) once the farm has the most or when short.
bool BuySilo(GameData& data, const SiloShop& silos, const Paid& paid = {});

}  // namespace rules
