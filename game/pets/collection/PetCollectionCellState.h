#pragma once
// What one team cell shows in the collection window: open for a pet, ready to be bought, or shut.
#include <cstdint>

namespace Gameplay::Characters {

enum class PetCollectionCellState : int32_t { Unlocked = 0, AvailableToBuy = 1, Blocked = 2 };

} // namespace Gameplay::Characters
