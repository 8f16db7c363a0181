/*
 * Brings inputs in with a single jump and sends products either to the result heap or out onto the
 * ground. Both overrides feed the base class's cycle: InputProcess ends in WorkProcess, and
 * OutputProcess in SendToResultHeap or ProductPushed.
 */
#include "game/economy/machines/SimpleMachine.h"

#include "engine/core/SceneObject.h"
#include "game/economy/objects/Resource.h"

namespace Gameplay::Objects {

void SimpleMachine::InputProcess(Resource& resource, bool last) {
    Engine::Transform* enter = EnterStartPos();
    if (!enter) {
        WorkProcess(resource, last);
        return;
    }
    const MachineSettings& settings = GetMachineSettings();
    Engine::Ref<Machine> self(this);
    Engine::Ref<Resource> input(&resource);
    resource.JumpTo(*enter, enter->GetLocalScale(), settings.resourceEnterJumpHeight,
                    settings.resourceEnterJumpDuration, [self, input, last] {
                        auto* machine = static_cast<SimpleMachine*>(self.Get());
                        Resource* landed = input.Get();
                        if (machine && landed) machine->WorkProcess(*landed, last);
                    });
}

void SimpleMachine::OutputProcess(Resource& product) {
    if (Engine::Transform* exit = ExitStartPos()) product.WarpTo(*exit);
    // Must precede ProductPushed, which ends the run and asks CanEnter: at capacity 5 with 4
    // ready, counting first gives 5 and stops the next run.
    ProductReady();
    if (!_push.resourcePush) {
        SendToResultHeap(product);
        return;
    }
    const Engine::Vector3 forward = ExitStartPos() ? ExitStartPos()->Forward() : GetTransform().Forward();
    // Subscribes to the product's OnTaken before it flies off, so a pickup cannot be missed.
    ProductPushed(product);
    product.FlyPhysic(forward, _push.resourcePushForce);
}

} // namespace Gameplay::Objects
