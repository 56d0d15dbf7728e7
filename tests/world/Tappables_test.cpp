// The farm's buildings as data: a pump slot base binds the slot record with its id, and the
// extra silo shows from the third silo on.
#include "WorldFixture.h"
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

TEST_F(Buildings, TheExtraSiloShowsFromTheThirdSilo) {
    for (int silos : {1, 2, 3, 4}) {
        NewScene();
        gameData.Silos = silos;
        engine::GameObject& building = world->AddChild("Silo");
        engine::GameObject& extra = world->AddChild("ExtraSilo");
        auto& d = building.AddComponent<DrawSilos>();
        d._gameData = &gameData;
        d.silosGO = extra.handle();
        scene->Begin();
        Play(1.0 / 60);
        EXPECT_EQ(extra.activeSelf(), silos > 2) << silos << " silos";
        gameData.Silos = 1;  // set once: a later change does not hide it again
        Play(1.0 / 60);
        EXPECT_EQ(extra.activeSelf(), silos > 2) << silos << " silos";
    }
}
