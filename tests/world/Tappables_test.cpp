// The farm's buildings as data: a pump slot base binds the slot record with its id, and every
// silo above the first shows its model.
#include "WorldFixture.h"
#include "core/Purchases.h"
#include "core/SiloShop.h"
#include "production/GameManager.h"
#include "production/HoneypumpData.h"
#include "world/DrawSilos.h"
#include "world/HoneyPumpSlott3d.h"

namespace {
struct Buildings : worldtest::WorldScene {};
}  // namespace

TEST_F(Buildings, APumpSlotBindsTheRecordWithItsId) {
    HoneypumpData pumps;
    pumps.SlottListe = {{0, 1}, {1, 0}, {2, 3}};
    auto& slot = world->AddChild("Base").AddComponent<HoneyPumpSlott3d>();
    slot._honeyPumpData = &pumps;
    slot.Init(2);
    ASSERT_TRUE(slot.slot());
    EXPECT_EQ(*slot.slot(), (HoneyPumpSlott{2, 3}));
    slot.Init(7);
    EXPECT_FALSE(slot.slot());
    EXPECT_EQ(slot.slotId, 7);
}

// Silo 1 is the building; every further silo has a model, shown from the first frame and at
// once when one is bought (not only at the next start), and hidden again when a loaded farm has
// fewer.
TEST_F(Buildings, EachSiloAboveTheFirstShowsItsModel) {
    SiloShop shop{.maxSilos = 5, .prices = {0, 0, 0, 0}};
    auto shown = [](const std::vector<engine::GameObject*>& models) {
        int n = 0;
        for (auto* m : models) n += m->activeSelf();
        return n;
    };
    for (int silos : {1, 2, 4}) {
        NewScene();
        gameData.Silos = silos;
        auto& d = world->AddChild("Silo").AddComponent<DrawSilos>();
        d._gameData = &gameData;
        std::vector<engine::GameObject*> models;
        for (int i = 0; i < 4; ++i) {
            models.push_back(&world->AddChild("ExtraSilo" + std::to_string(i + 2)));
            d.silosGO.push_back(models.back()->handle());
        }
        scene->Begin();
        Play(1.0 / 60);
        EXPECT_EQ(shown(models), silos - 1) << silos << " silos";
        ASSERT_TRUE(rules::BuySilo(gameData, shop));
        EXPECT_EQ(shown(models), silos) << "bought the silo after " << silos;
        EXPECT_TRUE(models[silos - 1]->activeSelf()) << "the new silo's own model";
        gameData.Silos = 1;
        GameManager::OnUpdateUiE.Raise();
        EXPECT_EQ(shown(models), 0) << "a farm loaded with one silo";
    }
}
