#pragma once
// Stops the rigid body of a pooled item each time the item is taken from the pool again, so a
// reused resource or alien does not fly on with the speed it had when it was parked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Common::ObjectPool {

class RestartRigidbody : public Engine::Component {
public:
    void Start() override;

private:
    void ResetVelocity();

    Engine::Ref<Engine::Rigidbody> _rb;
};

} // namespace Common::ObjectPool
