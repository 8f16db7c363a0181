/*
 * Keeps an ordered pile of resource objects in _held, and in step with it a running height, the
 * bubble's numbers and a saved record. An object enters through ReceiveResource, which gives it a
 * slot while it still flies, and settles in ResourceArrived. It leaves through TakeAt, reached
 * from GetResource and Remove, or with all others through Clear. Start loads the saved objects
 * before an always-max heap fills up, and removals fill it again. In Follow mode the objects leave
 * the heap's hierarchy and trail target objects parented to it.
 */
#include "game/economy/heaps/Heap.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceData.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/BubbleElement.h"
#include "game/economy/heaps/HeapRecord.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/Constants.h"
#include "game/infrastructure/EnumText.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/UniqueID.h"
#include "game/infrastructure/saving/IntDataValueSavable.h"
#include "game/infrastructure/saving/StringDataValueSavable.h"

namespace Gameplay::Heaps {

using Engine::Vector3;
using Resources::Resource;

namespace {

void ReadNotNegative(const Engine::JsonReader& node, std::string_view name, float& value) {
    node.Read(name, value);
    // Checked only after a good read, so a value of the wrong type gets one error and not two.
    if (node.Ok() && value < 0.0f) node.Field(name).Fail("expected 0 or more");
}

void ReadCarryType(const Engine::JsonReader& node, Infrastructure::Enums::ResourceCarryType& type) {
    const Engine::JsonReader field = node.Field("carryType");
    // Without the field, the caller's type stays as it was.
    if (!field.Exists()) return;
    const Engine::Json* json = field.Node();
    // A value that is not a string ends up as an empty result and so gets the same error as an
    // unknown name.
    const auto parsed = json->is_string()
                            ? Infrastructure::ParseEnum<Infrastructure::Enums::ResourceCarryType>(json->get<std::string>())
                            : std::nullopt;
    if (!parsed) {
        field.Fail("expected \"Default\" or \"Follow\"");
        return;
    }
    type = *parsed;
}

} // namespace

Heap::Settings Heap::Settings::Read(const Engine::JsonReader& reader, Settings base) {
    // Starts from the caller's base, which comes back unchanged when the node is missing.
    Settings settings = std::move(base);
    if (!reader.Exists()) return settings;
    Infrastructure::RejectUnknownFields(reader, {"alwaysMax", "maxCount", "fillable", "actionDelay", "jumpHeight",
                                                 "jumpDuration", "punchScale", "punchForce", "punchDuration",
                                                 "carryType", "followParameters", "isHeapSavable", "resourceSize",
                                                 "convertResourceEndSize"});
    reader.Read("alwaysMax", settings.alwaysMax).Read("maxCount", settings.maxCount).Read("fillable", settings.fillable);
    if (reader.Ok() && settings.maxCount < 0) reader.Field("maxCount").Fail("expected 0 or more");
    ReadNotNegative(reader, "actionDelay", settings.actionDelay);
    ReadNotNegative(reader, "jumpHeight", settings.jumpHeight);
    ReadNotNegative(reader, "jumpDuration", settings.jumpDuration);
    reader.Read("punchScale", settings.punchScale);
    ReadNotNegative(reader, "punchForce", settings.punchForce);
    ReadNotNegative(reader, "punchDuration", settings.punchDuration);
    ReadCarryType(reader, settings.carryType);
    reader.Read("followParameters", settings.followParameters)
        .Read("isHeapSavable", settings.isHeapSavable)
        .Read("resourceSize", settings.resourceSize)
        .Read("convertResourceEndSize", settings.convertResourceEndSize);
    return settings;
}


void Heap::Setup(const Parts& parts, const Settings& settings) {
    _bubble = parts.bubble;
    _punchTarget = parts.punchTarget ? &parts.punchTarget->GetSceneObject() : nullptr;
    _preferredResource = parts.preferredResource;
    _objectID = parts.objectID;
    _settings = settings;
    // A negative capacity becomes 0 without a message here; SetMax and SetResource log an error
    // for it.
    _settings.maxCount = std::max(0, _settings.maxCount);
}

// ---------------------------------------------------------------- lifecycle

void Heap::Awake() {
    // An id handed to Setup wins; the component on the heap's own object is only the fallback.
    if (!_objectID) _objectID = GetSceneObject().GetComponent<Infrastructure::UniqueID>();
    // The cast needs a capacity of 0 or more, which Setup ensures; a negative one would ask for a
    // huge reserve.
    _held.reserve(static_cast<size_t>(_settings.maxCount));
    // The bubble needs its row before anything arrives, since updates for a kind without a row are
    // dropped.
    if (Bubble* bubble = _bubble.Get(); bubble && _preferredResource) bubble->SetData(*_preferredResource, MaxCount());
    RebuildFollowTargets();
}

void Heap::Start() {
    _isActive = true;
    // What was kept comes first, so an always-max heap tops itself up to its capacity and never past it.
    LoadData();
    GenerateResource();
}

void Heap::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without OnDestroy being called, so this can be the
    // last chance to save.
    if (paused) SaveData();
}

