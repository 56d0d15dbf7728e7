// Everything the assembled game owns besides the scene: the loaded content and the shared
// records, each existing once and handed to components by pointer. Not copyable: generators
// and records point at each other.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/Generator.h"
#include "game/Content.h"
#include "production/BeestockData.h"
#include "production/HoneypumpData.h"
#include "production/PrestigeData.h"
#include "production/ProductData.h"
#include "production/ProductionPurchases.h"
#include "production/StatisticData.h"

namespace game {

struct GameContext {
    GameContext() = default;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    Content content;
    GameData gameData;
    // Authored order; each generator exists once and the lists below point into it.
    std::vector<std::unique_ptr<IdleEngine::Generators::Generator>> generators;
    HoneypumpData honeypumpData;
    BeestockData beestockData;
    ProductData productData;
    StatisticData statisticData;
    PrestigeData prestigeData;
    // The records above as the purchases and run resets take them, filled by Init.
    rules::RunRecords runRecords;

    // Fills the records from `content` (authored values) and wires their references.
    void Init(Content loaded);

    // By asset name, through an index: content may have many generators.
    IdleEngine::Generators::Generator* FindGenerator(std::string_view name) const;
    const GeneratorEntry* FindGeneratorEntry(std::string_view name) const;
    // The generators of one calculator's list, in authored order.
    std::vector<IdleEngine::Generators::Generator*> CalculatorManagerList() const;
    std::vector<IdleEngine::Generators::Generator*> HoneypumpCalculatorList() const;
    std::vector<IdleEngine::Generators::Generator*> BeestockCalculatorList() const;

private:
    // Asset name -> position in `generators` and `content.generators`; the first of a name wins.
    std::map<std::string, size_t, std::less<>> generatorIndex_;
};

// Loads and validates the content file and initialises the context; false with a message
// naming the bad entry, in which case the game must not start.
bool LoadGameContext(GameContext& context, const std::filesystem::path& contentFile, std::string& error);

}  // namespace game
