// The purchases of the production chain and the run resets that follow the ladders: a pump for
// a slot, a stock for a slot, the next honey product and the next prestige level. Each one
// checks, spends (or, for the ladders, tests the money made with this honey), changes the
// records and raises its event; the panels, the simulator and the tests call them.
//
// The events keep the names of the panels that declare them (`ProductPanelUi::OnChangeProductE`
// names the object here), so the calculators and the save hear them without looking up.
#pragma once

#include <vector>

#include "core/Purchases.h"
#include "engine/Event.h"

class BeestockData;
class GameData;
class NewGame;
class HoneypumpData;
class PrestigeData;
class ProductData;
class StatisticData;
struct HoneyProduct;
struct PrestigeLevel;
namespace IdleEngine::Generators {
class Generator;
}

namespace rules {

inline engine::Event<> OnUpdateHoneypumpE{"HoneyPumpPanelUi.OnUpdateHoneypumpE"};
inline engine::Event<> OnBuyBeestockUiE{"BeeStockPanelUi.OnBuyBeestockUiE"};
inline engine::Event<> OnChangeProductE{"ProductPanelUi.OnChangeProductE"};
inline engine::Event<> OnUpgradePrestigeE{"PrestigePanelUi.OnUpgradePrestigeE"};
// After each step of a run reset, before the ladder's own event: the save keeps every step.
inline engine::Event<> OnRunResetE{"RunReset.OnRunResetE"};

// Every record a run reset touches, as the assembled game owns them.
struct RunRecords {
    GameData* gameData = nullptr;
    HoneypumpData* honeypumpData = nullptr;
    BeestockData* beestockData = nullptr;
    ProductData* productData = nullptr;
    PrestigeData* prestigeData = nullptr;
    StatisticData* statisticData = nullptr;
    std::vector<IdleEngine::Generators::Generator*> generators;
    // Where the resets read the starting capacities; none, a plain record's.
    const NewGame* newGame = nullptr;

    bool complete() const;
};

// A catalogue price after its own reducer (a quarter with all three reducers) and the global one.
double PumpPriceAfterReducers(const GameData& data, double catalogPrice);
double StockPriceAfterReducers(const GameData& data, double catalogPrice);

// Installs the pump in the slot for its price after the reducers and raises OnUpdateHoneypumpE;
// false (nothing taken) when short or when the farm has no such slot or pump.
bool BuyPump(GameData& data, HoneypumpData& pumps, int pumpId, int slotId, const Paid& paid = {});
// Puts the stock level in slot 1..4 for its price after the reducers and raises
// OnBuyBeestockUiE; false (nothing taken) when short or the level is outside the catalogue.
bool BuyStock(GameData& data, BeestockData& stocks, int level, int slotNr, const Paid& paid = {});

// A product later than the one in production, once the money made with this honey reaches its
// price: takes it into production, resets the run and raises OnChangeProductE.
bool ChangeProduct(const RunRecords& records, const HoneyProduct& product);
// A level above the current one, once the money made with this honey reaches its price: moves
// up, restarts the game at the new level and raises OnUpgradePrestigeE.
bool UpgradePrestige(const RunRecords& records, const PrestigeLevel& level);

// What a product change takes back: upgrades, pumps, stocks, bees and money down to 3 % of the
// money made with the product before.
void ResetRunAfterProductChange(const RunRecords& records);
// The product change's reset, then the money and the product ladder from the start.
void ResetRunAfterPrestigeUpgrade(const RunRecords& records);

}  // namespace rules