void Heap::OnDestroy() {
    // Must come before the list is cleared, or an empty heap would be recorded.
    SaveData();
    for (Held& held : _held) {
        Resource* resource = held.resource.Get();
        if (!resource) continue;
        resource->CancelArrival(*this);
        // Followers live in world space under their pool: they would stay behind, trailing nothing.
        if (held.followTarget || !resource->GetTransform().IsChildOf(GetTransform())) resource->Release(true);
    }
    _held.clear();
}

void Heap::Update() {
    // Update and FixedUpdate share the work by IsPhysic, so a follower is moved by one of them and
    // never by both.
    if (_settings.carryType != ResourceCarryType::Follow || _settings.followParameters.IsPhysic()) return;
    for (const Held& held : _held) {
        Resource* resource = held.resource.Get();
        // An object in flight is moved by its flight, and following at the same time would pull
        // against it.
        if (resource && !resource->IsFlying()) resource->Follow();
    }
}

void Heap::FixedUpdate() {
    if (_settings.carryType != ResourceCarryType::Follow || !_settings.followParameters.IsPhysic()) return;
    for (const Held& held : _held) {
        Resource* resource = held.resource.Get();
        if (resource && !resource->IsFlying()) resource->PhysicFollow();
    }
}

// ---------------------------------------------------------------- receiving

void Heap::ReceiveResource(Resource& resource, bool changeHeight) {
    // Entries of vanished objects go first, so that Count() is the true index of the newcomer.
    Prune();
    resource.SetIsFlying(true);
    resource.GetTransform().SetParent(&GetTransform());
    // Computed before the object is listed: with three held, the newcomer is placed as index 3.
    _newResourcePosition = GetNewResourcePosition(resource);
    _newResourceRotation = GetNewResourceRotation();
    _held.push_back(Held{&resource, nullptr});
    // Grows at departure, not on arrival, so several objects flying in at once aim at different
    // heights. Bounds of 0.4 at a resourceSize of 0.5 add 0.2.
    if (changeHeight) _height += resource.Bounds().y * _settings.resourceSize.y;
    OnReceived.Raise(resource);
}

void Heap::ResourceArrived(Resource& resource) {
    resource.SetIsFlying(false);
    const int index = Find(resource);
    // An object removed during its flight is no longer listed and must not settle here.
    if (index < 0) return;
    TrySetFollowTarget(index);
    // Its index may have dropped during the flight if lower objects were taken, so positions are
    // worked out again.
    SetActualPositions();
    RefreshBubble(resource.Type());
    OnAdded.Raise(resource);
}

// ---------------------------------------------------------------- taking

bool Heap::GetResource(Resource*& resource) {
    resource = nullptr;
    // The loop below uses each object without a null check and relies on this.
    Prune();
    // Searches from the newest entry down and passes over objects still on their way in.
    for (int index = Count() - 1; index >= 0; --index) {
        Resource* candidate = _held[static_cast<size_t>(index)].resource.Get();
        if (candidate->IsFlying()) continue;
        resource = candidate;
        TakeAt(index, true);
        return true;
    }
    return false;
}

