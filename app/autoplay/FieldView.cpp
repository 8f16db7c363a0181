/*
 * Reports the state of the character and finds the nearest cage, alien or alien area around it.
 * Look finds the character first and then refreshes the cage and area lists at intervals, so it
 * must run before the other methods give useful answers. Without a character the getters fall back
 * to zero or nothing. Aliens are not cached: they are read through their areas in each query, so
 * one that dies drops out at once.
 */
#include "app/autoplay/FieldView.h"

#include <algorithm>

#include "app/autoplay/GroundDistance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/aliens/Alien.h"
#include "game/aliens/areas/AlienArea.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/home/BaseHouse.h"
#include "game/pets/owner/PetOwner.h"

namespace App {

using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienArea;
using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetOwner;

namespace {

template <typename T>
bool Contains(const std::vector<Engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Engine::Ref<T>& entry) { return entry.Get() == item; });
}

// The raw pointers in `found` are only a buffer for the search. What outlasts the call are the
// references, which the queries test before use.
template <typename T>
void KeepRefs(std::vector<Engine::Ref<T>>& into, std::vector<T*>& found, const Engine::World& world) {
    world.FindObjectsOfType(found);
    into.clear();
    for (T* item : found) into.emplace_back(item);
}

} // namespace

void FieldView::Look(const Engine::World& world) {
    const double now = world.GetTime().time;
    // While there is no character this search runs on every call and the lists are not refreshed.
    // The negative stamp makes the look below follow at once when one is found.
    if (!_owner) {
        auto* owner = world.FindFirstObjectOfType<PetOwner>();
        if (!owner) return;
        _owner = Engine::Ref<PetOwner>(owner);
        _lookedAt = -1.0;
    }
    if (_lookedAt < 0.0 || now - _lookedAt >= kLookAgainInterval) {
        LookForFixtures(world);
        _lookedAt = now;
    }
}

void FieldView::LookForFixtures(const Engine::World& world) {
    KeepRefs(_cages, _foundCages, world);
    KeepRefs(_areas, _foundAreas, world);
}

Engine::Vector3 FieldView::CharacterPosition() const {
    // Without a character this is the origin, which a caller cannot tell from a real position
    // there.
    return _owner ? _owner->GetTransform().GetPosition() : Engine::Vector3(0.0f);
}

int FieldView::PetCount() const { return _owner ? _owner->PetsCount() : 0; }

int FieldView::BackpackCount() const {
    const auto* backpack = _owner ? _owner->Backpack() : nullptr;
    return backpack ? backpack->CurrentCount() : 0;
}

int FieldView::BackpackCapacity() const {
    const auto* backpack = _owner ? _owner->Backpack() : nullptr;
    return backpack ? backpack->Capacity() : 0;
}

float FieldView::Reach() const {
    static const float kEnemyRadius = PetOwner::Settings{}.enemyRadius;   // the settings hold curves: made once
    // A rope of 6 with an enemy radius of 1.5 would give 4.5. A rope shorter than the radius gives
    // 0, not a negative reach.
    return _owner ? std::max(0.0f, _owner->RopeMaxLength() - kEnemyRadius) : 0.0f;
}

std::optional<FieldView::Home> FieldView::HomeCircle() const {
    const Engine::SceneObject* house = _owner ? _owner->BaseHouse() : nullptr;
    if (!house) return std::nullopt;
    Home home;
    home.centre = house->GetTransform().GetPosition();
    // A house without this component still counts as a home and leaves the radius as Home
    // initialises it.
    if (const auto* circle = house->GetComponent<Gameplay::Characters::BaseHouse>()) home.radius = circle->Radius();
    return home;
}

PetCage* FieldView::NearestClosedCage(Engine::Vector3 from, const std::vector<Engine::Ref<PetCage>>& skipped) const {
    NearestPick<PetCage*> nearest(from);
    for (const auto& reference : _cages) {
        PetCage* cage = reference.Get();
        if (!cage || cage->Opened() || !cage->GetCaptivePet() || Contains(skipped, cage)) continue;
        // A cage can be found by the look and yet be inactive, itself or through a parent, so this
        // is asked in every query.
        if (!cage->GetSceneObject().IsActiveInHierarchy()) continue;
        nearest.Offer(cage, cage->GetTransform().GetPosition());
    }
    return nearest.Nearest();
}

Alien* FieldView::NearestCatchableAlien(Engine::Vector3 from, const std::vector<Engine::Ref<Alien>>& ignored) const {
    if (!_owner) return nullptr;
    NearestPick<Alien*> nearest(from);
    for (const auto& area : _areas) {
        if (!area) continue;
        for (const auto& reference : area->Aliens()) {
            Alien* alien = reference.Get();
            // The nearest alien loses to a farther one when the backpack cannot take its weight.
            if (!alien || !alien->IsAlive() || !_owner->IsBackpackAvailable(alien->Weight()) || Contains(ignored, alien)) continue;
            nearest.Offer(alien, alien->GetTransform().GetPosition());
        }
    }
    return nearest.Nearest();
}

std::optional<Engine::Vector3> FieldView::NearestAreaCentre(Engine::Vector3 from) const {
    // Picking an optional lets no area at all be told apart from an area centred at the origin.
    NearestPick<std::optional<Engine::Vector3>> nearest(from);
    for (const auto& area : _areas) {
        if (area) nearest.Offer(area->GetTransform().GetPosition(), area->GetTransform().GetPosition());
    }
    return nearest.Nearest();
}

bool FieldView::AnyLivingAlien() const {
    for (const auto& area : _areas) {
        if (!area) continue;
        for (const auto& alien : area->Aliens()) {
            // Neither weight nor backpack is asked here, so this can be true while
            // NearestCatchableAlien returns null.
            if (alien && alien->IsAlive()) return true;
        }
    }
    return false;
}

} // namespace App
