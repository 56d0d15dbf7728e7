// SavingData: the root record of the save file, one snapshot per data record.
#pragma once

#include <vector>

#include "core/GameData.h"
#include "core/Generator.h"
#include "production/BeestockData.h"
#include "production/HoneyProductStatistic.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"

// The pump, bee-stock, product and prestige fields hold what those classes return from
// GetRestorableData and take back in SetRestorableData. Statistics have no separate snapshot type:
// their records are stored as they are.
struct SavingData {
    GameData::RuntimeData gameRData;
    HoneypumpData::RuntimeData honeypumpRData;
    BeestockData::RuntimeData beestockRData;
    ProductData::RuntimeData productRData;
    PrestigeData::RuntimeData prestigeRData;
    std::vector<IdleEngine::Generators::Generator::RuntimeData> generatorRDataListe;
    std::vector<HoneyProductStatistic> honeyProductStatisticsListe;
};
