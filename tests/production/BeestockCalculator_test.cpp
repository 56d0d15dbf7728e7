// BeestockCalculator: the bee cap from the four slots, the first run of a new game, and the
// redraw of stock models and pipes.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "core/Generator.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "production/BeestockCalculator.h"
#include "production/BeestockData.h"
#include "ui/BeeStockPanelUi.h"
#include "ui/GeneratorUi.h"
#include "ui/ProductPanelUi.h"

using namespace IdleEngine::Generators;

namespace {

// A scene with one calculator, four stock positions and four pipes. The calculator holds plain
// pointers to the records and generators of this fixture, so the scene has to go before they do;
// TearDown sees to that.
struct StockScene : ::testing::Test {
    GameData g;
    BeestockData data;
    std::vector<std::unique_ptr<Generator>> gens;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    BeestockCalculator* calc = nullptr;
    engine::GameObject* pos[4]{};
    engine::GameObject* pipe[4]{};

    void SetUp() override {
        // A level is the index into this list: level 0 holds no bees, level 1 holds 300 and level
        // 2 holds 750. The expected caps are sums of these.
        data.beeStocks = {{0, "none", 0, 0, ""}, {1, "skep", 300, 0, ""}, {2, "hive", 750, 0, ""}};
        auto& root = scene->CreateObject("Stocks");
        calc = &root.AddComponent<BeestockCalculator>();
        calc->_gameData = &g;
        calc->_beeStockData = &data;
        // The handles are separate members, so these arrays of pointers let one loop fill all
        // four.
        engine::ObjectHandle* p[] = {&calc->pos1, &calc->pos2, &calc->pos3, &calc->pos4};
        engine::ObjectHandle* r[] = {&calc->rohr1, &calc->rohr2, &calc->rohr3, &calc->rohr4};
        for (int i = 0; i < 4; ++i) {
            pos[i] = &root.AddChild("pos" + std::to_string(i + 1));
            pipe[i] = &root.AddChild("rohr" + std::to_string(i + 1));
            *p[i] = pos[i]->handle();
            *r[i] = pipe[i]->handle();
        }
        // One template per level, in the order of the levels. k is captured by value because the
        // templates run long after the loop has ended, and it goes into the model's name so that
        // Drawn can show which level was built.
        for (int k = 0; k <= 2; ++k) {
            calc->stockModelTemplates.push_back([k](engine::GameObject& parent) -> engine::GameObject& {
                return parent.AddChild("Stock" + std::to_string(k));
            });
        }
    }
    // The events are static and outlive the scene. After the scene is destroyed none may still
    // have a listener, or a later test could call into a dead calculator.
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(engine::EventBase::NonEmptyEvents().empty());
    }
    // gens owns the generator and the calculator's list only points to it. Moving the unique_ptr
    // does not move the object, so the pointer stays valid.
    void AddGenerator(GeneratorCalculationType c, double revenue, int owned) {
        auto gen = std::make_unique<Generator>();
        gen->generatorType = GeneratorType::BeestockMultiplier;
        gen->generatorCalculationType = c;
        gen->Revenue = revenue;
        gen->Owned = owned;
        calc->GeneratorList.push_back(gen.get());
        gens.push_back(std::move(gen));
    }
    // Writes each slot as "|" for a visible pipe or "." for a hidden one, then the names of its
    // models and a blank. Two models left in one slot would show as two names, so a redraw that
    // failed to remove the old one is caught.
    std::string Drawn() const {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            out += pipe[i]->activeSelf() ? "|" : ".";
            for (auto& c : pos[i]->children()) out += c->name();
            out += " ";
        }
        return out;
    }
    void Start() {
        scene->Begin();
        scene->Frame(0.016f);
    }
};

}  // namespace

TEST_F(StockScene, NewGameStartsWithLevelOneInSlotOne) {
    Start();
    EXPECT_EQ(data.idInBeestock1, 1);
    EXPECT_EQ(g.MaxProduceBees, 300);
    EXPECT_EQ(data.TotalMultiplier, 1);  // empty generator list: exactly 1
    EXPECT_EQ(g.MaxProduceBeesMultiplier, 1);
    // Empty slots get the empty model and no pipe.
    EXPECT_EQ(Drawn(), "|Stock1 .Stock0 .Stock0 .Stock0 ");
}

