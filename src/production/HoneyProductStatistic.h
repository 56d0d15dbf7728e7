// HoneyProductStatistic: running honey totals of one product. Its fields as the save and the driver
// see them are in production/ProductionFields.h.
#pragma once

struct HoneyProductStatistic {
    int productid = 0;
    double earned = 0;          // this run; zeroed by product change and prestige
    double earnedLastMax = 0;   // highest `earned` ever reached
    double earnedAllTimes = 0;  // never reset
    friend bool operator==(const HoneyProductStatistic&, const HoneyProductStatistic&) = default;
};
