/*
 * Moves resources between the pile an owner carries and what the owner touches: other heaps, trash
 * bins and areas that take payment. Trigger enter starts a routine for the thing touched and
 * trigger exit stops it. Heaps are traded with side by side, one routine each, while there is one
 * trash bin and one area at a time. Converted kinds bypass the carried pile and, alien bodies
 * apart, become units on the account that pays for area packets. Setup must run before Awake,
 * which hooks the carried heap's events.
 */
#include "game/economy/holders/HeapHolder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/economy/AlienResource.h"
#include "game/economy/ResourceData.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/holders/IHeapHolderOwner.h"
#include "game/economy/holders/IPayInArea.h"
#include "game/economy/holders/ITrashBin.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"

namespace Gameplay::Heaps {

using Engine::Vector3;
using Resources::Resource;

namespace {

// Used when there is no carried heap to take the flight's look from.
constexpr Vector3 kDefaultConvertEndSize{0.3f};
constexpr float kDefaultJumpHeight = 2.0f;
constexpr float kDefaultJumpDuration = 0.2f;
constexpr Vector3 kPacketScale{0.2f};

template <typename Interface>
Interface* FindOn(const Engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<Interface*>(component.get())) return found;
    }
    return nullptr;
}

// Adds in 64 bits and stops at the largest int: 2147483640 + 100 gives 2147483647. There is no
// lower bound; the caller has already refused negative amounts.
int SaturatingAdd(int value, int added) {
    const long long sum = static_cast<long long>(value) + added;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

bool AreaOpen(const Infrastructure::InterfaceRef<IPayInArea>& area) {
    const IPayInArea* live = area.Get();
    return live && live->IsAreaActive();
}

} // namespace

void HeapHolder::Setup(const Parts& parts, const HeapHolderSettings& settings) {
    _owner = parts.owner;
    _myHeap = parts.myHeap;
    _hideResourcePoint = parts.hideResourcePoint ? &parts.hideResourcePoint->GetSceneObject() : nullptr;
    _heapAnchor = parts.heapAnchor ? &parts.heapAnchor->GetSceneObject() : nullptr;
    _settings = settings;
}

Heap* HeapHolder::MyHeap() const { return _myHeap.Get(); }

// ---------------------------------------------------------------- lifecycle

void HeapHolder::Awake() {
    if (!_owner) _owner = FindOn<IHeapHolderOwner>(GetSceneObject());
    if (Heap* heap = _myHeap.Get()) {
        Listen(heap->OnAdded, this, &HeapHolder::CheckAdded);
        Listen(heap->OnRemoved, this, &HeapHolder::CheckHeap);
        heap->ShowBubble(false);
    }
    PlaceHeap();
    UpdateHeapOnHandRig();
}

void HeapHolder::OnDestroy() { _handTween.Kill(); }

void HeapHolder::CheckAdded(Resource& resource) { CheckHeap(&resource); }

// The argument is unused, as the state is read from the heap itself; it may be null, as it is
// after Heap::Clear.
void HeapHolder::CheckHeap(Resource*) {
    // The carried heap says how much it holds only once it cannot take more.
    if (Heap* heap = _myHeap.Get()) heap->ShowBubble(heap->IsFull());
    UpdateHeapOnHandRig();
}

// ---------------------------------------------------------------- the carried heap's place

void HeapHolder::SetHeapOnHand() {
    _settings.heapOnHand = true;
    PlaceHeap();
    UpdateHeapOnHandRig();
}

void HeapHolder::SetHeapOnBack() {
    _settings.heapOnHand = false;
    PlaceHeap();
    UpdateHeapOnHandRig();
}

void HeapHolder::PlaceHeap() {
    Heap* heap = _myHeap.Get();
    Engine::SceneObject* anchor = _heapAnchor.Get();
    if (!heap || !anchor) return;
    Engine::Transform& transform = heap->GetTransform();
    if (transform.GetParent() != &anchor->GetTransform()) transform.SetParent(&anchor->GetTransform(), false);
    transform.SetLocalPosition(_settings.heapOnHand ? HeapHolderSettings::kOnHandOffset
                                                    : HeapHolderSettings::kOnBackOffset);
}

