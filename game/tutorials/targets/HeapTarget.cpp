#include "game/tutorials/targets/HeapTarget.h"

#include "game/economy/heaps/Heap.h"

namespace Gameplay::Tutorials {

void HeapTarget::Setup(Heaps::Heap* heap, bool onReceived) {
    _heap = heap;
    _onReceived = onReceived;
}

void HeapTarget::OnStart() {
    TargetBase::OnStart();
    Listen(false);
    const Heaps::Heap* heap = _heap.Get();
    const bool waiting = heap && (_onReceived ? heap->IsEmpty() : !heap->IsEmpty());
    if (!waiting) {
        Complete();
        return;
    }
    Listen(true);
}

void HeapTarget::OnDestroy() { Listen(false); }

void HeapTarget::Listen(bool on) {
    if (Heaps::Heap* old = _listened.Get()) {
        old->OnReceived.Unsubscribe(this, &HeapTarget::Received);
        old->OnRemoved.Unsubscribe(this, &HeapTarget::Removed);
    }
    _listened.Reset();
    if (!on) return;
    Heaps::Heap* heap = _heap.Get();
    if (!heap) return;
    _listened = heap;
    if (_onReceived) {
        heap->OnReceived.Subscribe(this, &HeapTarget::Received);
    } else {
        heap->OnRemoved.Subscribe(this, &HeapTarget::Removed);
    }
}

void HeapTarget::Changed() {
    Listen(false);
    Complete();
}

} // namespace Gameplay::Tutorials
