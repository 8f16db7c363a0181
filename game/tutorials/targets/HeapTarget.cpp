/*
 * Waits for a heap to gain or lose a resource, choosing in OnStart between completing at once and
 * connecting to one heap event. Both event handlers end in Changed, which disconnects before
 * completing.
 */
#include "game/tutorials/targets/HeapTarget.h"

#include "game/economy/heaps/Heap.h"

namespace Gameplay::Tutorials {

void HeapTarget::Setup(Heaps::Heap* heap, bool onReceived) {
    _heap = heap;
    _onReceived = onReceived;
}

void HeapTarget::OnStart() {
    TargetBase::OnStart();
    SetListening(false);
    const Heaps::Heap* heap = _heap.Get();
    const bool waiting = heap && (_onReceived ? heap->IsEmpty() : !heap->IsEmpty());
    if (!waiting) {
        Complete();
        return;
    }
    SetListening(true);
}

void HeapTarget::OnDestroy() { SetListening(false); }

void HeapTarget::SetListening(bool on) {
    // Dropping the old connection first lets a restart or a new Setup reconnect without hearing
    // two heaps.
    _changed.Disconnect();
    if (!on) return;
    Heaps::Heap* heap = _heap.Get();
    if (!heap) return;
    _changed = _onReceived ? heap->OnReceived.Connect(this, &HeapTarget::Received)
                           : heap->OnRemoved.Connect(this, &HeapTarget::Removed);
}

void HeapTarget::Changed() {
    SetListening(false);
    Complete();
}

} // namespace Gameplay::Tutorials