void HeapHolder::UpdateHeapOnHandRig() {
    const Heap* heap = _myHeap.Get();
    const float target = _settings.heapOnHand && heap && !heap->IsEmpty() ? 1.0f : 0.0f;
    _handTween.Kill();
    const float duration = heap ? heap->JumpDuration() : 0.0f;
    if (duration <= 0.0f || !IsActiveAndEnabled()) {
        _handWeight = target;
        if (IHeapHolderOwner* owner = _owner.Get()) owner->SetHeapOnHandWeight(_handWeight);
        return;
    }
    // Already there, so no tween. Otherwise the new tween starts at the weight the killed one had
    // reached: from 0.6 towards 1 it takes the whole duration again for the remaining 0.4.
    if (_handWeight == target) return;
    // Captured in place of this, so a callback that runs after the holder is gone finds null
    // instead of a dangling pointer.
    Engine::Ref<HeapHolder> self(this);
    _handTween = GetWorld()
                     .System<Engine::TweenSystem>()
                     .To([self] { return self ? self->_handWeight : 0.0f; },
                         [self](float weight) {
                             HeapHolder* holder = self.Get();
                             if (!holder) return;
                             holder->_handWeight = std::clamp(weight, 0.0f, 1.0f);
                             if (IHeapHolderOwner* owner = holder->_owner.Get()) {
                                 owner->SetHeapOnHandWeight(holder->_handWeight);
                             }
                         },
                         target, duration)
                     .SetLink(*this);
}

// ---------------------------------------------------------------- pickup and conversion

bool HeapHolder::IsResourceNeedConvert(ResourceType type) const {
    return std::ranges::find(_settings.convertResources, type) != _settings.convertResources.end();
}

// Takes an object that has fallen; false leaves it where it is. A kind to be converted needs no
// room in the carried heap, others need a heap that is not full. The callback goes with the
// conversion only; a jump onto the carried heap does not call it.
bool HeapHolder::GetFallResource(Resource& resource, std::function<void()> callback) {
    if (!resource.IsFell()) return false;
    const bool loose = dynamic_cast<Resources::AlienResource*>(&resource) == nullptr;
    if (IsResourceNeedConvert(resource.Type())) {
        ConvertResource(resource, std::move(callback));
        if (loose) OnPickedUp.Raise(resource);
        return true;
    }
    Heap* heap = _myHeap.Get();
    if (!heap || heap->IsFull()) return false;
    resource.JumpTo(*heap, true);
    if (loose) OnPickedUp.Raise(resource);
    return true;
}

// Only the look of the flight comes from the carried heap. The object flies to the hide point, or
// to the holder itself when there is none.
void HeapHolder::ConvertResource(Resource& resource, std::function<void()> callback) {
    const Heap* heap = _myHeap.Get();
    const Vector3 endSize = heap ? heap->ConvertResourceEndSize() : kDefaultConvertEndSize;
    const float height = heap ? heap->JumpHeight() : kDefaultJumpHeight;
    const float duration = heap ? heap->JumpDuration() : kDefaultJumpDuration;
    Engine::SceneObject* point = _hideResourcePoint ? _hideResourcePoint.Get() : &GetSceneObject();

    // Whether the object went back to its pool before it landed (a level cleared under it), or in the
    // callback: it must not be released a second time, when the pool may have lent it out again.
    // The watch ends when the landing runs or is dropped with its jump.
    auto released = std::make_shared<bool>(false);
    auto releaseWatch = std::make_shared<Engine::Connection>(resource.OnRelease.Connect([released] { *released = true; }));
    // Either may be gone by the landing. Without the holder nothing is credited but the object is
    // still released; without the object only the callback and the disconnect remain.
    auto land = [self = Engine::Ref<HeapHolder>(this), life = Engine::Ref<Resource>(&resource), released, releaseWatch,
                 callback = std::move(callback)] {
        Resource* landed = life.Get();
        HeapHolder* holder = self.Get();
        // A caught alien's body pays through the backpack, banked at home: the account would count it twice.
        const bool body = dynamic_cast<Resources::AlienResource*>(landed) != nullptr;
        if (holder && landed && !*released && landed->Data() && !body) {
            // Units per prefab times the object's own count, taken as at least 1: 5 per prefab and
            // a count of 3 credit 15. The product is formed in 64 bits and capped at the int
            // limit.
            const long long units = static_cast<long long>(landed->Data()->CountInPrefab()) * std::max(1, landed->Count());
            holder->AddResourceToAccount(landed->Type(), static_cast<int>(std::min<long long>(units, std::numeric_limits<int>::max())),
                                         holder->OwnerScreenPosition());
        }
        if (callback) callback();
        // The flag read next tells of an earlier release, including one made by the callback; the
        // release below is no longer watched.
        releaseWatch->Disconnect();
        if (landed && !*released) landed->Release(true);
    };
    resource.JumpTo(point->GetTransform(), endSize, height, duration, std::move(land));
}

