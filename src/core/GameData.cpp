/*
 * Adds rewards to the running totals and copies the record to and from its save snapshot. Both
 * copies expand the same field table, so each saved row is written and read back alike.
 */
#include "core/GameData.h"

#include "core/Amount.h"

void GameData::AddMoney(double addMoney) {
    Money = amount::Add(Money, addMoney);
    ProducedMoneyPerProduct = amount::Add(ProducedMoneyPerProduct, addMoney);
    ProducedMoneyAllTime = amount::Add(ProducedMoneyAllTime, addMoney);
}

void GameData::AddBees(double addBees) {
    producedBees = amount::Add(producedBees, addBees);
    producedBeesAllTimes = amount::Add(producedBeesAllTimes, addBees);
}

GameData::RuntimeData GameData::GetRestorableData() const {
    RuntimeData d;
    d.Id = name;
#define BEEFARM_FIELD(type, member, saved, init, range, domain) d.saved = member;
#define BEEFARM_UNSAVED(type, member, init, domain)
    BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
    return d;
}

// Nothing is range-checked and d.Id is not compared, so the caller must pass values already fit
// for this record.
void GameData::SetRestorableData(const RuntimeData& d) {
#define BEEFARM_FIELD(type, member, saved, init, range, domain) member = d.saved;
#define BEEFARM_UNSAVED(type, member, init, domain)
    BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
}
