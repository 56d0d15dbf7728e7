#include "game/FarmScene.h"
#include "game/CanvasScene.h"

#include <fmt/format.h>

#include "core/CalculatorManager.h"
#include "core/GameManager.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "persistence/SaveManager.h"
#include "production/BeestockCalculator.h"
#include "production/HoneypumpCalculator.h"
#include "world/HoneyPumpSlott3d.h"

namespace game {

namespace {

using namespace engine;

// A template that makes one sprite object under its parent, at the parent's origin.
Template SpriteTemplate(std::string name, std::string sprite, Vec2 size, int sortOrder) {
    return [name = std::move(name), sprite = std::move(sprite), size, sortOrder](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild(name);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = sprite;
        sr.size = size;
        sr.sortOrder = sortOrder;
        return o;
    };
}

GameObject& Positioned(GameObject& parent, std::string name, Vec2 p) {
    GameObject& o = parent.AddChild(std::move(name));
    o.transform.localPosition = {p.x, p.y, 0};
    return o;
}

}  // namespace

void BuildFarmScene(engine::Scene& scene, GameContext& context) {
    const FarmLayout& layout = context.content.layout;

    // The game's logic comes first in the tree: its components enable (and subscribe) before
    // the panels, and start in this order on the first frame. The pump calculator's first run
    // must come before the rate calculation's, or the new game's first slot stays without pump 1.
    GameObject& managers = scene.CreateObject("Managers");
    // The save manager loads when it is enabled, so it comes first: everything after it wakes up
    // on the restored records (or the new-game values).
    auto& save = managers.AddChild("SaveManager").AddComponent<SaveManager>();
    save._gameData = &context.gameData;
    save._beestockData = &context.beestockData;
    save._honeypumpData = &context.honeypumpData;
    save._productData = &context.productData;
    save._prestigeData = &context.prestigeData;
    save._statisticData = &context.statisticData;
    for (auto& g : context.generators) save._generatorListe.push_back(g.get());
    GameObject& world = scene.CreateObject("World");
    GameObject& cam = world.AddChild("Main Camera");
    cam.AddComponent<Camera>().panBounds = layout.panBounds;
    GameObject& ground = world.AddChild("Ground");
    auto& sr = ground.AddComponent<SpriteRenderer>();
    sr.sprite = layout.groundSprite;
    sr.size = layout.groundSize;
    sr.sortOrder = -100;
    GameObject& dressing = world.AddChild("Decorations");
    for (const Decoration& d : layout.decorations) {
        GameObject& o = Positioned(dressing, d.name, d.position);
        auto& deco = o.AddComponent<SpriteRenderer>();
        deco.sprite = d.sprite;
        deco.size = d.size;
        deco.sortOrder = d.sortOrder;
    }

    GameObject& pumps = world.AddChild("Honeypumps");
    auto& pumpCalc = managers.AddChild("HoneypumpCalculator").AddComponent<HoneypumpCalculator>();
    pumpCalc._gameData = &context.gameData;
    pumpCalc._honeypumpData = &context.honeypumpData;
    pumpCalc.GeneratorList = context.HoneypumpCalculatorList();
    for (size_t i = 0; i < layout.pumpSpawnPositions.size(); ++i) {
        pumpCalc.pumpSpawnPositions.push_back(Positioned(pumps, fmt::format("PumpPos{}", i), layout.pumpSpawnPositions[i]).handle());
    }
    pumpCalc.slotBaseTemplate = [sprite = layout.pumpSlotSprite](GameObject& parent) -> GameObject& {
        GameObject& o = parent.AddChild("PumpSlotBase");
        auto& base = o.AddComponent<SpriteRenderer>();
        base.sprite = sprite;
        base.size = {110, 60};
        base.sortOrder = 1;
        o.AddComponent<BoxCollider>().size = {110, 60};
        o.AddComponent<HoneyPumpSlott3d>();
        return o;
    };
    for (size_t k = 0; k < layout.pumpModels.size(); ++k) {
        pumpCalc.pumpModelTemplates.push_back(
            layout.pumpModels[k].empty() ? Template{} : SpriteTemplate(fmt::format("Pump{}", k), layout.pumpModels[k], {90, 120}, 2));
    }

    GameObject& stocks = world.AddChild("Beestocks");
    auto& stockCalc = managers.AddChild("BeestockCalculator").AddComponent<BeestockCalculator>();
    stockCalc._gameData = &context.gameData;
    stockCalc._beeStockData = &context.beestockData;
    stockCalc.GeneratorList = context.BeestockCalculatorList();
    ObjectHandle* pos[] = {&stockCalc.pos1, &stockCalc.pos2, &stockCalc.pos3, &stockCalc.pos4};
    ObjectHandle* rohr[] = {&stockCalc.rohr1, &stockCalc.rohr2, &stockCalc.rohr3, &stockCalc.rohr4};
    for (size_t i = 0; i < 4; ++i) {
        GameObject& pipe = Positioned(stocks, fmt::format("rohr{}", i + 1), layout.pipePositions[i]);
        auto& pipeSprite = pipe.AddComponent<SpriteRenderer>();
        pipeSprite.sprite = layout.pipeSprite;
        pipeSprite.size = {40, 160};
        pipeSprite.sortOrder = 0;
        pipe.SetActive(false);
        *rohr[i] = pipe.handle();
        *pos[i] = Positioned(stocks, fmt::format("pos{}", i + 1), layout.stockPositions[i]).handle();
    }
    for (size_t k = 0; k < layout.stockModels.size(); ++k) {
        stockCalc.stockModelTemplates.push_back(SpriteTemplate(fmt::format("Beestock{}", k), layout.stockModels[k], {180, 200}, 2));
    }

    auto& gameManager = managers.AddChild("GameManager").AddComponent<GameManager>();
    gameManager._gameData = &context.gameData;
    gameManager._productData = &context.productData;
    gameManager._statisticData = &context.statisticData;

    auto& calculator = managers.AddChild("CalculatorManager").AddComponent<CalculatorManager>();
    calculator._gameData = &context.gameData;
    calculator._honeypumpData = &context.honeypumpData;
    calculator.GeneratorList = context.CalculatorManagerList();

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    BuildCanvas(scene, context, canvas);
}

}  // namespace game
