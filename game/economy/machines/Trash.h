#pragma once
// A bin that swallows whatever the player drops into it: every object landing in its heap is taken out and
// goes back to its pool. The heap holder's trash routine drops the carried heap into it one object at a
// time once the player has stood in it for the action delay.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/holders/ITrashBin.h"

namespace Gameplay::Resources {
class Resource;
}

namespace Gameplay::Objects {

class Trash : public Engine::Component, public Heaps::ITrashBin {
public:
    // Each object it swallowed, just before it goes back to its pool.
    Engine::Event<Resources::Resource&> OnSwallowed;

    // Before the creation call.
    void Setup(Heaps::Heap* heap, float actionDelay = 2.0f);

    Heaps::Heap* TrashHeap() const override;
    float ActionDelay() const override { return _actionDelay; }   // seconds

    void Start() override;

private:
    void HeapAdded(Resources::Resource& resource);

    Engine::Ref<Heaps::Heap> _heap;
    float _actionDelay = 2.0f;
};

} // namespace Gameplay::Objects
