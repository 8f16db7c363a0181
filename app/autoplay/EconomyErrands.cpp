/*
 * Picks one errand at a time for the character and keeps it until it is finished, stalled or out
 * of time. Look must run before Current, because it stores the character, the carried heap's
 * holder and the lists that the choosers search. Current then either confirms the errand under way
 * through StillToDo and Progress, or drops it and asks Choose for the next. The kind says which
 * reference in the choice is meaningful, and an empty kind means no errand, whatever the choice
 * still holds. Places given up are remembered with an expiry time, and the choosers skip them
 * until then.
 */
#include "app/autoplay/EconomyErrands.h"

#include <algorithm>
#include <string>

#include "app/autoplay/GroundDistance.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/economy/ResourceData.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/falling/FallResourcesSpawner.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/machines/DepositPoint.h"
#include "game/economy/machines/FeedArea.h"
#include "game/economy/machines/Machine.h"
#include "game/economy/objects/Resource.h"
#include "game/pets/owner/PetOwner.h"

namespace App {

using Gameplay::Heaps::Heap;
using Gameplay::Objects::Area;
using Gameplay::Objects::DepositPoint;
using Gameplay::Objects::FeedArea;
using Gameplay::Objects::Machine;
using Gameplay::Resources::FallResourcesSpawner;
using Gameplay::Resources::ResourceHandler;

namespace {

// Replaces the whole list, so objects that have gone from the world drop out at the next look.
// Until then an entry may be empty, which is why the loops over these lists test each reference.
template <typename T>
void KeepRefs(std::vector<Engine::Ref<T>>& into, const Engine::World& world) {
    into.clear();
    for (T* item : world.FindObjectsOfType<T>()) into.emplace_back(item);
}

int Balance(Infrastructure::Enums::ResourceType type) { return ResourceHandler::GetResourceCount(type); }

Engine::Vector3 PositionOf(const Engine::Component& component) { return component.GetTransform().GetPosition(); }

// Also the null check for the build resource: callers dereference BuildResource() right after this
// returns true.
bool IsOpen(const Area& area) { return area.IsAreaActive() && !area.IsCleared() && area.BuildResource(); }

// Nothing is in it or on its way to it: it has stopped until it is given more.
bool IsIdle(const Machine& machine) {
    // A finished batch is not enough: units already taken in or kept as inputs would start the
    // machine again without help.
    if (machine.IsWorking() || machine.ResourcesIn() > 0 || machine.KeptInputs() > 0) return false;
    // A missing input heap counts as empty, and a machine with no input heaps passes this test as
    // well.
    return std::all_of(machine.InputHeaps().begin(), machine.InputHeaps().end(),
                       [](const Engine::Ref<Heap>& input) { return !input || input->IsEmpty(); });
}

// The machine's input pile the player fills from the carried heap with `type`, when it has room.
Heap* OpenInput(const Machine& machine, Infrastructure::Enums::ResourceType type) {
    if (!machine.IsActive()) return nullptr;
    for (const auto& reference : machine.InputHeaps()) {
        Heap* input = reference.Get();
        // A full pile is skipped and not treated as a refusal, so a second pile of the same kind
        // can still be returned.
        if (!input || !input->Fillable() || !input->IsActive() || input->IsFull()) continue;
        const auto* kind = input->PreferredResource();
        if (kind && kind->Type() == type) return input;
    }
    return nullptr;
}

} // namespace

std::string_view EconomyErrands::KindName(Kind kind) {
    switch (kind) {
        case Kind::Build: return "build";
        case Kind::Collect: return "collect";
        case Kind::Deliver: return "deliver";
        case Kind::Feed: return "feed";
        case Kind::Gather: return "gather";
    }
    return "build";
}

void EconomyErrands::Look(const Engine::World& world, Gameplay::Characters::PetOwner* owner) {
    const double now = world.GetTime().time;
    // A change of character ends the errand and forgets the places passed over, since both belong
    // to the old one. The negative stamp forces a look in this call. With no character the lists
    // stay as they were, but Current returns nothing.
    if (owner != _owner.Get()) {
        _owner = Engine::Ref<Gameplay::Characters::PetOwner>(owner);
        _holder = owner ? Engine::Ref<Gameplay::Heaps::HeapHolder>(owner->GetSceneObject().GetComponent<Gameplay::Heaps::HeapHolder>())
                        : Engine::Ref<Gameplay::Heaps::HeapHolder>();
        _kind.reset();
        _passed.clear();
        _lookedAt = -1.0;
    }
    if (!owner) return;
    // The stamp is game time, so the wait does not run down while that clock stands still.
    if (_lookedAt >= 0.0 && now - _lookedAt < kLookAgainInterval) return;
    _lookedAt = now;
    KeepRefs(_areas, world);
    KeepRefs(_feeds, world);
    KeepRefs(_machines, world);
    KeepRefs(_stores, world);
    KeepRefs(_spawners, world);
}

Heap* EconomyErrands::Carried() const {
    const Gameplay::Heaps::HeapHolder* holder = _holder.Get();
    return holder ? holder->MyHeap() : nullptr;
}

bool EconomyErrands::IsCarrying() const {
    const Heap* carried = Carried();
    return carried && !carried->IsEmpty();
}

// The areas come from the last look, but whether each is open is read now, so an area that gets
// cleared stops the saving at once.
bool EconomyErrands::SavesFor(ResourceType type) const {
    return std::any_of(_areas.begin(), _areas.end(), [type](const Engine::Ref<Area>& reference) {
        const Area* area = reference.Get();
        return area && IsOpen(*area) && area->BuildResource()->Type() == type;
    });
}

// Dropping an errand falls through to the choice below, so a finished errand can be followed by
// the next one in the same call. The caller gets nothing only when no chooser finds a place or the
// new choice has no goal.
std::optional<EconomyErrands::Errand> EconomyErrands::Current(Engine::Vector3 from, double now) {
    if (!_owner) return std::nullopt;
    // Expired entries have to go before Choose runs, because IsPassedOver does not look at the
    // time itself.
    std::erase_if(_passed, [now](const Passed& passed) { return !passed.place || now >= passed.until; });
    if (_kind) {
        const auto goal = StillToDo();
        // An errand with nothing left to do is dropped without passing its place over, so the same
        // place can be chosen again as soon as it qualifies.
        if (!goal) {
            Drop(now, false);
        } else if (now - _startedAt > kGiveUpAfter) {
            Drop(now, true);
        } else {
            const int progress = Progress();
            // The idle clock restarts while the character is more than 0.7 units from the goal, so
            // walking there is not taken for standing idle. Near the goal only a changed Progress
            // value restarts it. Reached at 10.0 with nothing changing, the place is left just
            // after 16.0.
            if (progress != _lastProgress || FlatDistance(from, *goal) > kArrive * 2.0f) {
                _lastProgress = progress;
                _progressAt = now;
            }
            if (now - _progressAt > kIdleAtPlaceFor) {
                Drop(now, true);
            } else {
                return Errand{*_kind, *goal};
            }
        }
    }
    const auto choice = Choose(from);
    if (!choice) return std::nullopt;
    _choice = *choice;
    _kind = choice->kind;
    _startedAt = now;
    _progressAt = now;
    // Kind and choice must be set before this, since Progress reads both. Taking the value now
    // gives the next call something to compare with.
    _lastProgress = Progress();
    const auto goal = StillToDo();
    // The choosers and StillToDo do not test the same things. Gather, for one, is chosen by the
    // count of lying coins but needs an actual coin to walk to.
    if (!goal) {
        _kind.reset();
        return std::nullopt;
    }
    return Errand{*_kind, *goal};
}

void EconomyErrands::Drop(double now, bool passOver) {
    // If the place no longer exists there is nothing to pass over, and the errand simply ends.
    if (Engine::Component* place = passOver ? Place() : nullptr) {
        _passed.push_back({Engine::Ref<Engine::Component>(place), now + kPassOverFor});
        // The name comes from the current kind, so the log line must be written before the reset
        // below.
        Engine::Log::Info("[AutoPlay] left the errand (" + std::string(KindName(*_kind)) + " at " + place->GetSceneObject().GetName() +
                          "): nothing came of it");
    }
    _kind.reset();
    _choice = Choice{};
}

Engine::Component* EconomyErrands::Place() const {
    if (!_kind) return nullptr;
    switch (*_kind) {
        case Kind::Build: return _choice.area.Get();
        case Kind::Feed: return _choice.feed.Get();
        // Both kinds are known by their heap, not by the machine or store around it. A heap passed
        // over for one is therefore passed over for the other too.
        case Kind::Collect:
        case Kind::Deliver: return _choice.heap.Get();
        case Kind::Gather: return _choice.spawner.Get();
    }
    return nullptr;
}

bool EconomyErrands::IsPassedOver(const Engine::Component& place) const {
    // Compares identity, so another component on the same object is not covered by the entry.
    return std::any_of(_passed.begin(), _passed.end(), [&place](const Passed& passed) { return passed.place == &place; });
}

// The tests here are looser than those in the choosers, so an errand once begun is not abandoned
// when its starting condition lapses.
std::optional<Engine::Vector3> EconomyErrands::StillToDo() const {
    if (!_kind) return std::nullopt;
    const Heap* carried = Carried();
    switch (*_kind) {
        case Kind::Build: {
            const Area* area = _choice.area.Get();
            // Any positive balance keeps the errand going, while ChooseBuild asks for the full
            // residual before it starts.
            if (!area || !IsOpen(*area) || Balance(area->BuildResource()->Type()) <= 0) return std::nullopt;
            return PositionOf(*area);
        }
        case Kind::Feed: {
            const FeedArea* feed = _choice.feed.Get();
            if (!feed || !feed->IsAreaActive() || feed->Residual() <= 0 || !feed->BuildResource()) return std::nullopt;
            if (Balance(feed->BuildResource()->Type()) <= 0) return std::nullopt;
            return PositionOf(*feed);
        }
        case Kind::Collect: {
            const Heap* heap = _choice.heap.Get();
            if (!heap || !heap->HasNonFlying()) return std::nullopt;
            const auto* kind = heap->PreferredResource();
            // A kind the holder converts needs no room in the carried heap. For other kinds a
            // missing or full carried heap ends the errand.
            const bool converts = kind && _holder && _holder->IsResourceNeedConvert(kind->Type());
            if (!converts && (!carried || carried->IsFull())) return std::nullopt;
            return PositionOf(*heap);
        }
        case Kind::Deliver: {
            const Heap* heap = _choice.heap.Get();
            const auto* kind = heap ? heap->PreferredResource() : nullptr;
            if (!heap || !kind || heap->IsFull() || !carried || carried->GetCount(kind->Type()) <= 0) return std::nullopt;
            return PositionOf(*heap);
        }
        case Kind::Gather: {
            const FallResourcesSpawner* spawner = _choice.spawner.Get();
            // The goal moves: each call aims at the coin now nearest to the character, so it
            // passes from one coin to the next until none lies there.
            const Gameplay::Resources::Resource* coin =
                spawner && _owner ? spawner->NearestLying(_owner->GetTransform().GetPosition()) : nullptr;
            if (!coin) return std::nullopt;
            return PositionOf(*coin);
        }
    }
    return std::nullopt;
}

// Only a change in this number matters, not its size or direction.
int EconomyErrands::Progress() const {
    if (!_kind) return 0;
    const Heap* carried = Carried();
    const int carriedCount = carried ? carried->Count() : 0;
    switch (*_kind) {
        // The weight keeps opposite changes from cancelling out. With 3 added and 12 left the
        // value is 12003; at 4 added and 11 left it is 11004, where a plain sum would stay at 15.
        case Kind::Build: return _choice.area ? _choice.area->AddedResourceCount() + _choice.area->Residual() * 1000 : 0;
        case Kind::Feed: return _choice.feed ? _choice.feed->FedCount() + _choice.feed->Residual() * 1000 : 0;
        // Weighted for the same reason: 5 in the pile and 2 carried give 5002, and after one unit
        // moves over 4003.
        case Kind::Collect: return (_choice.heap ? _choice.heap->Count() : 0) * 1000 + carriedCount;
        case Kind::Deliver: return carriedCount;
        case Kind::Gather: return _choice.spawner ? _choice.spawner->LyingCount() : 0;
    }
    return 0;
}

// The order of the calls is the ranking, and distance decides only within one kind. A build area
// far off beats a product pile close by.
std::optional<EconomyErrands::Choice> EconomyErrands::Choose(Engine::Vector3 from) const {
    if (auto build = ChooseBuild(from)) return build;
    if (auto collect = ChooseCollect(from)) return collect;
    if (auto deliver = ChooseDeliver(from)) return deliver;
    if (auto feed = ChooseFeed(from)) return feed;
    return ChooseGather(from);
}

std::optional<EconomyErrands::Choice> EconomyErrands::ChooseBuild(Engine::Vector3 from) const {
    NearestPick<Area*> nearest(from);
    for (const auto& reference : _areas) {
        Area* area = reference.Get();
        if (!area || !IsOpen(*area) || IsPassedOver(*area)) continue;
        const int residual = area->Residual();
        // With 50 still owed, a balance of 49 passes the area by and 50 offers it.
        if (residual <= 0 || Balance(area->BuildResource()->Type()) < residual) continue;
        nearest.Offer(area, PositionOf(*area));
    }
    Area* area = nearest.Nearest();
    if (!area) return std::nullopt;
    Choice choice;
    choice.kind = Kind::Build;
    choice.area = Engine::Ref<Area>(area);
    return choice;
}

std::optional<EconomyErrands::Choice> EconomyErrands::ChooseCollect(Engine::Vector3 from) const {
    const Heap* carried = Carried();
    NearestPick<Heap*> nearest(from);
    for (const auto& reference : _machines) {
        const Machine* machine = reference.Get();
        Heap* result = machine && machine->IsActive() ? machine->ResultHeap() : nullptr;
        if (!result || !result->HasNonFlying() || IsPassedOver(*result)) continue;
        // A partly filled pile is left alone while its machine still has work or input. A full one
        // is offered whatever the machine does.
        if (!result->IsFull() && !IsIdle(*machine)) continue;
        const auto* kind = result->PreferredResource();
        const bool converts = kind && _holder && _holder->IsResourceNeedConvert(kind->Type());
        if (!converts && (!carried || carried->IsFull())) continue;
        nearest.Offer(result, PositionOf(*result));
    }
    Heap* heap = nearest.Nearest();
    if (!heap) return std::nullopt;
    Choice choice;
    choice.kind = Kind::Collect;
    choice.heap = Engine::Ref<Heap>(heap);
    return choice;
}

std::optional<EconomyErrands::Choice> EconomyErrands::ChooseDeliver(Engine::Vector3 from) const {
    const Heap* carried = Carried();
    if (!carried || carried->IsEmpty()) return std::nullopt;
    // The first type in this order that is carried and has somewhere to go wins, even if a later
    // type has a nearer place.
    for (const ResourceType type : {ResourceType::Meat, ResourceType::Money, ResourceType::Alien}) {
        if (carried->GetCount(type) <= 0) continue;
        NearestPick<Heap*> store(from);
        for (const auto& reference : _stores) {
            Heap* heap = reference ? reference->GetHeap() : nullptr;
            const auto* kind = heap ? heap->PreferredResource() : nullptr;
            if (!heap || !kind || kind->Type() != type || heap->IsFull() || !heap->IsActive() || IsPassedOver(*heap)) continue;
            store.Offer(heap, PositionOf(*heap));
        }
        // A machine that turns it into what the balance is shorter of, or what it is saved for.
        NearestPick<Heap*> machine(from);
        // The store search must be finished first, because the test in this loop depends on
        // whether one was found.
        for (const auto& reference : _machines) {
            const Machine* candidate = reference.Get();
            Heap* input = candidate ? OpenInput(*candidate, type) : nullptr;
            const auto* product = candidate ? candidate->ResultResource() : nullptr;
            if (!input || !product || IsPassedOver(*input)) continue;
            const ResourceType made = product->Type();
            // Without a store any fitting machine will do. With one, the product must be saved for
            // or strictly scarcer: Meat at 20 and Money at 15 allow the machine, 20 and 20 do not.
            if (!store.Nearest() || SavesFor(made) || Balance(made) < Balance(type)) machine.Offer(input, PositionOf(*input));
        }
        // A machine that passed the test is preferred to the store even when it is farther away.
        Heap* heap = machine.Nearest() ? machine.Nearest() : store.Nearest();
        if (!heap) continue;
        Choice choice;
        choice.kind = Kind::Deliver;
        choice.heap = Engine::Ref<Heap>(heap);
        return choice;
    }
    return std::nullopt;
}

std::optional<EconomyErrands::Choice> EconomyErrands::ChooseFeed(Engine::Vector3 from) const {
    NearestPick<FeedArea*> nearest(from);
    for (const auto& reference : _feeds) {
        FeedArea* feed = reference.Get();
        if (!feed || !feed->IsAreaActive() || !feed->BuildResource() || IsPassedOver(*feed)) continue;
        const int residual = feed->Residual();
        const ResourceType type = feed->BuildResource()->Type();
        // When 10 units are still wanted a balance of 4 is enough, and when 2 are wanted a balance
        // of 2. A type being saved for an open area is not fed at all.
        if (residual <= 0 || SavesFor(type) || Balance(type) < std::min(residual, kFeedAtLeast)) continue;
        // A machine whose products wait to be taken stops: feeding it can wait too.
        const Machine* machine = feed->GetSceneObject().GetComponentInParent<Machine>();
        // A feed pad with no machine above it in the hierarchy has no result pile to wait for and
        // stays eligible.
        const Heap* result = machine ? machine->ResultHeap() : nullptr;
        if (result && result->IsFull()) continue;
        nearest.Offer(feed, PositionOf(*feed));
    }
    FeedArea* feed = nearest.Nearest();
    if (!feed) return std::nullopt;
    Choice choice;
    choice.kind = Kind::Feed;
    choice.feed = Engine::Ref<FeedArea>(feed);
    return choice;
}

std::optional<EconomyErrands::Choice> EconomyErrands::ChooseGather(Engine::Vector3 from) const {
    NearestPick<FallResourcesSpawner*> nearest(from);
    for (const auto& reference : _spawners) {
        FallResourcesSpawner* spawner = reference.Get();
        if (!spawner || IsPassedOver(*spawner)) continue;
        const int most = spawner->GetSettings().maxCount;
        // Without the first test a maximum of zero would be met by zero coins. The threshold only
        // starts the errand; StillToDo carries it on below that count.
        if (most <= 0 || spawner->LyingCount() < most) continue;
        nearest.Offer(spawner, PositionOf(*spawner));
    }
    FallResourcesSpawner* spawner = nearest.Nearest();
    if (!spawner) return std::nullopt;
    Choice choice;
    choice.kind = Kind::Gather;
    choice.spawner = Engine::Ref<FallResourcesSpawner>(spawner);
    return choice;
}

} // namespace App