Vector3 HeapHolder::OwnerScreenPosition() const {
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    return camera ? camera->WorldToScreenPoint(GetTransform().GetPosition()) : Vector3(0.0f);
}

// ---------------------------------------------------------------- the account

void HeapHolder::AddResourceToAccount(ResourceType type, int count, Vector3 screenPosition) {
    if (count < 0) {
        Engine::Log::Error("[HeapHolder] Can't add negative value");
        return;
    }
    if (_settings.globalResourceAccount) {
        Resources::ResourceHandler::AddResource(type, count, true, screenPosition, true);
        return;
    }
    int& entry = _privateResourceAccount[type];
    entry = SaturatingAdd(entry, count);
}

int HeapHolder::GetResourceCountOnAccount(ResourceType type) const {
    if (_settings.globalResourceAccount) return Resources::ResourceHandler::GetResourceCount(type);
    const auto found = _privateResourceAccount.find(type);
    return found == _privateResourceAccount.end() ? 0 : found->second;
}

bool HeapHolder::TrySubtractResourceFromAccount(ResourceType type, int count) {
    if (count < 0) {
        Engine::Log::Error("[HeapHolder] Can't subtract negative value");
        return false;
    }
    if (_settings.globalResourceAccount) return Resources::ResourceHandler::TrySubtractResource(type, count, true);
    const auto found = _privateResourceAccount.find(type);
    // All or nothing: with 7 held, a request for 10 fails and leaves the 7 untouched.
    if (found == _privateResourceAccount.end() || found->second < count) return false;
    found->second -= count;
    return true;
}

bool HeapHolder::CanBuy(ResourceType type, int count) const { return GetResourceCountOnAccount(type) >= count; }

// ---------------------------------------------------------------- starting and stopping

void HeapHolder::OnTriggerEnter(Engine::Collider& other) {
    // One object starts one thing at most: an area comes before a trash bin, and that before a
    // heap. OnTriggerExit tests in the same order, so it stops what was started here.
    const Engine::SceneObject& object = other.GetSceneObject();
    if (auto* area = FindOn<IPayInArea>(object)) {
        StartArea(*area);
    } else if (auto* trash = FindOn<ITrashBin>(object)) {
        StartTrash(*trash);
    } else if (auto* heap = object.GetComponent<Heap>()) {
        StartHeap(*heap);
    }
}

void HeapHolder::OnTriggerExit(Engine::Collider& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    if (auto* area = FindOn<IPayInArea>(object)) {
        // Only the current area is stopped: after stepping into an overlapping second area, the
        // late exit from the first must not end the second's payment.
        if (_area.Get() == area) StopArea();
    } else if (auto* trash = FindOn<ITrashBin>(object)) {
        if (_trash.Get() == trash) StopTrash();
    } else if (auto* heap = object.GetComponent<Heap>()) {
        StopHeap(*heap);
    }
}

void HeapHolder::StartHeap(Heap& heap) {
    if (&heap == _myHeap.Get() || !IsActiveAndEnabled()) return;
    std::erase_if(_heapRoutines, [](const HeapRoutine& entry) { return !entry.heap; });
    auto found = std::ranges::find_if(_heapRoutines, [&heap](const HeapRoutine& entry) { return entry.heap.Get() == &heap; });
    if (found == _heapRoutines.end()) {
        _heapRoutines.push_back(HeapRoutine{&heap, {}});
        found = _heapRoutines.end() - 1;
    }
    // Entering again restarts the wait instead of running two routines on the same heap.
    StopRoutine(found->routine);
    // Started after the entry is in place: the routine's first step may already run inside this call.
    Engine::RoutineHandle routine = StartRoutine(HeapCor(&heap));
    // Looked up again because that first step may have changed the list, through StopHeap for
    // example, which would leave the earlier iterator invalid.
    auto again = std::ranges::find_if(_heapRoutines, [&heap](const HeapRoutine& entry) { return entry.heap.Get() == &heap; });
    if (again != _heapRoutines.end()) again->routine = routine;
}

void HeapHolder::StopHeap(Heap& heap) {
    auto found = std::ranges::find_if(_heapRoutines, [&heap](const HeapRoutine& entry) { return entry.heap.Get() == &heap; });
    if (found == _heapRoutines.end()) return;
    StopRoutine(found->routine);
    _heapRoutines.erase(found);
}

bool HeapHolder::IsTrading(const Heap& heap) const {
    return std::ranges::any_of(_heapRoutines, [&heap](const HeapRoutine& entry) {
        return entry.heap.Get() == &heap && entry.routine.IsRunning();
    });
}