bool Heap::GetResource(ResourceType type, Resource*& resource) {
    resource = nullptr;
    Prune();
    for (int index = Count() - 1; index >= 0; --index) {
        Resource* candidate = _held[static_cast<size_t>(index)].resource.Get();
        // Taking a kind from the middle of the pile is allowed; TakeAt closes the gap.
        if (candidate->IsFlying() || candidate->Type() != type) continue;
        resource = candidate;
        TakeAt(index, true);
        return true;
    }
    return false;
}

bool Heap::Remove(Resource& resource, bool needChangeY) {
    // Unlike GetResource, this also takes an object that is still flying in.
    const int index = Find(resource);
    if (index < 0) return false;
    TakeAt(index, needChangeY);
    return true;
}

void Heap::TakeAt(int index, bool changeHeight) {
    Resource& resource = *_held[static_cast<size_t>(index)].resource.Get();
    // Must run while the index still points at this entry, because the entry holds the target to
    // give back.
    TryRemoveFollowTarget(index);
    // A flight still on its way in no longer lands here.
    resource.CancelArrival(*this);
    // The reference is to the object and not to the entry, so it stays usable after the erase.
    _held.erase(_held.begin() + index);
    OnResourceRemoved(resource, changeHeight);
    // Runs after any refill, so the objects above the gap move down and the new ones are placed as
    // well.
    SetActualPositions();
}

void Heap::OnResourceRemoved(Resource& resource, bool changeHeight) {
    if (changeHeight) _height -= resource.Bounds().y * _settings.resourceSize.y;
    // Repeated adding and subtracting leaves small rounding errors, and a removal may skip the
    // height change, so an empty heap starts again from exactly 0.
    if (IsEmpty()) _height = 0.0f;
    RefreshBubble(resource.Type());
    // Raised after the list, the height and the bubble are up to date, but before the refill, so
    // listeners see the reduced heap.
    OnRemoved.Raise(&resource);
    GenerateResource();
}

void Heap::Clear(bool destroy) {
    // The list is moved out first, so anything that releasing an object sets off finds the heap
    // already empty.
    std::vector<Held> held = std::move(_held);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _held.clear();
    for (size_t index = 0; index < held.size(); ++index) {
        Resource* resource = held[index].resource.Get();
        // The target is given back even if its object is already gone.
        if (Engine::SceneObject* target = held[index].followTarget.Get()) ReturnFollowTarget(*target);
        if (!resource) continue;
        // The heap's ties to the object are cut before it is released or dropped, so a running
        // flight cannot land here afterwards.
        resource->CancelArrival(*this);
        resource->RemoveFollowTarget();
        resource->SetIsFlying(false);
        if (destroy) {
            resource->Release(true);
        } else {
            resource->Fall();
        }
    }
    _height = 0.0f;
    if (Bubble* bubble = _bubble.Get()) {
        // Sets every row to 0, since objects of several kinds may have been held.
        for (const Engine::Ref<BubbleElement>& element : bubble->Elements()) {
            if (element) element->SetCurrent(0);
        }
    }
    // Null stands for the whole heap, so listeners must check the pointer before using it.
    OnRemoved.Raise(nullptr);
    GenerateResource();
}

// ---------------------------------------------------------------- capacity and kind

namespace {

int CapacityOf(const Engine::SceneObject& heap, int max) {
    if (max >= 0) return max;
    Engine::Log::Error("[Heap] " + heap.GetName() + ": a capacity of " + std::to_string(max) + " reads as 0");
    return 0;
}

} // namespace

void Heap::SetMax(int max) {
    // Lowering the capacity removes nothing: with 8 held and a new limit of 5, the surplus stays
    // until it is taken.
    _settings.maxCount = CapacityOf(GetSceneObject(), max);
    RebuildFollowTargets();
    Bubble* bubble = _bubble.Get();
    if (!bubble || !_preferredResource) return;
    bubble->SetMax(*_preferredResource, _settings.maxCount);
    bubble->SetCurrent(*_preferredResource, GetCount(_preferredResource->Type()));
}

