/*
 * Keeps running totals by subscribing to game events. Game-wide events are connected once in the
 * constructor, while those of the level's character and boss areas are connected by Observe,
 * through Follow, and dropped by Unfollow when that character is gone. Totals carry over from
 * level to level; only the following state is reset.
 */
#include "app/RunCounters.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/buildings/UpgradeableObject.h"
#include "game/economy/machines/Machine.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/gates/LevelGates.h"
#include "game/shell/boss/BossAlienArea.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/owner/PetOwner.h"
#include "game/ui/windows/InGameWindow.h"
#include "game/ui/windows/PurchaseEvents.h"

namespace App {

using Gameplay::Characters::BossAlienArea;
using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetOwner;

// The handlers capture this, so the object must stay at one address while connected.
RunCounters::RunCounters() {
    _processConnections += PetCage::OnOpen.Connect([this](PetCage& cage) { CageBurst(cage); });
    using UI::Windows::PurchaseEvents;
    _processConnections += PurchaseEvents::OnUpgradeBought.Connect([this](Infrastructure::UpgradeType) { ++_purchases.upgrades; });
    _processConnections += PurchaseEvents::OnPetLevelUp.Connect([this] { ++_purchases.petLevelUps; });
    _processConnections += PurchaseEvents::OnPetEvolved.Connect([this] { ++_purchases.evolutions; });
    _processConnections += PurchaseEvents::OnTeamCellBought.Connect([this] { ++_purchases.teamCells; });
    _processConnections += PurchaseEvents::OnPetToTeam.Connect([this] { ++_purchases.toTeam; });
    _processConnections += UI::Windows::InGameWindow::OnAnyOpened.Connect([this](UI::Windows::InGameWindow&) { ++_windowsOpened; });
    _processConnections += Gameplay::Objects::Area::OnAnyCleared.Connect([this](Gameplay::Objects::Area&) { ++_areasPaid; });
    _processConnections += Gameplay::Objects::UpgradeableObject::OnAnyBuild.Connect(
        [this](Gameplay::Objects::UpgradeableObject&) { ++_objectsBuilt; });
    _processConnections += Gameplay::Objects::Machine::OnAnyProductMade.Connect(
        [this](Gameplay::Objects::Machine&) { ++_productsMade; });
    _processConnections += Gameplay::Resources::ResourceHandler::OnValueAdded.Connect(
        [this](Infrastructure::Enums::ResourceType type, int added, Engine::Vector3, bool) {
            const auto index = static_cast<size_t>(type);
            // A type outside the table is ignored here and reads as 0 in Earned.
            if (index < _earned.size()) _earned[index] += added;
        });
    _processConnections += Gameplay::Objects::LevelGates::OnOpen.Connect([this](Gameplay::Objects::LevelGates&) { ++_gatesOpened; });
}

long long RunCounters::Earned(Infrastructure::Enums::ResourceType type) const {
    const auto index = static_cast<size_t>(type);
    return index < _earned.size() ? _earned[index] : 0;
}

void RunCounters::Observe(const Engine::World& world) {
    // The reference turns empty once the character is gone, so a normal frame ends here without
    // searching the world.
    if (_owner) return;
    // Runs even when no new character is found yet, so the old level's connections do not linger.
    // A character without a backpack is not followed; the search repeats on the next call.
    Unfollow();
    if (auto* owner = world.FindFirstObjectOfType<PetOwner>(); owner && owner->Backpack()) Follow(world, *owner);
}

void RunCounters::Follow(const Engine::World& world, PetOwner& owner) {
    _owner = Engine::Ref<PetOwner>(owner);
    // The level's fixtures are built with its character.
    for (BossAlienArea* area : world.FindObjectsOfType<BossAlienArea>()) {
        _levelConnections += area->AreaEmptied.Connect([this] { ++_bossesBeaten; });
    }
    _levelConnections += owner.AlienGrabbed.Connect([this] { ++_aliensCaught; });
    if (auto* holder = owner.GetSceneObject().GetComponent<Gameplay::Heaps::HeapHolder>()) {
        _levelConnections += holder->OnPickedUp.Connect([this](Gameplay::Resources::Resource&) { ++_pickedUp; });
    }
    // Taken before connecting, so a backpack that is already loaded counts when it is first
    // emptied.
    _backpackCount = owner.Backpack()->CurrentCount();
    _levelConnections += owner.Backpack()->OnStateChanged.Connect([this](int current, int) {
        // Only a release takes a loaded backpack to zero; a capacity change keeps the load.
        if (current == 0 && _backpackCount > 0) ++_backpackReleases;
        _backpackCount = current;
    });
}

void RunCounters::Unfollow() {
    _levelConnections.DisconnectAll();
    _owner.Reset();
    _backpackCount = 0;
}

// Waits for the burst cage to finish opening, as only then is it counted. Each entry keeps the
// connection beside its cage, so several cages can be opening at once.
void RunCounters::CageBurst(PetCage& cage) {
    // Clears entries emptied by a finished opening, and those whose cage went away before
    // finishing.
    std::erase_if(_openingCages, [](const OpeningCage& entry) { return !entry.cage; });
    Engine::Ref<PetCage> reference(cage);
    Engine::Connection opened = cage.OnOpenComplete.Connect([this, reference](PetCage& done) {
        ++_cagesOpened;
        if (!done.IsSavable()) ++_rewardCagesOpened;
        for (OpeningCage& opening : _openingCages) {
            // Only the reference is reset here. Erasing the entry would destroy the connection
            // whose handler is still running.
            if (opening.cage == reference) opening.cage.Reset();   // the cage opens once; its entry is dropped at the next burst
        }
    });
    // The handler already holds its own copy of the reference, so moving this one into the entry
    // leaves it intact.
    _openingCages.push_back({std::move(reference), std::move(opened)});
}

} // namespace App
