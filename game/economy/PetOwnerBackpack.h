#pragma once
// The pet owner's load of caught aliens: the summed weight of the bodies inside against a capacity from the
// backpack upgrade, and their pending payout. Nothing in it is spendable until ReleaseBackpack credits the whole
// payout to the global balance at the base. A plain object, created and owned by its pet owner; fill and payout
// are not saved, so a load not emptied at the base is lost with the level.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/AlienResource.h"
#include "game/economy/PetOwnerBackpackData.h"
#include "game/economy/ResourceAmounts.h"

#include <span>
#include <vector>

namespace Gameplay::Resources {

class PetOwnerBackpackHost;

struct BackpackState {
    int current = 0;
    int capacity = 0;
    friend bool operator==(const BackpackState&, const BackpackState&) = default;
};

class PetOwnerBackpack {
public:
    Engine::Event<int, int> OnStateChanged;                  // (current, capacity); current may exceed capacity
    Engine::Event<const ResourceAmounts&> OnBalanceChanged;  // the pending payout itself

    // Without a host the backpack only keeps the books (no swell, no report, icons start around the counters).
    explicit PetOwnerBackpack(int capacity, PetOwnerBackpackData data = {}, PetOwnerBackpackHost* host = nullptr);
    PetOwnerBackpack(const PetOwnerBackpack&) = delete;
    PetOwnerBackpack& operator=(const PetOwnerBackpack&) = delete;

    // A capacity below the current fill is kept as it is: the next release reports the load as full.
    void UpgradeCapacity(int value);
    bool IsAvailable(int weight) const;   // capacity >= current + weight
    // Counts the body's weight and payout when it fits; a body that does not fit is silently not counted.
    void GetAlienResource(AlienResource& body);
    void AddBalance(std::span<const ResourceCost> cost);   // one OnBalanceChanged for the whole list
    // Credits the payout to the global balance (saved, with the counters' fly-in from the backpack) and empties.
    void ReleaseBackpack();

    const ResourceAmounts& Balance() const { return _balance; }
    BackpackState State() const { return {_currentCount, _capacity}; }
    int CurrentCount() const { return _currentCount; }
    int Capacity() const { return _capacity; }
    const PetOwnerBackpackData& Data() const { return _data; }
    // Bodies put in since the last release; their objects are destroyed once counted, so handles read as gone.
    const std::vector<Engine::Ref<AlienResource>>& AlienResources() const { return _alienResources; }

private:
    PetOwnerBackpackData _data;
    PetOwnerBackpackHost* _host = nullptr;   // the owning pet owner, which outlives its backpack
    int _currentCount = 0;
    int _capacity = 0;
    std::vector<Engine::Ref<AlienResource>> _alienResources;
    ResourceAmounts _balance;
};

} // namespace Gameplay::Resources
