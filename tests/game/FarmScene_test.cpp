// The assembled farm: a new game after ten seconds of play, the drawing of slots and stocks the
// same for a new game as for its save reloaded, a save held to the silos the content sells, the
// buildings that open their screens, the life that moves on it, and a clean tear-down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/SaveFileManager.h"

#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "game/FarmScene.h"
#include "game/GameContext.h"
#include "game/StateAccess.h"
#include "engine/Pointer.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/GeneratorUi.h"
#include "ui/GuiController.h"
#include "ui/HoneyPumpPanelUi.h"
#include "production/ProductionPurchases.h"
#include "ui/ProduceButtonUi.h"
#include "ui/SpeeCarBoosterPanelUi.h"

namespace {

struct Farm : ::testing::Test {
    game::GameContext c;
    std::unique_ptr<engine::Scene> scene;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game::LoadGameContext(c, game::DefaultContentFile(), error)) << error;
        SaveFileManager::DeleteSaveFiles();  // a new game, whatever an earlier test saved
        scene = std::make_unique<engine::Scene>();
        game::BuildFarmScene(*scene, c);
        scene->Begin();
    }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) scene->Frame(1.0f / 60);
    }
};

}  // namespace

TEST_F(Farm, NewGameAfterTenIdleSeconds) {
    Play(10);
    const auto s = nlohmann::json::parse(game::StateJson(c));
    const auto& g = s["GameData"];
    EXPECT_EQ(g["Silos"], 1);
    EXPECT_EQ(g["PreisProHoney"], 0.3);
    EXPECT_EQ(g["Money"], 0.0);
    EXPECT_EQ(g["producedBees"], 0.0);
    EXPECT_EQ(g["MaxProduceBees"], 300.0);
    EXPECT_EQ(g["MaxProduceHoneyPerMinute"], 800.0);
    EXPECT_EQ(g["ProduceBeesTimeFactor"], 3.0);
    EXPECT_EQ(g["ProduceBeesPerClick"], 1.0);
    // Pump 1 in slot 0: the pump calculator ran before the rate calculation grew the list.
    EXPECT_EQ(s["HoneypumpData"]["SlottListe"],
              nlohmann::json::parse(R"([{"id":0,"honeyPumpId":1},{"id":1,"honeyPumpId":0},{"id":2,"honeyPumpId":0},{"id":3,"honeyPumpId":0}])"));
    EXPECT_EQ(s["BeestockData"]["idInBeestock1"], 1);
    EXPECT_EQ(s["BeestockData"]["idInBeestock2"], 0);
    EXPECT_EQ(s["ProductData"]["ProductIdInSlott"], 1);
    EXPECT_EQ(s["PrestigeData"]["prestigeIdInSlott"], 0);
    EXPECT_EQ(g["PrestigeLevel"], 0);
    // Nine or ten ticks of zero honey for product 1.
    ASSERT_EQ(s["StatisticData"].size(), 1u);
    EXPECT_EQ(s["StatisticData"][0]["productid"], 1);
    EXPECT_EQ(s["StatisticData"][0]["earned"], 0.0);
}

TEST_F(Farm, SlotsPumpsStocksAndPipesAreDrawn) {
    Play(0.1);
    auto childNames = [](const engine::GameObject* o) {
        std::string out;
        for (auto& ch : o->children()) out += (out.empty() ? "" : ",") + ch->name();
        return out;
    };
    const engine::GameObject* pumps = scene->Find("Honeypumps");
    ASSERT_NE(pumps, nullptr);
    // Every slot the rate calculation's first pass added has its base from the first frame.
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos0")), "PumpSlotBase,Pump1");
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos1")), "PumpSlotBase");
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos3")), "PumpSlotBase");
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos4")), "");
    EXPECT_EQ(childNames(scene->Find("pos1")), "Beestock1");
    EXPECT_EQ(childNames(scene->Find("pos2")), "Beestock0");
    EXPECT_TRUE(scene->Find("rohr1") != nullptr);
    EXPECT_TRUE(scene->Find("rohr2") == nullptr);  // hidden: Find sees active objects only
    auto* model = pumps->FindChild("PumpPos0/Pump1")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->sprite, "pump_1");

    // A pump purchase redraws every slot the list now holds.
    std::string error;
    ASSERT_TRUE(game::SetField(c, "HoneypumpData.SlottListe.2.honeyPumpId", "3", error)) << error;
    HoneyPumpPanelUi::OnUpdateHoneypumpE.Raise();
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos1")), "PumpSlotBase");
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos2")), "PumpSlotBase,Pump3");
    EXPECT_EQ(c.gameData.MaxProduceHoneyPerMinute, 800 + 3500);
}

