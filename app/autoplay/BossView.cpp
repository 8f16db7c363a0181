/*
 * Answers where the nearest living boss and the nearest unopened reward cage are, from lists of
 * boss areas and gates that Look refreshes at intervals. Look has to run first: the queries on
 * areas read only what it stored and find nothing while the lists are empty. Only the set of
 * objects is cached; whether a boss lives, a gate is open or a cage still holds its pet is read
 * anew in each query.
 */
#include "app/autoplay/BossView.h"

#include <algorithm>

#include "app/autoplay/GroundDistance.h"
#include "engine/core/World.h"
#include "game/aliens/Alien.h"
#include "game/gates/LevelGates.h"
#include "game/shell/boss/BossAlienArea.h"
#include "game/player/characters/Health.h"
#include "game/pets/Pet.h"
#include "game/pets/PetInfo.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/owner/PetOwner.h"

namespace App {

using Gameplay::Characters::Alien;
using Gameplay::Characters::BossAlienArea;
using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetOwner;

void BossView::Look(const Engine::World& world, PetOwner* owner) {
    const double now = world.GetTime().time;
    if (owner != _owner.Get()) {
        _owner = Engine::Ref<PetOwner>(owner);
        // A negative stamp defeats the interval test below, so a new owner gets a fresh look
        // within this same call.
        _lookedAt = -1.0;
    }
    if (!owner) {
        _areas.clear();
        _gates.clear();
        return;
    }
    // After a look at 10.0, a call at 11.9 returns here and one at 12.0 looks again.
    if (_lookedAt >= 0.0 && now - _lookedAt < kLookAgainInterval) return;
    _lookedAt = now;
    world.FindObjectsOfType(_found);
    _areas.clear();
    for (BossAlienArea* area : _found) _areas.emplace_back(area);
    world.FindObjectsOfType(_foundGates);
    _gates.clear();
    for (Gameplay::Objects::LevelGates* gate : _foundGates) _gates.emplace_back(gate);
}

bool BossView::IsBehindShutGate(const BossAlienArea& area) const {
    const Engine::Vector3 at = area.GetTransform().GetPosition();
    for (const auto& gate : _gates) {
        // One shut gate in reach is enough, even if an open one stands beside it. The bound is
        // strict: at exactly 8.0 units the gate does not count.
        if (gate && !gate->IsOpened() && Engine::Distance(gate->GetTransform().GetPosition(), at) < kGateReach) return true;
    }
    return false;
}

Alien* BossView::NearestBoss(Engine::Vector3 from) const {
    NearestPick<Alien*> nearest(from);
    for (const auto& area : _areas) {
        if (!area || IsBehindShutGate(*area)) continue;
        for (const auto& reference : area->Aliens()) {
            Alien* alien = reference.Get();
            if (alien && alien->IsAlive()) nearest.Offer(alien, alien->GetTransform().GetPosition());
        }
    }
    return nearest.Nearest();
}

PetCage* BossView::NearestRewardCage(Engine::Vector3 from, const std::vector<Engine::Ref<PetCage>>& skipped) const {
    NearestPick<PetCage*> nearest(from);
    // Shut gates are not consulted here, unlike in NearestBoss.
    for (const auto& area : _areas) {
        PetCage* cage = area ? area->CurrentPetCage() : nullptr;
        if (!cage || cage->Opened() || !cage->GetCaptivePet()) continue;
        if (std::any_of(skipped.begin(), skipped.end(), [cage](const auto& entry) { return entry.Get() == cage; })) continue;
        nearest.Offer(cage, cage->GetTransform().GetPosition());
    }
    return nearest.Nearest();
}

void BossView::AppendBosses(std::vector<Engine::Ref<Alien>>& into) const {
    for (const auto& area : _areas) {
        if (!area) continue;
        for (const auto& boss : area->Aliens()) {
            if (boss && boss->IsAlive()) into.push_back(boss);
        }
    }
}

float BossView::WeakestPetHealth(const PetOwner& owner) {
    // Shares of 0.8 and 0.3 give 0.3. Pets without a health component are left out, and if that
    // leaves none the flag turns the starting 1.0 into 0.
    float weakest = 1.0f;
    bool any = false;
    for (const auto& info : owner.Pets()) {
        const auto* pet = info ? info->GetPet() : nullptr;
        const auto* health = pet ? pet->GetHealth() : nullptr;
        if (!health) continue;
        weakest = std::min(weakest, health->Percent());
        any = true;
    }
    return any ? weakest : 0.0f;
}

} // namespace App
