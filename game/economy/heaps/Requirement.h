#pragma once
// What a bubble shows and what a heap or an area asks for: a list of resource kinds with a number each
// (a heap's capacity of its kind, an area's price).
#include <vector>

namespace Gameplay::Resources {
class ResourceData;
}

namespace Gameplay::Heaps {

struct RequirementItem {
    const Resources::ResourceData* Data = nullptr;   // an authored kind (ResourceCatalogue); never owned
    int Count = 0;
};

class Requirement {
public:
    Requirement() = default;
    explicit Requirement(std::vector<RequirementItem> items) : Items(std::move(items)) {}

    std::vector<RequirementItem> Items;

    int SumMax() const;   // the items' counts added up
};

} // namespace Gameplay::Heaps
