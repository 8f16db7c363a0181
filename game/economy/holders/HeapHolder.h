#pragma once
// What lets a character carry a heap and trade with the world. It sits on the character's root, beside the
// body whose collider meets the economy's triggers, and runs one routine for each kind of place it stands in:
//   a heap (HeapCor): picks up from a storage or output heap, or fills an input heap from the carried one;
//   a trash bin (StayTrashCor): drops the carried heap into the bin one object at a time;
//   a pay-in area (StayArea): pays the area's kind from the account in packets that grow while it stands.
// Entering a place's trigger starts its routine (one per heap, one trash and one area at a time), leaving it
// stops it. Kinds listed in the settings are not carried but converted on pickup: the object flies into the
// hide point and its units go to the account (the balance, or the holder's private account). Loose objects
// lying free reach it through its resource catcher (GetFallResource).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/economy/holders/HeapHolderSettings.h"
#include "game/infrastructure/InterfaceRef.h"

namespace Engine {
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Resources {
class Resource;
}

namespace Gameplay::Heaps {

class Heap;
class IHeapHolderOwner;
class IPayInArea;
class ITrashBin;

class HeapHolder : public Engine::Component {
public:
    using Resource = Resources::Resource;
    using ResourceType = Infrastructure::Enums::ResourceType;

    // Each loose object the holder took: picked up from the ground or taken from a heap it stands in.
    Engine::Event<Resource&> OnPickedUp;

    // What the character's builder wires before the creation call. A holder without a heap still converts.
    struct Parts {
        IHeapHolderOwner* owner = nullptr;              // a component; without one the character never walks
        Heap* myHeap = nullptr;                         // the carried heap
        Engine::Transform* hideResourcePoint = nullptr; // converted objects fly into it; the holder's own when missing
        Engine::Transform* heapAnchor = nullptr;        // the carried heap sits at an offset from it (hand or back)
    };
    void Setup(const Parts& parts, const HeapHolderSettings& settings);
    const HeapHolderSettings& Settings() const { return _settings; }

    Heap* MyHeap() const;

    // ---- pickup and conversion
    // An object lying free (IsFell) is converted when its kind converts, or jumps into the carried heap while
    // that has room; anything else is ignored and stays where it lies. `callback` runs once a converted
    // object has landed (a caught alien's body completes its catch there); a stacked object never calls it.
    // True when the holder took the object.
    bool GetFallResource(Resource& resource, std::function<void()> callback = {});
    bool IsResourceNeedConvert(ResourceType type) const;
    // The object jumps into the hide point, shrinking to the carried heap's ConvertResourceEndSize; on landing
    // its kind's CountInPrefab units go to the account (a caught alien's body pays through the backpack
    // instead), `callback` runs, and the object goes back to its pool.
    void ConvertResource(Resource& resource, std::function<void()> callback = {});

    // ---- the account: the global balance or the private one, as the settings say
    // Negative counts are refused with a logged line and change nothing.
    void AddResourceToAccount(ResourceType type, int count, Engine::Vector3 screenPosition);
    int GetResourceCountOnAccount(ResourceType type) const;
    // False, changing nothing, when the account holds less than `count`.
    bool TrySubtractResourceFromAccount(ResourceType type, int count);
    bool CanBuy(ResourceType type, int count) const;
    const std::map<ResourceType, int>& PrivateResourceAccount() const { return _privateResourceAccount; }

    // ---- the carried heap's place
    void SetHeapOnHand();
    void SetHeapOnBack();
    bool HeapOnHand() const { return _settings.heapOnHand; }
    float HeapOnHandWeight() const { return _handWeight; }   // 0..1, tweened towards the wanted pose

    // ---- the standing routines; entering and leaving triggers call these, tests may too
    void StartHeap(Heap& heap);   // restarts the heap's routine when it runs
    void StopHeap(Heap& heap);
    void StartTrash(ITrashBin& trash);
    void StopTrash();
    // Ignored while the character is dead. `endCallback` runs when the routine ends by itself (the area
    // went away or closed while it waited), never when it is stopped.
    void StartArea(IPayInArea& area, std::function<void()> endCallback = {});
    void StopArea();
    bool IsTrading(const Heap& heap) const;   // the heap's routine runs
    bool IsInTrash() const;
    bool IsInArea() const;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    struct HeapRoutine {
        Engine::Ref<Heap> heap;
        Engine::RoutineHandle routine;
    };

    Engine::Routine HeapCor(Engine::Ref<Heap> heap);
    Engine::Routine StayTrashCor(Infrastructure::InterfaceRef<ITrashBin> trash);
    Engine::Routine StayArea(Infrastructure::InterfaceRef<IPayInArea> area, std::function<void()> endCallback);
    // One transfer with a heap; true when something moved.
    bool TradeWith(Heap& heap);
    bool PayPacket(IPayInArea& area, int count);
    void CheckAdded(Resource& resource);
    void CheckHeap(Resource* resource);
    void UpdateHeapOnHandRig();
    void PlaceHeap();
    bool OwnerMoving() const;
    float ActionInterval() const;
    Engine::Vector3 OwnerScreenPosition() const;

    HeapHolderSettings _settings;
    Infrastructure::InterfaceRef<IHeapHolderOwner> _owner;
    Engine::Ref<Heap> _myHeap;
    Engine::Ref<Engine::SceneObject> _hideResourcePoint;
    Engine::Ref<Engine::SceneObject> _heapAnchor;
    std::map<ResourceType, int> _privateResourceAccount;

    std::vector<HeapRoutine> _heapRoutines;
    Engine::RoutineHandle _trashRoutine;
    Engine::RoutineHandle _areaRoutine;
    Infrastructure::InterfaceRef<ITrashBin> _trash;
    Infrastructure::InterfaceRef<IPayInArea> _area;
    Engine::Tween _handTween;
    float _handWeight = 0.0f;
};

} // namespace Gameplay::Heaps
