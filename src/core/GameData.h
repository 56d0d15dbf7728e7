// GameData: the one run-wide game-state record. Every component that needs it holds a pointer to
// the single instance owned by the assembled game; nothing keeps copies of its numbers.
#pragma once

#include <string>

#include "core/GameDataFields.h"

class GameData {
public:
    // The asset name, written as the snapshot's Id.
    std::string name = "GameData";

#define BEEFARM_FIELD(type, member, saved, init, range, domain) type member = init;
#define BEEFARM_UNSAVED(type, member, init, domain) type member = init;
    BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED

    // Snapshot for the save file: every saved field, in declaration order, lower-case names.
    struct RuntimeData {
        std::string Id;
#define BEEFARM_FIELD(type, member, saved, init, range, domain) type saved{};
#define BEEFARM_UNSAVED(type, member, init, domain)
        BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
    };

    // Money from outside the tick (rewards, taps on scene objects) counts as earned money too.
    void AddMoney(double addMoney);
    // No cap test here: the production button limits the amount.
    void AddBees(double addBees);

    RuntimeData GetRestorableData() const;
    // Leaves ProduceBeesPerClick and ProduceBeesTimeFactor alone; the rate calculation restores them.
    void SetRestorableData(const RuntimeData& data);
};

// What a price reducer leaves of a price: half with its own reducer, a quarter when the other
// two are owned as well; the whole price without it.
inline double ReducerFactor(bool own, bool other, bool third) { return own ? (other && third ? 0.25 : 0.5) : 1; }
