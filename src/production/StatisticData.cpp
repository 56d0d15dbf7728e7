/*
 * Adds produced honey to the product's record, raising its best run when passed; a product's first
 * amount starts all three totals.
 */
#include "production/StatisticData.h"

void StatisticData::AddStatisticData(int productId, double amount) {
    for (auto& s : honeyProductStatisticsList) {
        if (s.productid != productId) continue;
        s.earned += amount;
        s.earnedAllTimes += amount;
        if (s.earned > s.earnedLastMax) s.earnedLastMax = s.earned;
        return;
    }
    honeyProductStatisticsList.push_back({productId, amount, amount, amount});
}
