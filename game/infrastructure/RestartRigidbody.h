#pragma once
// Stops the rigid body of a pooled item each time the item is taken from the pool again, so a
// reused resource or alien does not fly on with the speed it had when it was parked.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeRef.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Common::ObjectPool {

class PoolItem;

class RestartRigidbody : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void ResetVelocity();

    Engine::LifetimeRef<PoolItem> _poolItem;   // its own item, through every loan
    Engine::Ref<Engine::Rigidbody> _rb;
    Engine::EventToken _restartSubscription = 0;
};

} // namespace Common::ObjectPool
