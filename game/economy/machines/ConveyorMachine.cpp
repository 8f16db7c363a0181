/*
 * Moves inputs into a machine and products out of it over two belts, as a chain of timed moves in
 * which each ending starts the next step. An input passes from InputProcess through SlideIn to the
 * base class's WorkProcess, with the last flag handed on unchanged. A product passes from
 * OutputProcess to SendToResultHeap. A missing point shortens the chain: the next step is then
 * called at once.
 */
#include "game/economy/machines/ConveyorMachine.h"

#include "engine/core/SceneObject.h"
#include "game/economy/objects/Resource.h"

namespace Gameplay::Objects {

void ConveyorMachine::SetBeltParts(const BeltParts& parts) {
    _enterEndPos = parts.enterEndPos ? &parts.enterEndPos->GetSceneObject() : nullptr;
    _exitEndPos = parts.exitEndPos ? &parts.exitEndPos->GetSceneObject() : nullptr;
}

void ConveyorMachine::InputProcess(Resource& resource, bool last) {
    Engine::Transform* enter = EnterStartPos();
    if (!enter) {
        SlideIn(resource, last);
        return;
    }
    const MachineSettings& settings = GetMachineSettings();
    // The jump ends later, when the machine or the resource may be gone, so the callback holds
    // Refs and checks both.
    Engine::Ref<ConveyorMachine> self(this);
    Engine::Ref<Resource> input(&resource);
    resource.JumpTo(*enter, enter->GetLocalScale(), settings.resourceEnterJumpHeight,
                    settings.resourceEnterJumpDuration, [self, input, last] {
                        ConveyorMachine* machine = self.Get();
                        Resource* landed = input.Get();
                        if (machine && landed) machine->SlideIn(*landed, last);
                    });
}

void ConveyorMachine::SlideIn(Resource& resource, bool last) {
    Engine::SceneObject* end = _enterEndPos.Get();
    if (!end) {
        WorkProcess(resource, last);
        return;
    }
    Engine::Ref<ConveyorMachine> self(this);
    Engine::Ref<Resource> input(&resource);
    resource.MoveTo(end->GetTransform(), _belt.resourceEnterDuration, [self, input, last] {
        ConveyorMachine* machine = self.Get();
        Resource* inside = input.Get();
        if (machine && inside) machine->WorkProcess(*inside, last);
    });
}

void ConveyorMachine::OutputProcess(Resource& product) {
    if (Engine::Transform* exit = ExitStartPos()) product.WarpTo(*exit);
    Engine::SceneObject* end = _exitEndPos.Get();
    if (!end) {
        ProductReady();
        SendToResultHeap(product);
        return;
    }
    Engine::Ref<ConveyorMachine> self(this);
    Engine::Ref<Resource> output(&product);
    product.MoveTo(end->GetTransform(), _belt.resourceExitDuration, [self, output] {
        ConveyorMachine* machine = self.Get();
        Resource* slid = output.Get();
        if (!machine) return;
        // The product vanished on the belt: the run is closed without ProductReady, as nothing is
        // left to take away.
        if (!slid) {
            machine->RunEnded();
            return;
        }
        // Counted as ready only at the belt's end; until then _resourcesIn alone keeps its place
        // in CanEnter.
        machine->ProductReady();
        machine->SendToResultHeap(*slid);
    });
}

} // namespace Gameplay::Objects
