// The assembled farm: a new game after ten seconds of play, the drawing of slots and stocks,
// and a clean tear-down.
#include <gtest/gtest.h>

#include "persistence/SaveFileManager.h"

#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "game/FarmScene.h"
#include "game/GameContext.h"
#include "game/StateAccess.h"
#include "ui/HoneyPumpPanelUi.h"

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
    // The pump calculator drew one slot before the rate calculation added three more.
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos0")), "PumpSlotBase,Pump1");
    EXPECT_EQ(childNames(pumps->FindChild("PumpPos1")), "");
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