TEST_F(Farm, TheGroundIsLaidInTilesThatCoverItsSize) {
    const game::FarmLayout& L = c.content.layout;
    ASSERT_GT(L.groundTile.x, 0);
    const engine::GameObject* ground = scene->Find("Ground");
    ASSERT_NE(ground, nullptr);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (auto& tile : ground->children()) {
        const auto* sr = tile->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sr, nullptr) << tile->name();
        EXPECT_EQ(sr->sprite, L.groundSprite);
        const engine::Vec3 p = tile->transform.localPosition;
        left = std::min(left, p.x - sr->size.x / 2), right = std::max(right, p.x + sr->size.x / 2);
        bottom = std::min(bottom, p.y - sr->size.y / 2), top = std::max(top, p.y + sr->size.y / 2);
    }
    EXPECT_EQ(ground->children().size(), 16u);
    // Centred on the farm and no smaller than the ground the content asks for.
    EXPECT_FLOAT_EQ(left, -L.groundSize.x / 2);
    EXPECT_FLOAT_EQ(right, L.groundSize.x / 2);
    EXPECT_FLOAT_EQ(bottom, -L.groundSize.y / 2);
    EXPECT_FLOAT_EQ(top, L.groundSize.y / 2);
}

namespace {

// What the farm draws at its pump positions and stock pedestals, one entry per position.
std::string Drawing(engine::Scene& scene) {
    std::string out;
    auto add = [&out](const engine::GameObject* o) {
        out += o->name() + ":";
        for (auto& ch : o->children()) {
            if (!ch->destroying()) out += ch->name() + ",";
        }
        out += " ";
    };
    const engine::GameObject* pumps = scene.Find("Honeypumps");
    for (auto& pos : pumps->children()) add(pos.get());
    for (const char* p : {"pos1", "pos2", "pos3", "pos4"}) add(scene.Find(p));
    return out;
}

engine::Vec2 OnScreen(const engine::GameObject& o) { return engine::Camera::main()->WorldToScreen(engine::WorldPosition(o)); }

}  // namespace

TEST_F(Farm, ANewGameShowsTheFarmItsSaveShowsWhenReloaded) {
    Play(1.0 / 60);
    const std::string fresh = Drawing(*scene);
    EXPECT_NE(fresh.find("PumpPos3:PumpSlotBase, "), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("pos4:Beestock0, "), std::string::npos) << fresh;
    Play(6);  // saved within five seconds
    scene->ApplicationQuit();
    scene.reset();

    c.Init(game::Content(c.content));  // a new launch: the records as authored, then the save
    scene = std::make_unique<engine::Scene>();
    game::BuildFarmScene(*scene, c);
    scene->Begin();
    Play(1.0 / 60);
    EXPECT_EQ(Drawing(*scene), fresh);
}

TEST_F(Farm, ASaveLoadsWithAtMostTheSilosTheContentSells) {
    Play(1.0 / 60);
    c.gameData.Silos = c.content.silos.maxSilos + 5;  // a hand-edited save
    scene->ApplicationQuit();
    scene.reset();

    c.Init(game::Content(c.content));
    scene = std::make_unique<engine::Scene>();
    game::BuildFarmScene(*scene, c);
    scene->Begin();
    EXPECT_EQ(c.gameData.Silos, c.content.silos.maxSilos);
}

