#pragma once
// How the combat behaviours read the owner's target lists: the nearest alien to the pet, whether a
// list still holds a living alien, whether it holds a given one. Handles whose alien has gone back to
// its pool are passed over, so a stale entry never stands for the alien the pool has made of it since.
#include <vector>

#include "engine/math/Vector.h"
#include "game/aliens/AlienHandle.h"

namespace Gameplay::Characters::PetTargets {

// The alien with the smallest distance to `from`; on equal distances the earlier one. Empty when none lives.
AlienHandle Nearest(const std::vector<AlienHandle>& aliens, Engine::Vector3 from);
bool AnyAlive(const std::vector<AlienHandle>& aliens);
// The very alien of `alien`'s generation is listed.
bool Contains(const std::vector<AlienHandle>& aliens, const AlienHandle& alien);

} // namespace Gameplay::Characters::PetTargets
