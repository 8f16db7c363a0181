#pragma once
// A store the player drops carried resources into to bank them: every object landing in its heap goes back to
// its pool and its kind's CountInPrefab units go into the balance, flying to the counters from where it stands.
// The heap is fillable, so the heap holder hands it the carried heap's objects of its kind one at a time.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Gameplay::Heaps {
class Heap;
}

namespace Gameplay::Resources {
class Resource;
}

namespace Gameplay::Objects {

class DepositPoint : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    // Units banked by each object, with its kind.
    Engine::Event<Resources::Resource&, int> OnDeposited;

    void Setup(Heaps::Heap* heap);   // before the creation call
    Heaps::Heap* GetHeap() const { return _heap.Get(); }

    // {"resource": the kind it banks, "capacity": objects at once}, both optional.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Start() override;

private:
    void HeapAdded(Resources::Resource& resource);

    Engine::Ref<Heaps::Heap> _heap;
};

} // namespace Gameplay::Objects
