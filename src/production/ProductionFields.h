// The saved fields of the production records, once each. A record's save snapshot (RuntimeData)
// with its get and set, the save file's member list with the range a loaded value must keep, and
// the driver's field list with what `set` may write are made from its table, so a field added
// here is saved, loaded, checked and reachable at once. The catalogues the records hold come from
// the content and are not saved.
//
//   X(type, member, name in the save file, range on load, driver domain)
//
// Ranges are persistence::Range, domains those of game/StateAccess.cpp. The order is the save
// file's and the driver's.
#pragma once

// A pump slot, saved as it is.
#define BEEFARM_HONEYPUMPSLOTT_FIELDS(X)          \
    X(int, id, id, Count, NonNegative)            \
    X(int, honeyPumpId, honeyPumpId, PumpId, PumpId)

#define BEEFARM_BEESTOCKDATA_FIELDS(X)                                \
    X(int, idInBeestock1, idInBeestock1, StockLevel, StockLevel)      \
    X(int, idInBeestock2, idInBeestock2, StockLevel, StockLevel)      \
    X(int, idInBeestock3, idInBeestock3, StockLevel, StockLevel)      \
    X(int, idInBeestock4, idInBeestock4, StockLevel, StockLevel)      \
    X(double, TotalMultiplier, totalMultiplier, Rate, NonNegative)

#define BEEFARM_PRODUCTDATA_FIELDS(X) X(int, ProductIdInSlott, productIdinSlott, ProductId, ProductId)

#define BEEFARM_PRESTIGEDATA_FIELDS(X) X(int, prestigeIdInSlott, PrestigeIdInSlott, PrestigeId, PrestigeId)

// One product's honey totals, saved as they are.
#define BEEFARM_HONEYPRODUCTSTATISTIC_FIELDS(X)                \
    X(int, productid, productid, Any, ProductId)               \
    X(double, earned, earned, Amount, NonNegative)             \
    X(double, earnedLastMax, earnedLastMax, Amount, NonNegative) \
    X(double, earnedAllTimes, earnedAllTimes, Amount, NonNegative)
