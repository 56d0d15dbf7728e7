/*
 * Adds an amount to the first record holding the product's id, lifting its peak if exceeded, or
 * appends a record starting from that amount.
 */
#include "production/StatisticData.h"

#include "core/Amount.h"

void StatisticData::AddStatisticData(int productId, double amount) {
    for (auto& s : honeyProductStatisticsList) {
        if (s.productid != productId) continue;
        s.earned = amount::Add(s.earned, amount);
        s.earnedAllTimes = amount::Add(s.earnedAllTimes, amount);
        if (s.earned > s.earnedLastMax) s.earnedLastMax = s.earned;
        return;
    }
    honeyProductStatisticsList.push_back({productId, amount, amount, amount});
}
