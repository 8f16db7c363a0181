#pragma once
// The body of a caught alien on its way into the pet owner's backpack: the backpack room it takes and what it
// pays into the backpack's balance. Its weight and cost are copies of the alien configuration's, taken when the
// body is made, so a pooled alien reused meanwhile cannot change a load already under way. As a resource object
// it flies and falls like any other; its kind comes from the alien configuration's resource data (Init(data)).
// The caught alien rides under the body (its model is the body's look) until the catch completes.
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

    // A body given back with its alien still under it (a flight cut short, a level cleared) first hands the
    // alien back to the alien's own pool, so neither pool ends up holding the other's object.
    void Release(bool disableObject) override;

private:
    void ReleaseCarried();

    int _weight = 0;
    std::vector<ResourceCost> _cost;
};

} // namespace Gameplay::Resources
