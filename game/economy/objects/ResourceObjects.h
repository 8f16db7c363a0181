#pragma once
// Lends a generic resource object of a kind from the pool: the catalogue's resource template (the
// template provider's "resourcePrefab"), or the built-in "Resource" when no catalogue is loaded. Heaps,
// holders, machines and spawners make every new object through here.
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Resources {

class Resource;
class ResourceData;

class ResourceObjects {
public:
    // Init-ed with `data`, at `position` (world), under `parent` when given. Null, with a logged line,
    // when the template cannot be made; never throws.
    static Resource* Take(const ResourceData& data, Engine::Vector3 position, Engine::Transform* parent = nullptr);
};

} // namespace Gameplay::Resources
