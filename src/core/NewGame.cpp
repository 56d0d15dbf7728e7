/*
 * Tracks which record fields the content has named and copies just those into a live game. A
 * field's bit is its position in the table, shared by the name list and ApplyTo.
 */
#include "core/NewGame.h"

#include <array>

namespace {

constexpr std::array<std::string_view, NewGame::kFieldCount> kNames = {
#define BEEFARM_FIELD(type, member, saved, init, range, domain) #member,
#define BEEFARM_UNSAVED(type, member, init, domain) #member,
    BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
};

constexpr size_t IndexOf(std::string_view field) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == field) return i;
    }
    return kNames.size();
}

}  // namespace

// Only marks the field; its value must be put in record separately.
bool NewGame::Set(std::string_view field) {
    const size_t i = IndexOf(field);
    if (i == kNames.size()) return false;
    sets_.set(i);
    return true;
}

bool NewGame::Sets(std::string_view field) const {
    const size_t i = IndexOf(field);
    return i < kNames.size() && sets_.test(i);
}

void NewGame::ApplyTo(GameData& live) const {
    size_t i = 0;
// The counter advances for unset fields too, keeping each bit with its own row.
#define BEEFARM_FIELD(type, member, saved, init, range, domain) \
    if (sets_.test(i++)) live.member = record.member;
#define BEEFARM_UNSAVED(type, member, init, domain) \
    if (sets_.test(i++)) live.member = record.member;
    BEEFARM_GAMEDATA_FIELDS(BEEFARM_FIELD, BEEFARM_UNSAVED)
#undef BEEFARM_FIELD
#undef BEEFARM_UNSAVED
}