void HeapHolder::StartTrash(ITrashBin& trash) {
    if (!IsActiveAndEnabled()) return;
    StopRoutine(_trashRoutine);
    _trash = &trash;
    _trashRoutine = StartRoutine(StayTrashCor(_trash));
}

void HeapHolder::StopTrash() {
    StopRoutine(_trashRoutine);
    _trash.Reset();
}

bool HeapHolder::IsInTrash() const { return _trashRoutine.IsRunning(); }

void HeapHolder::StartArea(IPayInArea& area, std::function<void()> endCallback) {
    const IHeapHolderOwner* owner = _owner.Get();
    if ((owner && owner->IsDead()) || !IsActiveAndEnabled()) return;
    // Taking over from an earlier area stops its routine without calling its end callback, as
    // StopArea does; the callback runs only when the routine itself finds the area closed or gone.
    StopRoutine(_areaRoutine);
    _area = &area;
    _areaRoutine = StartRoutine(StayArea(_area, std::move(endCallback)));
}

void HeapHolder::StopArea() {
    StopRoutine(_areaRoutine);
    _area.Reset();
}

bool HeapHolder::IsInArea() const { return _areaRoutine.IsRunning(); }

bool HeapHolder::OwnerMoving() const {
    const IHeapHolderOwner* owner = _owner.Get();
    return owner && owner->IsMoving();
}

float HeapHolder::ActionInterval() const {
    const IHeapHolderOwner* owner = _owner.Get();
    return owner ? owner->ActionInterval() : 0.2f;
}

// ---------------------------------------------------------------- the heap routine

Engine::Routine HeapHolder::HeapCor(Engine::Ref<Heap> heap) {
    if (!heap) co_return;
    co_await Engine::WaitForSeconds(heap->ActionDelay());
    // The reference is tested again after each wait, as the heap may be destroyed meanwhile. A
    // trade is followed by the owner's interval; a turn with nothing to move tries again on the
    // next frame.
    while (heap) {
        if (TradeWith(*heap.Get())) {
            co_await Engine::WaitForSeconds(ActionInterval());
        } else {
            co_await Engine::NextFrame();
        }
    }
}

bool HeapHolder::TradeWith(Heap& heap) {
    Heap* mine = _myHeap.Get();
    Resource* resource = nullptr;
    if (heap.Fillable()) {
        // A fillable heap takes from the carried one: only its preferred kind when it has one, any
        // kind otherwise. These tests come before GetResource because that removes the object,
        // which must then start its flight at once.
        if (!mine || mine->IsEmpty() || !heap.IsActive() || heap.IsFull()) return false;
        const Resources::ResourceData* wanted = heap.PreferredResource();
        const bool taken = wanted ? mine->GetResource(wanted->Type(), resource) : mine->GetResource(resource);
        if (!taken) return false;
        resource->JumpTo(heap, true);
        return true;
    }
    // Flying objects count as held but cannot be taken yet, so a heap holding just those gives
    // nothing this turn.
    if (heap.IsEmpty() || !heap.HasNonFlying()) return false;
    const Resources::ResourceData* kind = heap.PreferredResource();
    // Kinds to be converted do not enter the carried heap, so this works when that heap is full or
    // missing.
    if (kind && IsResourceNeedConvert(kind->Type())) {
        if (!heap.GetResource(resource)) return false;
        ConvertResource(*resource);
        OnPickedUp.Raise(*resource);
        return true;
    }
    if (!mine || mine->IsFull() || !heap.GetResource(resource)) return false;
    resource->JumpTo(*mine, true);
    OnPickedUp.Raise(*resource);
    return true;
}

// ---------------------------------------------------------------- the trash routine

Engine::Routine HeapHolder::StayTrashCor(Infrastructure::InterfaceRef<ITrashBin> trash) {
    if (!trash) co_return;
    co_await Engine::WaitForSeconds(trash->ActionDelay());
    while (trash) {
        Heap* bin = trash->TrashHeap();
        Heap* mine = _myHeap.Get();
        Resource* resource = nullptr;
        // Any kind goes, highest index first, one object per interval. A bin whose heap is the
        // carried one is skipped, or the pile would circle through itself.
        if (bin && mine && bin != mine && mine->GetResource(resource)) {
            resource->JumpTo(*bin, false);
            co_await Engine::WaitForSeconds(ActionInterval());
        } else {
            co_await Engine::NextFrame();
        }
    }
}

// ---------------------------------------------------------------- the area routine