void Heap::SetResource(const ResourceData* data, int maxCount) {
    _preferredResource = data;
    _settings.maxCount = CapacityOf(GetSceneObject(), maxCount);
    RebuildFollowTargets();
    Bubble* bubble = _bubble.Get();
    // Without a kind, the bubble keeps the rows it had.
    if (!bubble || !data) return;
    bubble->SetData(*data, _settings.maxCount);
    // SetData has just put the row back to 0, so the count must be written after it. Objects of an
    // earlier kind stay in the heap but are not part of this number.
    bubble->SetCurrent(*data, GetCount(data->Type()));
}

bool Heap::HasNonFlying() const {
    return std::ranges::any_of(_held, [](const Held& held) { return held.resource && !held.resource->IsFlying(); });
}

int Heap::GetResourcesCount() const {
    int units = 0;
    for (const Held& held : _held) {
        // Adds up units, not objects: three objects of 5 units each give 15 here and 3 in
        // GetCount.
        if (held.resource) units += held.resource->Count();
    }
    return units;
}

int Heap::GetCount(ResourceType type) const {
    // Objects still flying in are counted too, so the bubble includes them when it refreshes.
    return static_cast<int>(std::ranges::count_if(
        _held, [type](const Held& held) { return held.resource && held.resource->Type() == type; }));
}

int Heap::IndexOf(const Resource& resource) const { return Find(resource); }

void Heap::HeldResources(std::vector<Resource*>& into) const {
    // Refills the caller's vector, so one that is reused keeps its storage.
    into.clear();
    for (const Held& held : _held) {
        if (held.resource) into.push_back(held.resource.Get());
    }
}

int Heap::Find(const Resource& resource) const {
    for (size_t index = 0; index < _held.size(); ++index) {
        if (_held[index].resource.Get() == &resource) return static_cast<int>(index);
    }
    return -1;
}

void Heap::Prune() {
    // Later entries move down, so an index taken before this call may point at another object
    // afterwards.
    std::erase_if(_held, [](const Held& held) { return !held.resource; });
}

// ---------------------------------------------------------------- layout

Vector3 Heap::GetNewResourceRotation() const { return Vector3(0.0f); }

// Uses the running height, which suits a pile of objects of different sizes.
Vector3 Heap::GetNewResourcePosition(const Resource&) const { return Engine::Vectors::Up * _height; }

Vector3 Heap::GetNewResourcePosition(Vector3 meshSize, int index) const {
    // Spaces by index as if all objects below had this mesh: index 3 with a mesh height of 0.2 at
    // size 1 gives 0.6.
    return Engine::Vectors::Up * (_settings.resourceSize.y * meshSize.y * static_cast<float>(index));
}

void Heap::SetActualPositions() {
    for (size_t index = 0; index < _held.size(); ++index) {
        Resource* resource = _held[index].resource.Get();
        // A flying object keeps its index, so its slot stays open while the others are placed.
        if (!resource || resource->IsFlying()) continue;
        const Vector3 position = GetNewResourcePosition(resource->Bounds(), static_cast<int>(index));
        if (_settings.carryType != ResourceCarryType::Follow) {
            resource->SetLocalPosition(position);
            continue;
        }
        // In Follow mode only the target is moved, and the object catches up through its own
        // following.
        if (Engine::SceneObject* target = _held[index].followTarget.Get()) {
            target->GetTransform().SetLocalPosition(position);
            target->GetTransform().SetLocalEulerAngles(GetNewResourceRotation());
        }
        // Repeated for objects that already have a target, so they also receive the current
        // height.
        TrySetFollowTarget(static_cast<int>(index));
    }
}

// ---------------------------------------------------------------- generation

void Heap::GenerateResource() {
    // The flag stops a nested call: warping an object in can set off listeners that remove one,
    // and each removal leads back here.
    if (!_settings.alwaysMax || !_preferredResource || _generating) return;
    _generating = true;
    // The loop relies on each warp adding its object to the heap, which is what raises Count().
    while (Count() < _settings.maxCount) {
        Resource* resource = Resources::ResourceObjects::Take(*_preferredResource, Vector3(0.0f));
        // Stops when no object can be had; the heap then stays below its capacity until the next
        // call.
        if (!resource) break;
        resource->WarpTo(*this);
    }
    _generating = false;
}

// ---------------------------------------------------------------- follow targets

