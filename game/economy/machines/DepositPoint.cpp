/*
 * Turns objects that land in a heap into units of the player's balance. Start subscribes HeapAdded
 * to the heap given in Setup, so Setup has to come first; without a heap the component stays idle.
 * Level parameters may change the heap's kind and capacity.
 */
#include "game/economy/machines/DepositPoint.h"

#include "engine/core/World.h"
#include "engine/storage/JsonReader.h"
#include "engine/render/Camera.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceData.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Objects {

void DepositPoint::Setup(Heaps::Heap* heap) { _heap = heap; }

void DepositPoint::ReadLevelParameters(const Engine::JsonReader& parameters) {
    Heaps::Heap* heap = _heap.Get();
    if (!parameters.Exists() || !heap) return;
    parameters.RejectUnknownFields({"resource", "capacity"});
    // The heap's present kind and capacity are the starting values, so a field left out keeps what
    // the heap already had.
    const Resources::ResourceData* kind = heap->PreferredResource();
    Resources::ResourceCatalogue::Read(parameters, "resource", kind);
    int capacity = heap->MaxCount();
    const Engine::JsonReader field = parameters.Field("capacity");
    field.Get(capacity);
    // Only an authored value is judged: 0 fails here, while an absent field passes whatever the
    // heap holds.
    if (field.Exists() && capacity < 1) field.Fail("expected a capacity of 1 or more");
    heap->SetResource(kind, capacity);
}

void DepositPoint::Start() {
    Heaps::Heap* heap = _heap.Get();
    if (!heap) return;
    Listen(heap->OnAdded, this, &DepositPoint::HeapAdded);
}

void DepositPoint::HeapAdded(Resources::Resource& resource) {
    const Resources::ResourceData* data = resource.Data();
    const int units = data ? data->CountInPrefab() : 0;
    if (Heaps::Heap* heap = _heap.Get()) heap->Remove(resource, false);
    if (data && units > 0) {
        const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
        const Engine::Vector3 screen = camera ? camera->WorldToScreenPoint(GetTransform().GetPosition()) : Engine::Vector3(0.0f);
        Resources::ResourceHandler::AddResource(data->Type(), units, true, screen, true);
        OnDeposited.Raise(resource, units);
    }
    // Released last, because OnDeposited's listeners are still handed the object; one with no data
    // or no units is released without banking anything.
    resource.Release(true);
}

} // namespace Gameplay::Objects
