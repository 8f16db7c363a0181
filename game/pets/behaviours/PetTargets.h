#pragma once
// How the combat behaviours read the owner's target lists: the nearest alien to the pet, whether a
// list still holds a living alien, whether it holds a given one. Handles whose alien has gone back to
// its pool are passed over, so a stale entry never stands for the alien the pool has made of it since.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"

namespace Gameplay::Characters::PetTargets {

// The alien with the smallest distance to `from`; on equal distances the earlier one. Empty when none lives.
Engine::Ref<Alien> Nearest(const std::vector<Engine::Ref<Alien>>& aliens, Engine::Vector3 from);
bool AnyAlive(const std::vector<Engine::Ref<Alien>>& aliens);
// The very alien of `alien`'s generation is listed.
bool Contains(const std::vector<Engine::Ref<Alien>>& aliens, const Engine::Ref<Alien>& alien);

} // namespace Gameplay::Characters::PetTargets