TEST_F(StockScene, CapSumsTheSlotsTimesTheAddedMultiplier) {
    struct Case {
        int s1, s2, s3, s4;
        std::vector<std::pair<GeneratorCalculationType, int>> gens;  // revenue 0.5 each
        double cap, m;
    };
    // In the first case 300 + 750 = 1050. In the second, four times 750 is 3000, and one owned
    // generator with revenue 0.5 raises the multiplier to 1.5, which gives 4500. In the third, 300
    // * 2 = 600 although none is owned.
    const Case cases[] = {
        {1, 2, 0, 0, {}, 1050, 1},
        {2, 2, 2, 2, {{GeneratorCalculationType::Adition, 1}}, 4500, 1.5},
        {1, 0, 0, 0, {{GeneratorCalculationType::Multiplication, 0}}, 600, 2},
        {0, 0, 0, 0, {}, 0, 1},
    };
    for (const Case& c : cases) {
        calc->GeneratorList.clear();
        for (auto [type, owned] : c.gens) AddGenerator(type, 0.5, owned);
        data.idInBeestock1 = c.s1;
        data.idInBeestock2 = c.s2;
        data.idInBeestock3 = c.s3;
        data.idInBeestock4 = c.s4;
        // Called directly, without starting the scene. The last case therefore stays at 0 bees:
        // the free level 1 of a new game comes with the start, not with the calculation.
        calc->Calculate();
        EXPECT_EQ(g.MaxProduceBees, c.cap);
        EXPECT_EQ(data.TotalMultiplier, c.m);
        EXPECT_EQ(g.MaxProduceBeesMultiplier, c.m);
    }
}

TEST_F(StockScene, StockAndProductEventsRedrawGeneratorPurchaseOnlyRecalculates) {
    Start();
    // The arguments are level, then slot: level 2 goes into slot 3. This changes only the data;
    // the cap and the picture follow with the events.
    data.UpdateBeeStock(2, 3);
    GeneratorUi::OnBuyGeneratorE.Raise();
    EXPECT_EQ(g.MaxProduceBees, 1050);
    EXPECT_EQ(Drawn(), "|Stock1 .Stock0 .Stock0 .Stock0 ");
    BeeStockPanelUi::OnBuyBeestockUiE.Raise();
    EXPECT_EQ(Drawn(), "|Stock1 .Stock0 |Stock2 .Stock0 ");
    // Level 0 empties the slot again, so the redraw must swap Stock2 for the empty model and hide
    // the pipe.
    data.UpdateBeeStock(0, 3);
    ProductPanelUi::OnChangeProductE.Raise();
    EXPECT_EQ(Drawn(), "|Stock1 .Stock0 .Stock0 .Stock0 ");
}

TEST_F(StockScene, LevelOutsideTheCatalogueHoldsNoBeesAndIsReported) {
    data.idInBeestock1 = 1;
    data.idInBeestock2 = 9;
    data.idInBeestock3 = -2;
    // Capturing starts before the scene does, because the levels are reported while it starts.
    engine::Log::StartCapture();
    Start();
    engine::Log::StopCapture();
    EXPECT_EQ(g.MaxProduceBees, 300);
    EXPECT_TRUE(engine::Log::CapturedContains("level 9 is outside the catalogue"));
    EXPECT_TRUE(engine::Log::CapturedContains("no model for level -2"));
    EXPECT_EQ(Drawn(), "|Stock1 | . .Stock0 ");  // pipes follow the level (> 0), models need an entry
}

TEST(BeestockData, UpdateBeeStockUsesSlotsOneToFour) {
    struct Case {
        int slot;
        int s1, s2, s3, s4;
    };
    const Case cases[] = {{1, 5, 0, 0, 0}, {2, 0, 5, 0, 0}, {3, 0, 0, 5, 0}, {4, 0, 0, 0, 5}, {0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        // A new record for each case, so every slot starts at 0. Slots 0 and 5 lie just outside
        // the range and must leave all four untouched.
        BeestockData d;
        d.UpdateBeeStock(5, c.slot);
        EXPECT_EQ(d.idInBeestock1, c.s1);
        EXPECT_EQ(d.idInBeestock2, c.s2);
        EXPECT_EQ(d.idInBeestock3, c.s3);
        EXPECT_EQ(d.idInBeestock4, c.s4);
    }
}
