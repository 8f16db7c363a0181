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

RunCounters::RunCounters() {
    _burstToken = PetCage::OnOpen.Subscribe([this](PetCage& cage) { CageBurst(cage); });
    using UI::Windows::PurchaseEvents;
    _purchaseTokens = {PurchaseEvents::OnUpgradeBought.Subscribe([this](Infrastructure::UpgradeType) { ++_purchases.upgrades; }),
                       PurchaseEvents::OnPetLevelUp.Subscribe([this] { ++_purchases.petLevelUps; }),
                       PurchaseEvents::OnPetEvolved.Subscribe([this] { ++_purchases.evolutions; }),
                       PurchaseEvents::OnTeamCellBought.Subscribe([this] { ++_purchases.teamCells; }),
                       PurchaseEvents::OnPetToTeam.Subscribe([this] { ++_purchases.toTeam; }),
                       UI::Windows::InGameWindow::OnAnyOpened.Subscribe([this](UI::Windows::InGameWindow&) { ++_windowsOpened; })};
    _areaToken = Gameplay::Objects::Area::OnAnyCleared.Subscribe([this](Gameplay::Objects::Area&) { ++_areasPaid; });
    _buildToken = Gameplay::Objects::UpgradeableObject::OnAnyBuild.Subscribe(
        [this](Gameplay::Objects::UpgradeableObject&) { ++_objectsBuilt; });
    _productToken = Gameplay::Objects::Machine::OnAnyProductMade.Subscribe(
        [this](Gameplay::Objects::Machine&) { ++_productsMade; });
    _earnedToken = Gameplay::Resources::ResourceHandler::OnValueAdded.Subscribe(
        [this](Infrastructure::Enums::ResourceType type, int added, Engine::Vector3, bool) {
            const auto index = static_cast<size_t>(type);
            if (index < _earned.size()) _earned[index] += added;
        });
    _gateToken = Gameplay::Objects::LevelGates::OnOpen.Subscribe([this](Gameplay::Objects::LevelGates&) { ++_gatesOpened; });
}

long long RunCounters::Earned(Infrastructure::Enums::ResourceType type) const {
    const auto index = static_cast<size_t>(type);
    return index < _earned.size() ? _earned[index] : 0;
}

RunCounters::~RunCounters() {
    PetCage::OnOpen.Unsubscribe(_burstToken);
    Gameplay::Objects::LevelGates::OnOpen.Unsubscribe(_gateToken);
    using UI::Windows::PurchaseEvents;
    PurchaseEvents::OnUpgradeBought.Unsubscribe(_purchaseTokens[0]);
    PurchaseEvents::OnPetLevelUp.Unsubscribe(_purchaseTokens[1]);
    PurchaseEvents::OnPetEvolved.Unsubscribe(_purchaseTokens[2]);
    PurchaseEvents::OnTeamCellBought.Unsubscribe(_purchaseTokens[3]);
    PurchaseEvents::OnPetToTeam.Unsubscribe(_purchaseTokens[4]);
    UI::Windows::InGameWindow::OnAnyOpened.Unsubscribe(_purchaseTokens[5]);
    Gameplay::Objects::Area::OnAnyCleared.Unsubscribe(_areaToken);
    Gameplay::Objects::UpgradeableObject::OnAnyBuild.Unsubscribe(_buildToken);
    Gameplay::Objects::Machine::OnAnyProductMade.Unsubscribe(_productToken);
    Gameplay::Resources::ResourceHandler::OnValueAdded.Unsubscribe(_earnedToken);
    for (auto& [cage, token] : _openingCages) {
        if (PetCage* alive = cage.Get()) alive->OnOpenComplete.Unsubscribe(token);
    }
    Unfollow();
}

void RunCounters::Observe(const Engine::World& world) {
    if (_owner) return;
    Unfollow();
    if (auto* owner = world.FindFirstObjectOfType<PetOwner>(); owner && owner->Backpack()) Follow(world, *owner);
}

void RunCounters::Follow(const Engine::World& world, PetOwner& owner) {
    _owner = Engine::Ref<PetOwner>(owner);
    // The level's fixtures are built with its character.
    for (BossAlienArea* area : world.FindObjectsOfType<BossAlienArea>()) {
        _bossAreas.emplace_back(area, area->AreaEmptied.Subscribe([this] { ++_bossesBeaten; }));
    }
    _grabbedToken = owner.AlienGrabbed.Subscribe([this] { ++_aliensCaught; });
    if (auto* holder = owner.GetSceneObject().GetComponent<Gameplay::Heaps::HeapHolder>()) {
        _holder = Engine::Ref<Gameplay::Heaps::HeapHolder>(holder);
        _pickedUpToken = holder->OnPickedUp.Subscribe([this](Gameplay::Resources::Resource&) { ++_pickedUp; });
    }
    _backpackCount = owner.Backpack()->CurrentCount();
    _backpackToken = owner.Backpack()->OnStateChanged.Subscribe([this](int current, int) {
        // Only a release takes a loaded backpack to zero; a capacity change keeps the load.
        if (current == 0 && _backpackCount > 0) ++_backpackReleases;
        _backpackCount = current;
    });
}

void RunCounters::Unfollow() {
    if (PetOwner* owner = _owner.Get()) {
        owner->AlienGrabbed.Unsubscribe(_grabbedToken);
        if (auto* backpack = owner->Backpack()) backpack->OnStateChanged.Unsubscribe(_backpackToken);
    }
    if (auto* holder = _holder.Get()) holder->OnPickedUp.Unsubscribe(_pickedUpToken);
    _holder.Reset();
    _pickedUpToken = 0;
    for (auto& [area, token] : _bossAreas) {
        if (BossAlienArea* alive = area.Get()) alive->AreaEmptied.Unsubscribe(token);
    }
    _bossAreas.clear();
    _owner.Reset();
    _grabbedToken = 0;
    _backpackToken = 0;
    _backpackCount = 0;
}

void RunCounters::CageBurst(PetCage& cage) {
    std::erase_if(_openingCages, [](const auto& entry) { return !entry.first; });
    Engine::Ref<PetCage> reference(cage);
    const Engine::EventToken token = cage.OnOpenComplete.Subscribe([this, reference](PetCage& opened) {
        ++_cagesOpened;
        if (!opened.IsSavable()) ++_rewardCagesOpened;
        for (auto& [opening, subscription] : _openingCages) {
            if (opening == reference) opening.Reset();   // the cage opens once; its entry is dropped at the next burst
        }
    });
    _openingCages.emplace_back(std::move(reference), token);
}

} // namespace App
