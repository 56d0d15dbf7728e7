// Every Generator field the save or the driver reaches, once. The save snapshot (RuntimeData), its
// get and set, the save file's member list with the range a loaded value must keep, and the
// driver's field list with what `set` may write are made from this table.
//
//   X(type, member, name in the save file, range on load, driver domain)   -- progress, saved
//   U(member, driver domain)                                               -- authored or worked out, not saved
//
// The order is the driver's; the saved fields come in the save file's order among them. Ranges
// are persistence::Range, domains those of game/StateAccess.cpp.
#pragma once

#define BEEFARM_GENERATOR_FIELDS(X, U)                                         \
    U(name, Content)                                                           \
    U(generatorType, Content)                                                  \
    U(generatorCalculationType, Content)                                       \
    U(currency, Content)                                                       \
    X(int, Owned, Owned, Owned, Owned)                                         \
    U(OwnedMax, Content)                                                       \
    U(BaseCost, Content)                                                       \
    U(Revenue, Content)                                                        \
    U(RevenueNormalized, Content)                                              \
    U(RevenueText, Content)                                                    \
    U(CostFactor, Content)                                                     \
    X(double, NextBuildCostForOne, NextBuildCostForOne, Price, NonNegative)    \
    U(sprite, Content)                                                         \
    U(PointsForActivate, Content)                                              \
    U(TotalRevenue, Finite)                                                    \
    U(RevenueAsText, Content)
