#pragma once
// The character's reach for loose resources: a trigger around it whose touches hand every resource object
// lying free to the heap holder's pickup. Build adds one under the character's root.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class Transform;
class World;
} // namespace Engine

namespace Gameplay::Heaps {

class HeapHolder;

class ResourceCatcher : public Engine::Component {
public:
    static constexpr std::string_view kObjectName = "ResourceCatcher";

    // A sphere trigger of `radius` world units at `height` above `parent`'s origin.
    static ResourceCatcher& Build(Engine::World& world, Engine::Transform& parent, HeapHolder& holder, float radius,
                                  float height);

    void SetHolder(HeapHolder& holder) { _holder = &holder; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<HeapHolder> _holder;
};

} // namespace Gameplay::Heaps
