// PiggyBank: every upgrade bought drops a diamond in, up to the bank's capacity; a video breaks
// it open and pays a share of what is inside (the content sets both; all of it, no limit, when
// it does not).
#pragma once

#include <limits>

#include "engine/Event.h"

class GameData;

class PiggyBank {
public:
    // Raised after an opening, with the diamonds it paid.
    static inline engine::Event<double> OnOpenedPiggyBankE{"PiggyBank.OnOpenedPiggyBankE"};

    // The most diamonds it holds; a full bank takes no more until it is opened.
    double capacity = std::numeric_limits<double>::infinity();
    // The part of what is inside an opening pays, in whole diamonds; the rest is gone with the bank.
    double share = 1;
    // How many times a day a video may open it.
    int opensPerDay = 1;

    void DropDiamond(GameData& data) const;
    bool IsFull(const GameData& data) const;
    // Pays, empties the bank and returns what it paid.
    double Open(GameData& data) const;
};
