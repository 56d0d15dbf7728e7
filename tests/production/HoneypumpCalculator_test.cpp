// HoneypumpCalculator: capacity from the installed pumps, the first run of a new game, and the
// redraw of slot bases and pump models.
#include <gtest/gtest.h>

#include <memory>

#include "production/CalculatorManager.h"
#include "core/GameData.h"
#include "core/Generator.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "production/HoneypumpCalculator.h"
#include "production/HoneypumpData.h"
#include "ui/GeneratorUi.h"
#include "ui/HoneyPumpPanelUi.h"
#include "ui/ProductPanelUi.h"
#include "world/HoneyPumpSlott3d.h"

using namespace IdleEngine::Generators;

namespace {

// Fixture that puts a HoneypumpCalculator into a real scene with six pump positions. Tests fill
// data.SlottListe and the generators, then call Start or Calculate; capacity is read from g, and
// drawing is read from the children of the positions. The scene owns calc and the positions, so
// those pointers are dead once TearDown has reset it.
struct PumpScene : ::testing::Test {
    GameData g;
    HoneypumpData data;
    std::vector<std::unique_ptr<Generator>> gens;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    HoneypumpCalculator* calc = nullptr;
    std::vector<engine::GameObject*> positions;
    int redraws = 0;

    void SetUp() override {
        // The third value is the pump's capacity. The expected results below are built from 800
        // for pump 1 and 1600 for pump 2.
        data.HoneyPumps = {{0, "none", 0, 0, ""}, {1, "small", 800, 0, ""}, {2, "big", 1600, 0, ""}};
        auto& root = scene->CreateObject("Pumps");
        calc = &root.AddComponent<HoneypumpCalculator>();
        calc->_gameData = &g;
        calc->_honeypumpData = &data;
        for (int i = 0; i < 6; ++i) {
            positions.push_back(&root.AddChild("Pos" + std::to_string(i)));
            calc->pumpSpawnPositions.push_back(positions.back()->handle());
        }
        // A template is a function that builds its object under the given position. The base
        // carries a HoneyPumpSlott3d so that the calculator can write the slot id into it, which
        // the tests read back.
        calc->slotBaseTemplate = [](engine::GameObject& parent) -> engine::GameObject& {
            auto& o = parent.AddChild("Base");
            o.AddComponent<HoneyPumpSlott3d>();
            return o;
        };
        // The list is indexed by pump id, so this empty entry is needed to keep pump 1 at index 1.
        calc->pumpModelTemplates.emplace_back();  // id 0 never drawn
        for (int k = 1; k <= 2; ++k) {
            // k is captured by value because the templates run long after this loop has ended.
            calc->pumpModelTemplates.push_back([k](engine::GameObject& parent) -> engine::GameObject& {
                return parent.AddChild("Pump" + std::to_string(k));
            });
        }
    }
    void TearDown() override {
        // The scene has to go before the check, since its components give up their event
        // subscriptions only when they are destroyed.
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    Generator& AddGenerator(GeneratorCalculationType calc_, double revenue, int owned) {
        auto gen = std::make_unique<Generator>();
        gen->_gameData = &g;
        gen->generatorType = GeneratorType::Honeypump;
        gen->generatorCalculationType = calc_;
        gen->Revenue = revenue;
        gen->Owned = owned;
        calc->GeneratorList.push_back(gen.get());
        gens.push_back(std::move(gen));
        return *gens.back();
    }
    // Names of the children of position i, in order.
    std::string Children(size_t i) const {
        std::string out;
        for (auto& c : positions[i]->children()) out += (out.empty() ? "" : ",") + c->name();
        return out;
    }
    // The component does its first calculation and drawing in the first frame, so slots and
    // generators meant for it must be set before this call.
    void Start() {
        scene->Begin();
        scene->Frame(0.016f);
    }
};

}  // namespace

// An empty slot list is replaced by one slot holding pump 1, so a new farm has capacity from the
// beginning: 800 * (1 + 0.5) = 1200.
TEST_F(PumpScene, NewGameStartsWithPumpOneInTheFirstSlot) {
    AddGenerator(GeneratorCalculationType::Adition, 0.5, 1);
    Start();
    ASSERT_EQ(data.SlottListe.size(), 1u);
    EXPECT_EQ(data.SlottListe[0], (HoneyPumpSlott{0, 1}));
    EXPECT_EQ(g.MaxProduceHoneyPerMinute, 800 * 1.5);
    EXPECT_EQ(g.PumpenMultiplier, 1.5);
    EXPECT_EQ(calc->Ergebnis, 1200);
    EXPECT_EQ(Children(0), "Base,Pump1");
    EXPECT_EQ(positions[0]->child(0).GetComponent<HoneyPumpSlott3d>()->slotId, 0);

    // The rate calculation that follows grows the list to four; an existing list is left alone.
    CalculatorManager rates;
    rates._gameData = &g;
    rates._honeypumpData = &data;
    // The order matters. Run first on an empty list, this calculation would create four empty
    // slots, and the calculator, finding a list already there, would not hand out the first pump.
    rates.Calculate();
    EXPECT_EQ(data.SlottListe.size(), 4u);
}

// The multiplier is 1 plus the sum of the effects, whatever their calculation type. Pumps 1 and 2
// together hold 2400. In the last case 1 + 0.5 + 1.5 = 3 gives 7200, and an unowned multiplication
// generator still doubles the capacity because its effect is 1.
TEST_F(PumpScene, CapacityMultiplierAddsGeneratorEffectsToOne) {
    struct Case {
        std::vector<std::pair<GeneratorCalculationType, int>> gens;  // revenue 0.25 each
        double m;
    };
    const Case cases[] = {
        {{}, 1},
        {{{GeneratorCalculationType::Adition, 0}}, 1},
        {{{GeneratorCalculationType::Multiplication, 0}}, 2},  // an unowned multiplication returns 1
        {{{GeneratorCalculationType::Adition, 2}, {GeneratorCalculationType::Multiplication, 2}}, 1 + 0.5 + 1.5},
    };
    data.SlottListe = {{0, 1}, {1, 2}, {2, 0}, {3, 0}};
    for (const Case& c : cases) {
        calc->GeneratorList.clear();
        for (auto [type, owned] : c.gens) AddGenerator(type, 0.25, owned);
        calc->Calculate();
        EXPECT_EQ(g.PumpenMultiplier, c.m);
        EXPECT_EQ(g.MaxProduceHoneyPerMinute, 2400 * c.m);
    }
}

// Start draws once and each of the two events draws again, yet every position ends with a single
// base. That holds only if a redraw removes the old children first. Position 5 has no slot and
// stays empty.
TEST_F(PumpScene, RedrawEmptiesEveryPositionAndDrawsBasesAndModels) {
    data.SlottListe = {{0, 1}, {1, 0}, {2, 2}, {3, 0}, {4, -3}};
    Start();
    ProductPanelUi::OnChangeProductE.Raise();
    HoneyPumpPanelUi::OnUpdateHoneypumpE.Raise();
    EXPECT_EQ(Children(0), "Base,Pump1");
    EXPECT_EQ(Children(1), "Base");
    EXPECT_EQ(Children(2), "Base,Pump2");
    EXPECT_EQ(Children(4), "Base");  // below 1: no model
    EXPECT_EQ(Children(5), "");
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(positions[i]->child(0).GetComponent<HoneyPumpSlott3d>()->slotId, int(i));

    // A shorter list after a reset leaves no stale models behind.
    data.SlottListe = {{0, 1}};
    // Position 2 is no longer named by any slot, so clearing only the positions in the list would
    // leave its old pump standing.
    HoneyPumpPanelUi::OnUpdateHoneypumpE.Raise();
    EXPECT_EQ(Children(0), "Base,Pump1");
    EXPECT_EQ(Children(2), "");
}

// The first drawing happens before the capture starts, so the two lines counted come from the
// product and pump events alone. A generator purchase changes capacity but not models: slot 0 now
// holds pump 2, the capacity follows to 1600, and the drawn model stays Pump1 until a redraw event
// arrives.
TEST_F(PumpScene, RedrawOnPumpAndProductEventsRecalculateOnGeneratorPurchase) {
    Start();
    engine::Log::StartCapture();
    ProductPanelUi::OnChangeProductE.Raise();
    HoneyPumpPanelUi::OnUpdateHoneypumpE.Raise();
    data.SlottListe[0].honeyPumpId = 2;
    GeneratorUi::OnBuyGeneratorE.Raise();
    engine::Log::StopCapture();
    size_t redrawLines = 0;
    for (const auto& l : engine::Log::Captured()) redrawLines += l.ends_with(": pumpen neuzeichnen");
    EXPECT_EQ(redrawLines, 2u);
    EXPECT_EQ(g.MaxProduceHoneyPerMinute, 1600);  // recalculated
    EXPECT_EQ(Children(0), "Base,Pump1");         // but not redrawn
}

// Pump id 7 adds nothing, leaving 800 + 1600 = 2400, and the remaining slots still count. The
// calculation and the drawing each report the id with their own message, and the slot keeps its
// base without a model.
TEST_F(PumpScene, UnknownPumpIdCountsAsEmptyAndIsReported) {
    data.SlottListe = {{0, 1}, {1, 7}, {2, 2}, {3, 0}};
    engine::Log::StartCapture();
    Start();
    engine::Log::StopCapture();
    EXPECT_EQ(g.MaxProduceHoneyPerMinute, 2400);
    EXPECT_TRUE(engine::Log::CapturedContains("pump id 7 has no catalogue entry"));
    EXPECT_TRUE(engine::Log::CapturedContains("no model for pump id 7"));
    EXPECT_EQ(Children(1), "Base");
}

// Two entries share slot id 1 here, and only the first of them receives pump 3. The search goes by
// slot id, not by position, and an id that isn't found adds no entry.
TEST(HoneypumpData, UpdatePumpSlottSetsTheFirstSlotWithThatIdAndLogs) {
    HoneypumpData d;
    d.SlottListe = {{0, 1}, {1, 0}, {1, 0}};
    engine::Log::StartCapture();
    d.UpdatePumpSlott(1, 3);
    d.UpdatePumpSlott(9, 3);  // no such slot: nothing changes
    engine::Log::StopCapture();
    EXPECT_EQ(d.SlottListe, (std::vector<HoneyPumpSlott>{{0, 1}, {1, 3}, {1, 0}}));
    EXPECT_TRUE(engine::Log::CapturedContains("Slott: 1 HoneypumpeId: 3"));
}
