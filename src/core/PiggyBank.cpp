/*
 * Fills the diamond bank one at a time and pays out a share on opening.
 */
#include "core/PiggyBank.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "engine/Log.h"

void PiggyBank::DropDiamond(GameData& data) const {
    // A balance already over capacity is kept, not cut: with capacity 50, 49 becomes 50 and 60
    // stays 60.
    data.DiamondPiggyBank = std::min(data.DiamondPiggyBank + 1, std::max(capacity, data.DiamondPiggyBank));
}

bool PiggyBank::IsFull(const GameData& data) const { return data.DiamondPiggyBank >= capacity; }

double PiggyBank::Open(GameData& data) const {
    const double inside = data.DiamondPiggyBank;
    // Whole diamonds only: a share of a diamond is none.
    const double paid = std::floor(inside * share);
    data.Diamonds += paid;
    data.ProducedDiamondsAllTime += paid;
    // Emptied even when the payout rounds down to nothing.
    data.DiamondPiggyBank = 0;
    engine::Log::Infof("piggy bank opened: {} diamonds inside, {} paid", inside, paid);
    if (OnOpenedPiggyBankE.HasSubscribers()) OnOpenedPiggyBankE.Raise(paid);
    return paid;
}