TEST_F(Farm, TheDrawingFollowsAPumpSlotUpgradeAndAPrestige) {
    Play(1.0 / 60);
    std::string error;
    ASSERT_TRUE(game::SetField(c, "Generators.ExtraPumpSlot.Owned", "1", error)) << error;
    GeneratorUi::OnBuyGeneratorE.Raise();
    EXPECT_EQ(scene->Find("PumpPos4")->childCount(), 1u);  // the new slot's base, at once

    // A prestige empties the slots the player filled; the farm shows it within a tick.
    ASSERT_TRUE(game::SetField(c, "HoneypumpData.SlottListe.2.honeyPumpId", "3", error)) << error;
    ASSERT_TRUE(game::SetField(c, "BeestockData.idInBeestock3", "2", error)) << error;
    HoneyPumpPanelUi::OnUpdateHoneypumpE.Raise();
    BeeStockPanelUi::OnBuyBeestockUiE.Raise();
    ASSERT_NE(scene->Find("Pump3"), nullptr);
    const PrestigeLevel* next = c.prestigeData.FindLevel(c.prestigeData.prestigeIdInSlott + 1);
    ASSERT_NE(next, nullptr);
    c.gameData.ProducedMoneyPerProduct = next->preisToUpgrade;
    ASSERT_TRUE(rules::UpgradePrestige(c.runRecords, *next));
    Play(1.1);
    EXPECT_EQ(scene->Find("Pump3"), nullptr);
    EXPECT_EQ(scene->Find("pos3")->child(0).name(), "Beestock0");
    EXPECT_EQ(scene->Find("PumpPos4")->childCount(), 0u);
}

TEST_F(Farm, TappingABuildingOpensItsScreenAndADragOpensNothing) {
    Play(1.0 / 60);
    auto& pointer = scene->System<engine::PointerInput>();
    GuiController* gui = GuiController::Find(*scene);
    ASSERT_NE(gui, nullptr);
    struct Case {
        const char* building;
        engine::ObjectHandle GuiController::*screen;
    };
    const Case cases[] = {
        {"Honeypumps/PumpPos1/PumpSlotBase", &GuiController::buyHoneyPumpPopUp},
        {"pos2", &GuiController::beeHousePage},
        {"HoneySilo", &GuiController::SiloPage},
        {"Farmhouse", &GuiController::ProductPage},
    };
    for (const Case& c : cases) {
        engine::GameObject* building = scene->Find("World")->FindChild(c.building);
        if (!building) building = scene->Find(c.building);
        ASSERT_NE(building, nullptr) << c.building;
        const engine::Vec2 at = OnScreen(*building);
        // A pan that ends over a building.
        pointer.Press(at + engine::Vec2{120, 0});
        pointer.Move(at + engine::Vec2{60, 0});
        pointer.Release(at);
        EXPECT_FALSE((gui->*c.screen)->activeSelf()) << c.building << " opened at the end of a drag";
        engine::Camera::main()->position = {};
        pointer.Press(at);
        EXPECT_EQ(pointer.Release(at), building) << c.building;
        EXPECT_TRUE((gui->*c.screen)->activeSelf()) << c.building;
        gui->DeselectAllPannels();
        gui->DeselectAllModals();
    }
}

TEST_F(Farm, TheFarmComesAliveAndDrawsOnlyPicturesTheContentHas) {
    c.gameData.MoneyRatePerMinute = 0;
    Play(1.0 / 60);
    c.gameData.producedBees = 10;  // enough for the speed cars
    ProduceButtonUi::OnProduceButtonClickE.Raise();
    SpeeCarBoosterPanelUi::OnBuyedSpeedCarBonusE.Raise(2);
    const engine::Vec2 truckAt = engine::WorldPosition(*scene->Find("HoneyTruck"));
    Play(0.3);
    EXPECT_NE(scene->Find("Bee"), nullptr);
    Play(12);
    EXPECT_NE(scene->Find("Butterfly"), nullptr);
    EXPECT_NE(scene->Find("HoneyBarrel"), nullptr);
    EXPECT_NE(scene->Find("SpeedCar"), nullptr);
    EXPECT_NE(engine::WorldPosition(*scene->Find("HoneyTruck")), truckAt);

    // Every sprite in the world, resting bees included, is a picture in the content folder.
    const auto sprites = game::DefaultContentFile().parent_path() / "sprites";
    for (auto* sr : scene->Find("World")->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (sr->sprite.empty()) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(sprites / (sr->sprite + ".svg"))) << sr->gameObject().Path() << ": " << sr->sprite;
    }
}
