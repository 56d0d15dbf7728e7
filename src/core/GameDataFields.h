// Every GameData field, once. The record, its save snapshot (RuntimeData), the snapshot's get and
// set, the save file's member list with the range a loaded value must keep, and the driver's
// field list with what `set` may write are all made from this table, so a field added here is
// saved, loaded, checked and reachable everywhere at once.
//
//   X(type, member, name in the save file, new-record value, range on load, driver domain)
//   U(type, member, new-record value, driver domain)   -- not saved: worked out by the rate calculation
//
// The new-record value is what a record holds before the content is read over it; what a new
// game starts from is the content's ("newGame" in farm.json, core/NewGame.h).
//
// Ranges on load (persistence::Range): Amount finite and >= 0; Rate left alone (recomputed);
// Factor finite and > 0, else the new game's value; Count >= 0; Silos 0..the most silos. Driver
// domains are those of game/StateAccess.cpp. The order is the record's and the save file's.
#pragma once

#define BEEFARM_GAMEDATA_FIELDS(X, U)                                                               \
    /* Bees */                                                                                       \
    X(double, producedBees, producedBees, 0, Amount, NonNegative)                                    \
    X(double, produceBeesPerTick, produceBeesPerTick, 0, Rate, NonNegative)                          \
    X(double, beesRatePerMinute, beesRatePerMinute, 0, Rate, NonNegative)                            \
    X(double, producedBeesAllTimes, producedBeesAllTimes, 0, Amount, NonNegative)                    \
    /* Employee generator data */                                                                    \
    U(double, ProduceBeesPerClick, 1, NonNegative)                                                   \
    U(float, ProduceBeesTimeFactor, 3, NonNegative)                                                  \
    /* Honey */                                                                                      \
    X(double, ProducedHoney, producedHoney, 0, Amount, NonNegative)                                  \
    X(double, HoneyValue, HoneyValue, 0, Rate, NonNegative)                                          \
    X(double, HoneyRatePerTick, honeyRatePerTick, 0, Rate, NonNegative)                              \
    X(double, HoneyRatePerMinute, honeyRatePerMinute, 0, Rate, NonNegative)                          \
    X(double, HoneyMultiplier, honeyMultiplier, 1, Factor, NonNegative)                              \
    X(double, ProducedHoneyAllTimes, producedHoneyAllTimes, 0, Amount, NonNegative)                  \
    /* Money */                                                                                      \
    X(double, PreisProHoney, preisProHoney, 0.3, Factor, NonNegative)                                \
    X(double, Money, money, 0, Amount, NonNegative)                                                  \
    X(double, MoneyMultiplier, moneyMultiplier, 1, Factor, NonNegative)                              \
    X(double, MoneyRatePerTick, moneyRatePerTick, 0, Rate, NonNegative)                              \
    X(double, MoneyRatePerMinute, moneyRatePerMinute, 0, Rate, NonNegative)                          \
    X(double, ProducedMoneyPerProduct, producedMoneyPerProduct, 0, Amount, NonNegative)              \
    X(double, ProducedMoneyAllTime, producedMoneyAllTime, 0, Amount, NonNegative)                    \
    /* Diamonds */                                                                                   \
    X(double, Diamonds, diamonds, 0, Amount, NonNegative)                                            \
    X(double, DiamondPiggyBank, diamondPiggyBank, 0, Amount, NonNegative)                            \
    X(double, ProducedDiamondsAllTime, producedDiamondsAllTime, 0, Amount, NonNegative)              \
    /* Honey pumps */                                                                                \
    X(double, MaxProduceHoneyPerMinute, maxProduceHoneyPerMinute, 5000, Factor, NonNegative)         \
    X(double, PumpenMultiplier, pumpenMultiplier, 1, Rate, NonNegative)                              \
    /* Bee stocks */                                                                                 \
    X(double, MaxProduceBees, maxProduceBees, 300, Factor, NonNegative)                              \
    X(double, MaxProduceBeesMultiplier, maxProduceBeesMultiplier, 1, Rate, NonNegative)              \
    /* Begrenzer */                                                                                  \
    X(int, Silos, silos, 1, Silos, NonNegative)                                                      \
    X(int, EngeenirigPoints, engeenirigPoints, 0, Count, NonNegative)                                \
    X(double, ofllineEarnedMoney, ofllineEarnedMoney, 0, Amount, NonNegative)                        \
    /* Prestige; the ladder's factors are only checked to be finite */                               \
    X(int, PrestigeCoins, prestigeCoins, 0, Count, NonNegative)                                      \
    X(int, PrestigeLevel, prestigeLevel, 0, Count, PrestigeId)                                       \
    X(double, PrestigFactor, prestigFactor, 1, Factor, Finite)                                       \
    /* Reducers */                                                                                   \
    X(bool, reducePreisForResearch, reducePreisForResearch, false, Any, Flag)                        \
    X(bool, reducePresForHoneypump, reducePresForHoneypump, false, Any, Flag)                        \
    X(bool, reducePreisForBeeStock, reducePreisForBeeStock, false, Any, Flag)                        \
    X(double, globalPriceReducer, globalPriceReducer, 1, Factor, NonNegative)                        \
    X(bool, isAdsFree, isAdsFree, false, Any, Flag)
