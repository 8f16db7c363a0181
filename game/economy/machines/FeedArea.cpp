/*
 * Breaks paid packets into single objects and sends them to a machine's input heap. Start
 * subscribes PacketLanded to the pay-in heap, so Setup must have run before it. The other methods
 * answer the questions of IPayInArea from the two heaps and the settings, and give null, zero or
 * false when a heap they need is gone.
 */
#include "game/economy/machines/FeedArea.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"

namespace Gameplay::Objects {

void FeedArea::Setup(const Parts& parts, const Settings& settings) {
    _payInHeap = parts.payInHeap;
    _inputHeap = parts.inputHeap;
    _settings = settings;
}

Heaps::Heap* FeedArea::PayInHeap() const { return _payInHeap.Get(); }

const Resources::ResourceData* FeedArea::BuildResource() const {
    if (_settings.feedResource) return _settings.feedResource;
    const Heaps::Heap* input = _inputHeap.Get();
    return input ? input->PreferredResource() : nullptr;
}

int FeedArea::Residual() const {
    const Heaps::Heap* input = _inputHeap.Get();
    const Heaps::Heap* payIn = _payInHeap.Get();
    if (!input || !payIn) return 0;
    // Units in the pay-in heap are already paid, so they use up room: space for 10 with 4 paid in
    // leaves 6 to ask for.
    return input->Residual() - payIn->GetResourcesCount();
}

bool FeedArea::IsAreaActive() const {
    const Heaps::Heap* input = _inputHeap.Get();
    return IsActiveAndEnabled() && input && input->IsActiveAndEnabled();
}

void FeedArea::Start() {
    if (Heaps::Heap* payIn = _payInHeap.Get()) {
        // Packets only pass through; room for as many as the machine can take keeps them growing.
        if (const Heaps::Heap* input = _inputHeap.Get()) payIn->SetMax(input->MaxCount());
        Listen(payIn->OnAdded, this, &FeedArea::PacketLanded);
    }
}

void FeedArea::PacketLanded(Resource& packet) {
    // Count, kind and position are read before the packet is released, since a pooled object may
    // not keep them. A negative count becomes 0 and yields no objects.
    const int units = std::max(packet.Count(), 0);
    const ResourceData* kind = packet.Data() ? packet.Data() : BuildResource();
    const Engine::Vector3 from = packet.GetTransform().GetPosition();
    if (Heaps::Heap* payIn = _payInHeap.Get()) payIn->Remove(packet, true);
    packet.Release(true);
    if (!kind) return;
    Heaps::Heap* input = _inputHeap.Get();
    for (int i = 0; i < units; ++i) {
        Resource* unit = Resources::ResourceObjects::Take(*kind, from);
        if (!unit) continue;
        ++_fedCount;
        // Room is tested for each unit, so one packet can be split between the heap and the
        // ground.
        if (input && !input->IsFull()) {
            unit->JumpTo(*input, true);
        } else {
            // Paid for but with no room left: it waits on the ground beside the pad.
            unit->Fall();
        }
    }
}

} // namespace Gameplay::Objects
