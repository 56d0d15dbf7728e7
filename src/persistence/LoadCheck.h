// One load of arbitrary bytes, as the fuzzer and the corpus replay run it: the text either
// reads, and then survives a write and a second read unchanged, or it is refused with a reason.
// What reads is then brought into range; a second pass finds nothing more to correct.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/SaveFormat.h"

namespace persistence {

// Returns true when the text was read. Aborts when a read state does not write back the same.
inline bool CheckLoadOf(std::string_view bytes) {
    ParseResult first = ParseSavingData(bytes);
    if (!first.data) return false;
    const std::string written = SerializeSavingData(*first.data);
    ParseResult again = ParseSavingData(written);
    if (!again.data || SerializeSavingData(*again.data) != written) std::abort();

    SaveLimits limits;
    limits.pumpIds = {0, 1, 2, 3};
    limits.stockLevels = 4;
    limits.productIds = {1, 2, 3};
    limits.prestigeIds = {0, 1};
    limits.ownedMax = {{"BeeWorker", 50}, {"ExtraPumpSlot", 4}};
    limits.baseCost = {{"BeeWorker", 5}, {"ExtraPumpSlot", 1000}};
    BringIntoRange(*first.data, limits);
    if (!BringIntoRange(*first.data, limits).empty()) std::abort();
    if (!ParseSavingData(SerializeSavingData(*first.data)).data) std::abort();
    return true;
}

}  // namespace persistence
