/*
 * Empties a heap as it fills: Start subscribes HeapAdded to the heap from Setup, and each object
 * added is taken out, announced and released.
 */
#include "game/economy/machines/Trash.h"

#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"

namespace Gameplay::Objects {

void Trash::Setup(Heaps::Heap* heap, float actionDelay) {
    _heap = heap;
    _actionDelay = actionDelay;
}

Heaps::Heap* Trash::TrashHeap() const { return _heap.Get(); }

void Trash::Start() {
    Heaps::Heap* heap = _heap.Get();
    if (!heap) return;
    Listen(heap->OnAdded, this, &Trash::HeapAdded);
}

void Trash::HeapAdded(Resources::Resource& resource) {
    if (Heaps::Heap* heap = _heap.Get()) heap->Remove(resource, false);
    // Raised before the release, so listeners still see the object as it was dropped.
    OnSwallowed.Raise(resource);
    resource.Release(true);
}

} // namespace Gameplay::Objects
