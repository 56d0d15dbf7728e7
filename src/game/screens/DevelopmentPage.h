// The development page's contents: the honey and bee gauges, then every generator of the
// content in its tier, each with its own upgrade panel.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/GameContext.h"
#include "game/screens/Binder.h"

namespace game {

// Fills the development page. `pageContent` may be a scroll view (the rows go into its content),
// the content of one (a vertical layout), or a plain panel, in which case the gauges sit at
// its top and a scroll view of the tiers fills the rest. Each generator panel is an object
// named after the generator's asset name holding "GeneratorUi" and its field children, so a
// script reaches one buy button as "BeeWorker/GeneratorUi/buttonPanel/UpdateButton". With
// `wiring`, every field bound is remembered there.
void BuildDevelopmentPage(engine::Scene& scene, GameContext& context, engine::GameObject& pageContent, ui::Wiring* wiring = nullptr);

// A reduced panel for one generator (its total bonus), as the object `name` under `parent`.
engine::GameObject& BuildBegrenzerGeneratorPanel(engine::Scene& scene, GameContext& context, engine::GameObject& parent,
                                                 IdleEngine::Generators::Generator& generator, const std::string& name);

}  // namespace game
