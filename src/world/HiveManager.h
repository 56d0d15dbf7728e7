// BeeHives::HiveManager: the place in the scene the hive records belong to; it has no behaviour.
#pragma once

#include "engine/GameObject.h"

namespace BeeHives {

class HiveManager : public engine::Component {};

}  // namespace BeeHives
