#pragma once
// The body of a caught alien on its way into the pet owner's backpack: the backpack room it takes and what it
// pays into the backpack's balance. Its weight and cost are copies of the alien configuration's, taken when the
// body is made, so a pooled alien reused meanwhile cannot change a load already under way. As a resource object
// it flies and falls like any other; its kind comes from the alien configuration's resource data (Init(data)).
#include "game/economy/ResourceCost.h"
#include "game/economy/objects/Resource.h"

#include <span>
#include <vector>

namespace Gameplay::Resources {

class AlienResource : public Resource {
public:
    using Resource::Init;
    // The copy from the alien's configuration; making the body from an alien calls this and Init(data).
    void Init(int weight, std::span<const ResourceCost> cost);

    int Weight() const { return _weight; }   // backpack units
    const std::vector<ResourceCost>& Cost() const { return _cost; }

private:
    int _weight = 0;
    std::vector<ResourceCost> _cost;
};

} // namespace Gameplay::Resources
