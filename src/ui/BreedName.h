// The term that names a prestige level's bee: "prestigeBee<id>" where the texts have one, else
// the level's own name, so a breed past the translated ones is still named.
#pragma once

#include <string>

#include "engine/Localization.h"
#include "production/PrestigeLevel.h"

inline std::string BreedTerm(const PrestigeLevel& level, const engine::Localization* loc) {
    std::string term = "prestigeBee" + std::to_string(level.id);
    if (loc && loc->Translate(term) != term) return term;
    return level.levelName;
}
