/*
 * Turns one loaded Content into the records the game plays on and answers lookups by generator
 * name. LoadGameContext parses into a local Content and passes it to Init only on success, so a
 * failed load leaves the context as it was. Init keeps the authored values in `content` and gives
 * the records copies to change. The lookups and calculator lists rely on `generators` and
 * `content.generators` having the same order.
 */
#include "game/GameContext.h"

namespace game {

using IdleEngine::Generators::Generator;

void GameContext::Init(Content loaded) {
    // Must come first: the pointers taken below lead into this member, which lives as long as the
    // context.
    content = std::move(loaded);
    gameData = content.gameData;
    generators.clear();
    generatorIndex_.clear();
    for (const auto& entry : content.generators) {
        auto gen = std::make_unique<Generator>(entry.generator);
        gen->_gameData = &gameData;
        gen->piggyBank = &content.piggyBank;
        // The size before the push is the position this generator is about to get.
        generatorIndex_.emplace(gen->name, generators.size());
        generators.push_back(std::move(gen));
    }
    honeypumpData = HoneypumpData{};
    honeypumpData.HoneyPumps = content.honeyPumps;
    beestockData = BeestockData{};
    beestockData.beeStocks = content.beeStocks;
    productData = ProductData{};
    productData._gameData = &gameData;
    productData.honeyProductList = content.honeyProducts;
    statisticData = StatisticData{};
    prestigeData = PrestigeData{};
    prestigeData.prestigeLevelList = content.prestigeLevels;
    // Plain addresses of members: they hold while the context stays where it is. The generator
    // list is filled from scratch, since the generators of an earlier Init are gone.
    runRecords = {&gameData, &honeypumpData, &beestockData, &productData, &prestigeData, &statisticData, {}, &content.newGame};
    for (auto& gen : generators) runRecords.generators.push_back(gen.get());
}

Generator* GameContext::FindGenerator(std::string_view name) const {
    auto it = generatorIndex_.find(name);
    return it != generatorIndex_.end() ? generators[it->second].get() : nullptr;
}

const GeneratorEntry* GameContext::FindGeneratorEntry(std::string_view name) const {
    auto it = generatorIndex_.find(name);
    return it != generatorIndex_.end() ? &content.generators[it->second] : nullptr;
}

namespace {
template <class Pred>
std::vector<Generator*> ListWhere(const GameContext& c, Pred pred) {
    std::vector<Generator*> out;
    for (size_t i = 0; i < c.generators.size() && i < c.content.generators.size(); ++i) {
        if (pred(c.content.generators[i])) out.push_back(c.generators[i].get());
    }
    return out;
}
}  // namespace

std::vector<Generator*> GameContext::CalculatorManagerList() const {
    return ListWhere(*this, [](const GeneratorEntry& e) { return e.inCalculatorManager; });
}
std::vector<Generator*> GameContext::HoneypumpCalculatorList() const {
    return ListWhere(*this, [](const GeneratorEntry& e) { return e.inHoneypumpCalculator; });
}
std::vector<Generator*> GameContext::BeestockCalculatorList() const {
    return ListWhere(*this, [](const GeneratorEntry& e) { return e.inBeestockCalculator; });
}

bool LoadGameContext(GameContext& context, const std::filesystem::path& contentFile, std::string& error) {
    Content content;
    if (!LoadContent(contentFile, content, error)) return false;
    context.Init(std::move(content));
    return true;
}

}  // namespace game
