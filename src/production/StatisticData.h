// StatisticData: one honey statistic per product that has been in production, in the order
// in which they were first produced.
#pragma once

#include <vector>

#include "production/HoneyProductStatistic.h"

class StatisticData {
public:
    std::vector<HoneyProductStatistic> honeyProductStatisticsList;

    // Called once per tick; a product without a record gets one.
    void AddStatisticData(int productId, double amount);

    std::vector<HoneyProductStatistic> GetRestorableData() const { return honeyProductStatisticsList; }
    void SetRestorableData(std::vector<HoneyProductStatistic> data) { honeyProductStatisticsList = std::move(data); }
};
