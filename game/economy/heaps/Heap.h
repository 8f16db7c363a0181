#pragma once
// A stack of resource objects held by a scene object: the pile on the player's back, a machine's input
// or output pile, the pile inside a trash bin or an area, a storage pile on the ground. The heap owns what
// it holds, numbers it (0 .. Count-1 in arrival order), lays it out in a column (CubicHeap: a grid of
// columns and layers), optionally lets it trail its slots (the follow carry mode), keeps a count against
// a capacity, shows a counter bubble, and can keep what it holds across runs under "Heap_" + its id.
//
// Every transfer takes the last object from one heap and lets it fly into another:
//   Resource* meat = nullptr;
//   if (!output.IsEmpty() && !carried.IsFull() && output.GetResource(meat)) meat->JumpTo(carried, true);
// Receiving is the flight's business (Resource::MoveTo/JumpTo/WarpTo call ReceiveResource); nothing stops
// a flight into a full heap, so senders check IsFull first.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/objects/FollowParameters.h"
#include "game/economy/objects/IResourceHeap.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class JsonReader;
class SceneObject;
class Transform;
} // namespace Engine

namespace Infrastructure {
class UniqueID;
}

namespace Gameplay::Resources {
class Resource;
class ResourceData;
} // namespace Gameplay::Resources

namespace Gameplay::Heaps {

class Bubble;

class Heap : public Engine::Component, public Resources::IResourceHeap {
public:
    using Resource = Resources::Resource;
    using ResourceData = Resources::ResourceData;
    using ResourceType = Infrastructure::Enums::ResourceType;
    using ResourceCarryType = Infrastructure::Enums::ResourceCarryType;

    // The authored tuning; the defaults are a fresh heap's.
    struct Settings {
        bool alwaysMax = false;      // refills itself to maxCount with its preferred kind after every removal
        int maxCount = 8;            // capacity in objects
        bool fillable = false;       // a standing heap holder gives to it (true) or takes from it (false)
        float actionDelay = 1.0f;    // seconds a heap holder stands before it starts trading
        float jumpHeight = 2.0f;     // world units, of flights into it
        float jumpDuration = 0.2f;   // seconds, of flights into it
        bool punchScale = false;     // PunchUI does something
        float punchForce = 1.0f;
        float punchDuration = 0.1f;  // seconds
        ResourceCarryType carryType = ResourceCarryType::Default;
        Resources::FollowParameters followParameters;
        bool isHeapSavable = false;  // keeps what it holds under "Heap_" + its UniqueID
        Engine::Vector3 resourceSize{1.0f};                // the local scale objects take in it
        Engine::Vector3 convertResourceEndSize{0.3f};      // the scale objects shrink to when converted from it

        // Strict: a wrong or unknown field throws AuthoringError naming the document and the field.
        // {"alwaysMax", "maxCount", "fillable", "actionDelay", "jumpHeight", "jumpDuration", "punchScale",
        //  "punchForce", "punchDuration", "carryType", "followParameters", "isHeapSavable", "resourceSize",
        //  "convertResourceEndSize"}, every field optional: an absent one keeps its value in `base`.
        static Settings Read(const Engine::JsonReader& reader, Settings base);
        static Settings Read(const Engine::JsonReader& reader) { return Read(reader, Settings{}); }
    };
    // What a builder wires before the creation call. All optional.
    struct Parts {
        Bubble* bubble = nullptr;
        Engine::Transform* punchTarget = nullptr;   // what PunchUI scales; the heap itself when missing
        const ResourceData* preferredResource = nullptr;   // an authored kind, never owned
        Infrastructure::UniqueID* objectID = nullptr;      // the heap's own when missing
    };

    Engine::Event<Resource&> OnReceived;   // accepted, before its flight
    Engine::Event<Resource&> OnAdded;      // arrived in its slot
    // Removed; after Clear the argument is null, once for everything.
    Engine::Event<Resource*> OnRemoved;


    void Setup(const Parts& parts, const Settings& settings);
    const Settings& GetSettings() const { return _settings; }

    // ---- IResourceHeap: called by the flights of Resource, never directly by game code
    // Parents the object, numbers it Count, counts it, works out its slot, and raises OnReceived.
    void ReceiveResource(Resource& resource, bool changeHeight) override;
    Engine::Vector3 NewResourcePosition() const override { return _newResourcePosition; }
    Engine::Vector3 NewResourceRotation() const override { return _newResourceRotation; }
    Engine::Vector3 ResourceSize() const override { return _settings.resourceSize; }
    float JumpHeight() const override { return _settings.jumpHeight; }
    float JumpDuration() const override { return _settings.jumpDuration; }
    // Seats it: follow target, layout, bubble, then OnAdded.
    void ResourceArrived(Resource& resource) override;

