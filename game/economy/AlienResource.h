#pragma once
// The body of a caught alien on its way into the pet owner's backpack: the backpack room it takes and what it
// pays into the backpack's balance. Its weight and cost are copies of the alien configuration's, taken when the
// body is made, so a pooled alien reused meanwhile cannot change a load already under way.
#include "engine/core/Component.h"
#include "game/economy/ResourceCost.h"

#include <span>
#include <vector>

namespace Gameplay::Resources {

class AlienResource : public Engine::Component {
public:
    // The copy from the alien's configuration; making the body from an alien calls this.
    void Init(int weight, std::span<const ResourceCost> cost);

    int Weight() const { return _weight; }   // backpack units
    const std::vector<ResourceCost>& Cost() const { return _cost; }

private:
    int _weight = 0;
    std::vector<ResourceCost> _cost;
};

} // namespace Gameplay::Resources