void Heap::RebuildFollowTargets() {
    if (_settings.carryType != ResourceCarryType::Follow) return;
    // Only free targets are destroyed; those in use stay with their objects. With 3 in use and a
    // capacity of 8 there are 11 for a while.
    for (const Engine::Ref<Engine::SceneObject>& target : _availableFollowTargets) {
        if (target) GetWorld().Destroy(*target.Get());
    }
    _availableFollowTargets.clear();
    for (int created = 0; created < _settings.maxCount; ++created) {
        _availableFollowTargets.emplace_back(&CreateFollowTarget());
    }
}

Engine::SceneObject& Heap::CreateFollowTarget() {
    // The counter is never set back, so names stay distinct across rebuilds.
    const std::string name = "ResourceFollowTarget_" + std::to_string(_nextFollowTargetIndex++);
    return GetWorld().CreateObject(name, &GetTransform());
}

Engine::SceneObject* Heap::TakeFollowTarget() {
    while (!_availableFollowTargets.empty()) {
        Engine::Ref<Engine::SceneObject> target = _availableFollowTargets.front();
        _availableFollowTargets.erase(_availableFollowTargets.begin());
        // A target destroyed in the meantime is dropped from the list and the next one is tried.
        if (target) return target.Get();
    }
    // Running out is no failure: an extra target is made, and it joins the free list once it is
    // given back.
    return &CreateFollowTarget();
}

void Heap::ReturnFollowTarget(Engine::SceneObject& target) {
    const bool listed = std::ranges::any_of(_availableFollowTargets,
                                            [&target](const auto& free) { return free.Get() == &target; });
    // A target listed twice would be handed to two objects, which would then trail the same spot.
    if (!listed) _availableFollowTargets.emplace_back(&target);
}

bool Heap::TrySetFollowTarget(int index) {
    if (_settings.carryType != ResourceCarryType::Follow) return false;
    Held& held = _held[static_cast<size_t>(index)];
    Resource* resource = held.resource.Get();
    if (!resource) return false;
    // An object that already has a target keeps it.
    if (!held.followTarget) held.followTarget = TakeFollowTarget();
    Engine::Transform& target = held.followTarget->GetTransform();
    if (target.GetParent() != &GetTransform()) target.SetParent(&GetTransform(), false);
    // Followers move in world space, so the heap's own turns reach them only through the pull.
    Engine::Transform* container = resource->ID() >= 0 ? Common::ObjectPool::Pool::GetContainer(resource->ID()) : nullptr;
    // An object with a negative ID has no pool container and gets a null parent.
    if (resource->GetTransform().GetParent() != container) resource->GetTransform().SetParent(container);
    resource->SetFollowTarget(target, _height, _settings.followParameters);
    return true;
}

bool Heap::TryRemoveFollowTarget(int index) {
    if (_settings.carryType != ResourceCarryType::Follow) return false;
    Held& held = _held[static_cast<size_t>(index)];
    // Given back before the entry's reference is reset, or the target would be lost to the free
    // list.
    if (Engine::SceneObject* target = held.followTarget.Get()) ReturnFollowTarget(*target);
    held.followTarget.Reset();
    if (Resource* resource = held.resource.Get()) resource->RemoveFollowTarget();
    return true;
}

// ---------------------------------------------------------------- display

Bubble* Heap::GetBubble() const { return _bubble.Get(); }

void Heap::ShowBubble(bool show) {
    if (Bubble* bubble = _bubble.Get()) bubble->Show(show);
}

void Heap::RefreshBubble(ResourceType type) {
    if (Bubble* bubble = _bubble.Get()) bubble->SetCurrent(type, GetCount(type));
}

void Heap::PunchUI(float forceMultiplier, float durationMultiplier) {
    if (!_settings.punchScale) return;
    Engine::SceneObject* target = _punchTarget ? _punchTarget.Get() : &GetSceneObject();
    if (!target) return;
    Engine::Transform& transform = target->GetTransform();
    // A punch started in the middle of another would take the swollen scale as its rest, so the
    // old tween ends and the scale returns to one first. A target with another rest scale would
    // lose it here.
    Engine::Tweens::Kill(transform);
    transform.SetLocalScale(Engine::Vectors::One);
    // A punchForce of 5 with a multiplier of 1 punches by 0.5 on each axis.
    Engine::Tweens::PunchScale(transform, Engine::Vectors::One * (_settings.punchForce * forceMultiplier / 10.0f),
                               _settings.punchDuration * durationMultiplier, 10, 1.0f)
        .SetLink(*target);
}

