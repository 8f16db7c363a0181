#pragma once
// Marks the game-scene object whose transform receives the level instances of the template-based
// level manager.
#include "engine/core/Component.h"

namespace Infrastructure {

class PrefabBasedLevelHolder : public Engine::Component {};

} // namespace Infrastructure
