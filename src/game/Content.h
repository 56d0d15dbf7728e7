// The authored content of the farm: catalogues, generators and scene values from
// content/farm.json, validated before the game starts.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/Generator.h"
#include "core/NewGame.h"
#include "engine/Math.h"
#include "game/AdsSettings.h"
#include "game/BoosterSettings.h"
#include "game/DiamondSettings.h"
#include "production/BeeStock.h"
#include "production/HoneyProduct.h"
#include "production/HoneyPump.h"
#include "production/PrestigeLevel.h"

namespace game {

// A generator as authored, with what its panel shows and the calculator lists it belongs to.
struct GeneratorEntry {
    IdleEngine::Generators::Generator generator;  // Owned 0, NextBuildCostForOne = BaseCost
    std::string locTitel, locSubtitle;            // localization terms of the panel texts
    bool inCalculatorManager = false;
    bool inHoneypumpCalculator = false;
    bool inBeestockCalculator = false;
};

// A group of generator panels on the development page: a localization term for its title, the
// engineering points its header counts up to, and its generators by asset name, in panel order.
struct TierEntry {
    std::string title;
    int PointsMax = 0;
    std::vector<std::string> generators;
};

// Where the pump slots and bee stocks stand in the world, and what they look like.
// A sprite that dresses the farm and does nothing else.
struct Decoration {
    std::string name;
    std::string sprite;
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
    int sortOrder = -50;
};

// The most tiles a ground may be laid in: each is an object of the farm.
inline constexpr int kMaxGroundTiles = 1024;
// Most generators content may have: each is a panel on the development page, built at start.
inline constexpr size_t kMaxGenerators = 1000;

struct FarmLayout {
    std::vector<engine::Vec2> pumpSpawnPositions;  // slot i stands at position i
    std::string pumpSlotSprite;
    std::vector<std::string> pumpModels;  // sprite by pump id; index 0 (no pump) is unused
    std::array<engine::Vec2, 4> stockPositions{};
    std::array<engine::Vec2, 4> pipePositions{};
    std::string pipeSprite;
    std::vector<std::string> stockModels;  // sprite by stock level; index 0 is the empty slot
    std::string groundSprite = "ground";
    engine::Vec2 groundSize{2400, 2400};
    // Laid as tiles of this size (one picture, drawn again and again) when set; unset, one
    // picture covers the whole ground. A big detailed ground takes a third of a second to
    // rasterise at full size; a tile takes a sixteenth of that.
    engine::Vec2 groundTile{0, 0};
    // How far the player may pan the view: the screen centre stays inside.
    engine::Rect panBounds{-600, -220, 1200, 440};
    std::vector<Decoration> decorations;
};

struct Content {
    GameData gameData;  // authored values; a new game overrides some of them
    NewGame newGame;    // what a new game sets over them, and its first product
    std::vector<GeneratorEntry> generators;
    // Every generator stands in exactly one tier. Content without a "tiers" section gets one
    // tier holding all generators in authored order.
    std::vector<TierEntry> tiers;
    std::vector<HoneyPump> honeyPumps;
    std::vector<BeeStock> beeStocks;
    std::vector<HoneyProduct> honeyProducts;
    std::vector<PrestigeLevel> prestigeLevels;
    FarmLayout layout;
    AdsSettings ads;
    BoosterSettings boosters;
    SiloShop silos;
    PiggyBank piggyBank;
};

// False with a message naming the offending entry when the text is not valid content.
bool ParseContent(std::string_view json, Content& out, std::string& error);
// Also checks that every sprite the content names is in the sprites folder beside the file.
bool LoadContent(const std::filesystem::path& file, Content& out, std::string& error);
// Every sprite the content names, with the entry that names it.
std::vector<std::pair<std::string, std::string>> NamedSprites(const Content& content);
#ifdef BEEFARM_CONTENT_DIR
// content/farm.json of the source tree (development builds only).
std::filesystem::path DefaultContentFile();
#endif

}  // namespace game
