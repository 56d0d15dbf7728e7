// Generator: one buyable upgrade, bought level by level at a geometrically growing price. The
// calculators ask it for its effect, the panels for its price; it acts on nothing by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GeneratorFields.h"

class GameData;
class PiggyBank;

namespace IdleEngine::Generators {

enum class GeneratorType : int32_t {
    BeeAutoklicker = 0,
    BeeProdButton = 1,
    Honeypump = 2,
    HoneyMultiplier = 3,
    MoneyMultiplier = 4,
    BeeBuildTime = 5,
    BeestockMultiplier = 6,
    PumpenSlott = 7,
};

enum class GeneratorCalculationType : int32_t {
    Adition = 0,
    Multiplication = 1,
};

enum class Currency : int32_t {
    Gold = 0,
    Diamond = 1,
    Currency3 = 2,
};

// Names as written in content and in the driver's state; nullopt for an unknown name.
std::string_view ToString(GeneratorType t);
std::string_view ToString(GeneratorCalculationType t);
std::string_view ToString(Currency c);
std::optional<GeneratorType> ParseGeneratorType(std::string_view s);
std::optional<GeneratorCalculationType> ParseGeneratorCalculationType(std::string_view s);
std::optional<Currency> ParseCurrency(std::string_view s);

class Generator {
public:
    // The asset name: the generator's identity in the save file.
    std::string name;

    GeneratorType generatorType = GeneratorType::BeeAutoklicker;
    GeneratorCalculationType generatorCalculationType = GeneratorCalculationType::Adition;
    Currency currency = Currency::Gold;
    int Owned = 0;
    int OwnedMax = 0;
    double BaseCost = 0;
    double Revenue = 0;
    int RevenueNormalized = 0;
    std::string RevenueText;
    double CostFactor = 2;
    double NextBuildCostForOne = 0;
    std::string sprite;
    GameData* _gameData = nullptr;
    // Where a purchase drops its diamond; without one, a bank with no limit.
    const PiggyBank* piggyBank = nullptr;
    int PointsForActivate = 0;
    double TotalRevenue = 0;
    std::string RevenueAsText;

    // The snapshot for the save file, from core/GeneratorFields.h; Id is the name.
    struct RuntimeData {
        std::string Id;
#define BEEFARM_FIELD(type, member, saved, range, domain) type saved{};
#define BEEFARM_UNSAVED(member, domain)
        BEEFARM_GENERATOR_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_UNSAVED
#undef BEEFARM_FIELD
    };

    // Uses the stored price; the panel keeps it current.
    bool CanBuild(const GameData& data) const;
    void Buy(GameData& gData);
    double UpdateNextBiuildCosts();
    double Calculate();

    RuntimeData GetRestorableData() const;
    void SetRestorableData(const RuntimeData& data);
};

}  // namespace IdleEngine::Generators
