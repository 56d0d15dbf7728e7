// What a new game starts from, as the content gives it: the values set over the authored record
// when there is no save, and the product production starts with. A new game sets only the fields
// the content names; every other field keeps what the record holds.
#pragma once

#include <bitset>
#include <string_view>

#include "core/GameData.h"

class NewGame {
public:
    // The authored record with the new-game values set over it: what the run resets read the
    // starting capacities from.
    GameData record;
    int ProductIdInSlott = 1;

    // The fields are GameData's member names. False for a name GameData has not.
    bool Set(std::string_view field);
    bool Sets(std::string_view field) const;
    // Copies the fields the content names from `record` into `live`.
    void ApplyTo(GameData& live) const;

    // What a game starts from: `n`'s record, or the plain authored one when there is none.
    static const GameData& StartRecord(const NewGame* n) {
        static const GameData plain;
        return n ? n->record : plain;
    }

    // Every GameData field, in the record's order.
    static constexpr size_t kFieldCount = 0
#define BEEFARM_FIELD(type, member, saved, init, range, domain) +1
#define BEEFARM_UNSAVED(type, member, init, domain) +1
        BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
        ;

private:
    std::bitset<kFieldCount> sets_;
};