Engine::Routine HeapHolder::StayArea(Infrastructure::InterfaceRef<IPayInArea> area, std::function<void()> endCallback) {
    // The callback is a parameter kept in the routine's own frame, so the reference to it stays
    // valid across the waits.
    auto end = [&endCallback] {
        if (endCallback) endCallback();
    };
    float cooldown = _settings.startActionCooldown;
    if (!area) co_return;
    co_await Engine::WaitForSeconds(area->ActionDelay());
    bool waitNext = false;
    co_await Engine::NextFrame();
    while (true) {
        if (waitNext) {
            // After a round the area must still be open to go on. It is asked again past the
            // restart delay, during which it may have closed. The cooldown also returns to its
            // starting value here.
            if (!AreaOpen(area)) {
                end();
                co_return;
            }
            cooldown = _settings.startActionCooldown;
            co_await Engine::WaitForSeconds(area->ActionDelayRestart());
            waitNext = false;
            if (!AreaOpen(area)) {
                end();
                co_return;
            }
        }
        if (OwnerMoving()) {
            co_await Engine::NextFrame();
            continue;
        }
        if (!area) {
            end();
            co_return;
        }
        const int residual = area->Residual();
        // Nothing left to pay: the next pass takes the restart path above, which ends the routine
        // if the area has closed.
        if (residual <= 0) {
            waitNext = true;
            co_await Engine::NextFrame();
            continue;
        }
        // One round covers the residual read above. The counter tracks units tried, paid or not,
        // so the round ends even when the account runs dry.
        float timer = 0.0f;
        int counted = 0;
        while (counted < residual) {
            if (OwnerMoving()) {
                // Moving uses up the rest of the round without a wait, so the loop ends within
                // this frame and payment resumes through the restart delay.
                waitNext = true;
                ++counted;
                continue;
            }
            IPayInArea* live = area.Get();
            if (!live) break;
            // Once per packet, not per second that passed: the packets grow with the frames stood.
            timer += GetWorld().GetTime().deltaTime;
            // Grows by 4 with each quarter second on the timer: 0.1 gives 1, 0.25 gives 5, 0.5
            // gives 9. Together with the area's MaxPacketUnits it bounds the packet.
            const int growth = 4 * static_cast<int>(std::floor(4.0f * timer)) + 1;
            const Heap* heap = live->PayInHeap();
            const Resources::ResourceData* kind = live->BuildResource();
            const ResourceType type = kind ? kind->Type() : ResourceType::Money;
            const int account = GetResourceCountOnAccount(type);
            const int largest = std::max(1, live->MaxPacketUnits());
            int count = 1;
            for (int step = 0; step < growth; ++step) {
                // The packet's first unit is counted only by the increment at the end of the
                // round, hence residual - 1. With a residual of 10, 7 counted and growth 5, room
                // and account allowing, the packet grows to 3 and the counter to 9, then growth
                // stops; the last increment makes 10.
                const bool stop = counted >= residual - 1 || !heap || heap->Count() == heap->MaxCount() ||
                                  account <= count || live->IsCleared();
                if (stop) {
                    waitNext = true;
                } else if (step > 0 && count < largest) {
                    ++count;
                    ++counted;
                }
            }
            if (kind && account >= count) PayPacket(*live, count);
            co_await Engine::WaitForSeconds(cooldown);
            // Packets follow faster down to a floor: from 0.4 seconds, with an acceleration of 2
            // and a minimum of 0.1, the waits run 0.4, 0.2, 0.1, 0.1.
            cooldown = std::max(cooldown / _settings.actionAcceleration, _settings.actionMinCooldown);
            ++counted;
        }
        co_await Engine::NextFrame();
    }
}

bool HeapHolder::PayPacket(IPayInArea& area, int count) {
    Heap* heap = area.PayInHeap();
    const Resources::ResourceData* kind = area.BuildResource();
    if (!heap || !kind) return false;
    const Heap* mine = _myHeap.Get();
    const Vector3 from = mine ? mine->GetTransform().GetPosition() : GetTransform().GetPosition();
    // Taken before the account is charged, so a failed Take costs nothing; if the charge fails
    // instead, the object is released again.
    Resource* packet = Resources::ResourceObjects::Take(*kind, from);
    if (!packet) return false;
    // A packet flies only once it is paid for.
    if (!TrySubtractResourceFromAccount(kind->Type(), count)) {
        packet->Release(true);
        return false;
    }
    // One object stands for the whole sum, so a packet of 5 units fills one place in the heap. The
    // count is set before the jump, whose flight hands the object to the heap and raises
    // OnReceived.
    packet->SetCount(count);
    packet->SetLocalScale(kPacketScale);
    packet->JumpTo(*heap, true);
    return true;
}

} // namespace Gameplay::Heaps
