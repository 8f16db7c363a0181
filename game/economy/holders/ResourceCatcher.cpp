/*
 * Builds a trigger sphere under a parent transform and passes each touching object that carries a
 * resource component to the heap holder, which decides whether to take it.
 */
#include "game/economy/holders/ResourceCatcher.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/objects/Resource.h"

namespace Gameplay::Heaps {

ResourceCatcher& ResourceCatcher::Build(Engine::World& world, Engine::Transform& parent, HeapHolder& holder,
                                        float radius, float height) {
    Engine::SceneObject& object = world.CreateObject(std::string(kObjectName), &parent);
    object.GetTransform().SetLocalPosition(Engine::Vector3(0.0f, height, 0.0f));
    auto& sphere = object.AddComponent<Engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(radius);
    auto& catcher = object.AddComponent<ResourceCatcher>();
    // Until this runs the catcher has no holder, and OnTriggerEnter ignores every touch.
    catcher.SetHolder(holder);
    return catcher;
}

void ResourceCatcher::OnTriggerEnter(Engine::Collider& other) {
    HeapHolder* holder = _holder.Get();
    if (!holder) return;
    // The resource is looked up on the collider's own object; GetFallResource then ignores one
    // that isn't lying free.
    auto* resource = other.GetSceneObject().GetComponent<Resources::Resource>();
    if (resource) holder->GetFallResource(*resource);
}

} // namespace Gameplay::Heaps
