#include "game/economy/AlienResource.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/infrastructure/IPoolable.h"

namespace Gameplay::Resources {

void AlienResource::Init(int weight, std::span<const ResourceCost> cost) {
    _weight = weight;
    _cost.assign(cost.begin(), cost.end());
}

void AlienResource::Release(bool disableObject) {
    ReleaseCarried();
    _weight = 0;
    _cost.clear();
    Resource::Release(disableObject);
}

void AlienResource::ReleaseCarried() {
    const std::vector<Engine::Transform*>& children = GetTransform().Children();
    // Released items leave the list; an item its pool did not make stays, so walk from the back.
    for (size_t index = children.size(); index-- > 0;) {
        if (index >= children.size()) continue;
        Engine::SceneObject& child = children[index]->GetSceneObject();
        if (auto* item = child.GetComponent<Common::ObjectPool::IPoolable>()) item->Release(true);
    }
}

} // namespace Gameplay::Resources
