#include "game/economy/AlienResource.h"

namespace Gameplay::Resources {

void AlienResource::Init(int weight, std::span<const ResourceCost> cost) {
    _weight = weight;
    _cost.assign(cost.begin(), cost.end());
}

} // namespace Gameplay::Resources