    // ---- taking: the object is no longer the heap's; the caller starts a flight with it at once
    // The held object with the highest index that is not flying; false (and null) when there is none.
    bool GetResource(Resource*& resource);
    bool GetResource(ResourceType type, Resource*& resource);
    // That object, wherever it stands; the indices above it close up. False when the heap does not hold it.
    bool Remove(Resource& resource, bool needChangeY);
    // Everything held loses its place: back to the pool (destroy) or free under physics; then one
    // OnRemoved(null) and, for an always-max heap, a refill.
    void Clear(bool destroy);

    // ---- capacity and kind
    void SetMax(int max);   // a negative capacity is a fault: logged, and read as 0
    void SetResource(const ResourceData* data, int maxCount);
    const ResourceData* PreferredResource() const { return _preferredResource; }
    int MaxCount() const { return _settings.maxCount; }
    int Count() const { return static_cast<int>(_held.size()); }   // objects accepted, those still flying in too
    bool IsEmpty() const { return _held.empty(); }
    bool IsFull() const { return Count() >= _settings.maxCount; }
    int Residual() const { return _settings.maxCount - Count(); }
    bool HasNonFlying() const;
    // Units held: the objects' Count added up (payment packets stand for several).
    int GetResourcesCount() const;
    // Objects of that kind held.
    int GetCount(ResourceType type) const;
    // The index of a held object; -1 when not held.
    int IndexOf(const Resource& resource) const;
    // The held objects in index order (flying ones too). Reuses `into`.
    void HeldResources(std::vector<Resource*>& into) const;

    // ---- the slots' layout, in the heap's local space
    virtual Engine::Vector3 GetNewResourceRotation() const;   // Euler degrees
    // Where the object about to be numbered Count goes.
    virtual Engine::Vector3 GetNewResourcePosition(const Resource& resource) const;
    // Where slot `index` of objects of that mesh size sits.
    virtual Engine::Vector3 GetNewResourcePosition(Engine::Vector3 meshSize, int index) const;

    // ---- trading
    bool Fillable() const { return _settings.fillable; }
    float ActionDelay() const { return _settings.actionDelay; }
    Engine::Vector3 ConvertResourceEndSize() const { return _settings.convertResourceEndSize; }
    bool IsActive() const { return _isActive; }   // from the first frame; holders skip inactive fillable heaps

    // ---- display
    Bubble* GetBubble() const;
    void ShowBubble(bool show);
    void PunchUI(float forceMultiplier, float durationMultiplier);

    // ---- persistence (savable heaps only): the record of what it holds, written on destroy and pause
    void SaveData();
    // The key's part after the type prefix: "Heap_" + the UniqueID (as it was at the first frame); empty without one.
    std::string SaveKey() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // A held object; its index is its place in _held.
    struct Held {
        Engine::Ref<Resource> resource;
        Engine::Ref<Engine::SceneObject> followTarget;   // follow carry mode only
    };

    void TakeAt(int index, bool changeHeight);
    void OnResourceRemoved(Resource& resource, bool changeHeight);
    void SetActualPositions();
    void GenerateResource();
    void LoadData();
    void RefreshBubble(ResourceType type);
    void RebuildFollowTargets();
    Engine::SceneObject& CreateFollowTarget();
    Engine::SceneObject* TakeFollowTarget();
    void ReturnFollowTarget(Engine::SceneObject& target);
    bool TrySetFollowTarget(int index);
    bool TryRemoveFollowTarget(int index);
    int Find(const Resource& resource) const;   // the index, -1 when not held
    // Objects destroyed while held leave without events.
    void Prune();

    Settings _settings;
    Engine::Ref<Bubble> _bubble;
    Engine::Ref<Engine::SceneObject> _punchTarget;
    const ResourceData* _preferredResource = nullptr;
    Engine::Ref<Infrastructure::UniqueID> _objectID;
    std::string _saveKey;   // fixed at the first frame

    std::vector<Held> _held;   // in index order
    float _height = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> _availableFollowTargets;
    int _nextFollowTargetIndex = 0;
    bool _isActive = false;
    bool _loaded = false;       // LoadData ran: saving can no longer erase what was kept
    bool _generating = false;
    Engine::Vector3 _newResourcePosition{0.0f};
    Engine::Vector3 _newResourceRotation{0.0f};
};

} // namespace Gameplay::Heaps
