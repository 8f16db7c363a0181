#pragma once
// Completes on a heap's first change after its start: with onReceived the first resource coming in (at
// once when the heap already holds some), otherwise the first leaving (at once when it is empty). The
// step that asks for a machine's first product, or for a pile to be taken.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Heaps {
class Heap;
}

namespace Gameplay::Resources {
class Resource;
}

namespace Gameplay::Tutorials {

class HeapTarget : public TargetBase {
public:
    void Setup(Heaps::Heap* heap, bool onReceived);
    Heaps::Heap* Heap() const { return _heap.Get(); }

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "Heap"; }

private:
    void SetListening(bool on);
    void Received(Resources::Resource&) { Changed(); }
    void Removed(Resources::Resource*) { Changed(); }
    void Changed();

    Engine::Ref<Heaps::Heap> _heap;
    Engine::Connection _changed;   // OnReceived or OnRemoved, as the target waits
    bool _onReceived = true;
};

} // namespace Gameplay::Tutorials