// ---------------------------------------------------------------- persistence

std::string Heap::SaveKey() const {
    // Once loaded, the key kept by LoadData is used and the id component is no longer needed.
    if (_loaded) return _saveKey;
    const Infrastructure::UniqueID* id = _objectID.Get();
    if (!id || id->ID().empty()) return {};
    return std::string(Infrastructure::Constants::SavePrefix::HEAP) + id->ID();
}

void Heap::SaveData() {
    // Before its first frame a heap has not read what was kept: writing now would erase it.
    if (!_settings.isHeapSavable || !_loaded) return;
    const std::string key = SaveKey();
    if (key.empty()) {
        Engine::Log::Warning("[Heap] " + GetSceneObject().GetName() + " is savable but has no id; nothing is saved");
        return;
    }
    HeapRecord record;
    for (const Held& held : _held) {
        const Resource* resource = held.resource.Get();
        // Objects still flying in are saved as well. One that reports 0 units is stored as 1, and
        // one without data is left out.
        if (resource && resource->Data()) record.Append(resource->Type(), std::max(1, resource->Count()));
    }
    Infrastructure::StringDataValueSavable value(key);
    // Written for an empty heap too, so one that was emptied does not get its earlier content
    // back.
    value.SetValue(record.Write());
    value.Save();
    // The old count would be read again by a build that knows only it, and disagree.
    Infrastructure::IntDataValueSavable old(key);
    if (old.HasSaving()) Engine::PlayerPrefs::DeleteKey(old.FullKey());
}

void Heap::LoadData() {
    // Kept from here on: at destruction the identity may already be gone.
    _saveKey = SaveKey();
    // Set after the key is read, because SaveKey returns the kept key from then on. It also opens
    // SaveData, even when nothing was stored.
    _loaded = true;
    if (!_settings.isHeapSavable) return;
    const std::string& key = _saveKey;
    if (key.empty()) return;
    Infrastructure::StringDataValueSavable stored(key);
    std::optional<HeapRecord> record;
    if (stored.HasSaving()) record = HeapRecord::Parse(stored.Value(), key);
    // The plain count is used only when there is no record or it could not be parsed.
    if (!record) {
        Infrastructure::IntDataValueSavable old(key);
        if (!old.HasSaving()) return;
        const int count = old.Value();
        if (count <= 0) return;
        if (!_preferredResource) {
            Engine::Log::Warning("[Heap] " + key + ": a saved count of " + std::to_string(count) +
                                 " names no kind and the heap prefers none; nothing is reloaded");
            return;
        }
        record.emplace();
        // An old count of 6 becomes one run of six objects with one unit each.
        record->objects.push_back(HeapRecord::Run{_preferredResource->Type(), 1, count});
    }
    for (const HeapRecord::Run& run : record->objects) {
        const ResourceData* data = Resources::ResourceCatalogue::TryGet(run.type);
        // A kind the catalogue does not have is skipped, and the remaining runs still load.
        if (!data) continue;
        // Stops at the capacity, so earlier runs take the room and later ones may get none.
        for (int made = 0; made < run.count && !IsFull(); ++made) {
            Resource* resource = Resources::ResourceObjects::Take(*data, GetTransform().GetPosition());
            if (!resource) return;
            // Units are set before the warp, so listeners that hear of the arrival read the right
            // count.
            resource->SetCount(run.units);
            resource->WarpTo(*this);
        }
    }
    if (record->ObjectCount() > Count()) {
        Engine::Log::Warning("[Heap] " + key + ": " + std::to_string(record->ObjectCount() - Count()) +
                             " saved objects are past the capacity of " + std::to_string(MaxCount()) + " and stay out");
    }
}

} // namespace Gameplay::Heaps
