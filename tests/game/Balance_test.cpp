// The authored economy against its design goals, played by a simple active player on the real
// content and the real scene: tap whenever the button is ready, buy the cheapest useful offer.
#include <gtest/gtest.h>

#include "persistence/SaveFileManager.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "core/Generator.h"
#include "engine/Scene.h"
#include "game/FarmScene.h"
#include "game/GameContext.h"
#include "production/ProductionPurchases.h"
#include "core/Purchases.h"

using namespace IdleEngine::Generators;

namespace {

struct Outcome {
    // -1 means it never happened, here and in the other times. The test needs its lower bounds
    // because -1 would satisfy an upper bound.
    double firstPurchaseAt = -1;  // seconds of play
    double secondProductAt = -1;
    double moneyAt15Min = 0;
    int purchases = 0;
    std::vector<double> tierOpenAt;  // seconds until the points of each tier were collected
};

Outcome Play(double seconds) {
    game::GameContext c;
    std::string error;
    EXPECT_TRUE(game::LoadGameContext(c, game::DefaultContentFile(), error)) << error;
    engine::Scene scene;
    // Has to come before the scene is built and begun, so that the run starts from a new farm and
    // not from an earlier test's progress.
    SaveFileManager::DeleteSaveFiles();
    game::BuildFarmScene(scene, c);
    scene.Begin();

    GameData& g = c.gameData;
    // The goal is measured by when this price has been earned; the simulated player never switches
    // product.
    const double secondPrice = c.productData.FindProduct(2)->upgradePrice;
    constexpr double kDt = 1.0 / 60;
    constexpr double kReaction = 0.25;  // a player taps a little after the button is ready
    // The huge start value lets the first frame tap at once, while the first look at the shop
    // waits a full second.
    double sinceTap = 1e9, sinceShop = 0;
    Outcome out;
    out.tierOpenAt.assign(c.content.tiers.size(), -1);
    const auto frames = static_cast<long>(seconds / kDt);
    for (long f = 0; f < frames; ++f) {
        // Computed from the frame number instead of summed, so rounding errors do not build up
        // over some 90000 frames.
        const double t = f * kDt;
        scene.Frame(static_cast<float>(kDt));
        sinceTap += kDt;
        sinceShop += kDt;
        // The clamp keeps a negative factor from eating into the reaction time. A factor of 2
        // means a tap every 2.25 s or so, rounded up to a frame.
        if (sinceTap >= std::max(0.0f, g.ProduceBeesTimeFactor) + kReaction) {
            // The tap adds no more than the space left: with 95 of 100 bees and 10 per click, 5
            // are added. A tap on a full farm adds nothing but still restarts the wait.
            const double room = g.MaxProduceBees - g.producedBees;
            if (room > 0) g.AddBees(std::min(room, g.ProduceBeesPerClick));
            sinceTap = 0;
        }
        // One look per second and at most one purchase per look, however much money there is.
        if (sinceShop >= 1) {
            sinceShop = 0;
            // Cheapest affordable offer that earns money: generators feeding the rates, or a stock.
            Generator* best = nullptr;
            double bestPrice = std::numeric_limits<double>::infinity();
            for (auto& gen : c.generators) {
                if (gen->currency != Currency::Gold || g.EngeenirigPoints < gen->PointsForActivate) continue;
                if (gen->generatorType == GeneratorType::Honeypump || gen->generatorType == GeneratorType::PumpenSlott) continue;
                const double price = gen->UpdateNextBiuildCosts();
                // The strict comparison keeps the earlier generator when two cost the same.
                if (gen->CanBuild(g) && price < bestPrice) best = gen.get(), bestPrice = price;
            }
            int stockSlot = 0, stockLevel = 0;
            // More room is worth buying only when the farm is nearly full: at a maximum of 100
            // bees, stocks are considered from 85.
            if (g.producedBees >= 0.85 * g.MaxProduceBees) {
                for (int slot = 1; slot <= 4; ++slot) {
                    // Only the level directly above the one in the slot is tried. StockAt may
                    // return null, so the pointer is tested before its price.
                    const int next = c.beestockData.LevelInSlot(slot) + 1;
                    const BeeStock* s = c.beestockData.StockAt(next);
                    if (s && s->price <= g.Money && s->price < bestPrice) {
                        // bestPrice carries over from the generators, so a stock wins only by
                        // being strictly cheaper. Clearing best then makes sure just one of the
                        // two purchases below happens.
                        best = nullptr, bestPrice = s->price, stockSlot = slot, stockLevel = next;
                    }
                }
            }
            if (best) {
                rules::BuyGeneratorLevels(*best, g, BuyAmount::One);
            } else if (stockSlot) {
                rules::BuyStock(g, c.beestockData, stockLevel, stockSlot);
            }
            if ((best || stockSlot) && out.firstPurchaseAt < 0) out.firstPurchaseAt = t;
            out.purchases += (best || stockSlot) ? 1 : 0;
        }
        // The test for a negative value records only the first time the goal is met; the tier
        // times below work the same way.
        if (out.secondProductAt < 0 && g.ProducedMoneyPerProduct >= secondPrice) out.secondProductAt = t;
        for (size_t k = 0; k < out.tierOpenAt.size(); ++k) {
            if (out.tierOpenAt[k] < 0 && g.EngeenirigPoints >= c.content.tiers[k].PointsMax) out.tierOpenAt[k] = t;
        }
        // True for a single frame, the one 900 s in. A run shorter than that leaves the figure at
        // 0.
        if (f == static_cast<long>(900 / kDt)) out.moneyAt15Min = g.ProducedMoneyPerProduct;
    }
    return out;
}

}  // namespace

TEST(Balance, FirstUpgradeWithinAMinuteSecondProductInAboutFifteen) {
    // Runs past the 18-minute upper limit, so a somewhat late second product is reported with its
    // real time instead of -1.
    const Outcome o = Play(25 * 60);
    std::printf("balance: first purchase at %.0f s, second product reachable at %.0f s (%.1f min), "
                "money made in 15 min %.0f, %d purchases\n",
                o.firstPurchaseAt, o.secondProductAt, o.secondProductAt / 60, o.moneyAt15Min, o.purchases);
    EXPECT_GE(o.firstPurchaseAt, 0);
    EXPECT_LE(o.firstPurchaseAt, 60);
    EXPECT_GE(o.secondProductAt, 12 * 60);
    EXPECT_LE(o.secondProductAt, 18 * 60);
    // Every tier of the development page opens within the first product's run.
    for (size_t k = 0; k < o.tierOpenAt.size(); ++k) {
        std::printf("balance: tier %zu open at %.0f s\n", k, o.tierOpenAt[k]);
        EXPECT_GE(o.tierOpenAt[k], 0) << "tier " << k;
        EXPECT_LE(o.tierOpenAt[k], o.secondProductAt) << "tier " << k;
    }
}
