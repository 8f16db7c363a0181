#include "game/economy/objects/ResourceObjects.h"

#include <string_view>

#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceTemplate.h"
#include "game/infrastructure/providers/PrefabProvider.h"

namespace Gameplay::Resources {

Resource* ResourceObjects::Take(const ResourceData& data, Engine::Vector3 position, Engine::Transform* parent) {
    using Providers::PrefabProvider;
    std::string_view prefab = ResourceTemplate::kTemplateName;
    // A loaded catalogue that lacks the entry has already said so; the built-in template stands in.
    if (PrefabProvider::IsInitialized() && PrefabProvider::Instance()->GetPrefabData()) {
        std::string_view named;
        if (PrefabProvider::TryGetResourcePrefab(named)) prefab = named;
    }
    Resource* resource = PrefabProvider::TakeFromPool<Resource>(prefab, position, parent);
    if (resource) resource->Init(data);
    return resource;
}

} // namespace Gameplay::Resources
