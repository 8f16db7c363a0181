#pragma once
// What a run did, counted as it happens for the report: the caught aliens that reached the backpack,
// the cages whose opening finished (the boss's reward cages among them), the bosses beaten and the
// loads emptied at home, the loose resources the character picked up, and the units added to the balance
// per kind. It follows the character and the boss areas of whichever level is loaded (a
// restart or the next level builds new ones) and hears every cage that bursts. Observe() after each frame; it must outlive nothing but its own subscriptions.
#include <array>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/EnumText.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class World;
}

namespace Gameplay::Characters {
class PetCage;
class PetOwner;
} // namespace Gameplay::Characters

namespace App {

class RunCounters {
public:
    RunCounters();
    RunCounters(const RunCounters&) = delete;
    RunCounters& operator=(const RunCounters&) = delete;

    // Moves to the current level's character once the last one is gone. Allocates nothing while it stays.
    void Observe(const Engine::World& world);

    int AliensCaught() const { return _aliensCaught; }
    int CagesOpened() const { return _cagesOpened; }
    // Of the cages opened, those a beaten boss left: they are never saved.
    int RewardCagesOpened() const { return _rewardCagesOpened; }
    // Each time a boss area's last alien died.
    int BossesBeaten() const { return _bossesBeaten; }
    // Releases that emptied something: walking out of the circle empties an empty backpack again.
    int BackpackReleases() const { return _backpackReleases; }
    // What was bought through the windows, and how many times a window opened.
    struct Purchases {
        int upgrades = 0;
        int petLevelUps = 0;
        int evolutions = 0;
        int teamCells = 0;
        int toTeam = 0;
    };
    const Purchases& WindowPurchases() const { return _purchases; }
    int WindowsOpened() const { return _windowsOpened; }
    // Gates opened in play through their show (a gate opened at load was opened before).
    int GatesOpened() const { return _gatesOpened; }
    // Pay-in areas paid off, buildings built and machine products made in play (loads count none).
    int AreasPaid() const { return _areasPaid; }
    int ObjectsBuilt() const { return _objectsBuilt; }
    int ProductsMade() const { return _productsMade; }
    // Loose resources the character's heap holder took, from the ground or from heaps.
    int PickedUp() const { return _pickedUp; }
    // Units added to the balance of a kind since the process started, whatever was spent.
    long long Earned(Infrastructure::Enums::ResourceType type) const;

private:
    void Follow(const Engine::World& world, Gameplay::Characters::PetOwner& owner);
    void Unfollow();
    void CageBurst(Gameplay::Characters::PetCage& cage);

    struct OpeningCage {
        Engine::Ref<Gameplay::Characters::PetCage> cage;   // reset once it has opened
        Engine::Connection opened;
    };

    Engine::Ref<Gameplay::Characters::PetOwner> _owner;
    int _backpackCount = 0;
    std::vector<OpeningCage> _openingCages;

    int _aliensCaught = 0;
    int _cagesOpened = 0;
    int _rewardCagesOpened = 0;
    int _bossesBeaten = 0;
    int _backpackReleases = 0;
    Purchases _purchases;
    int _windowsOpened = 0;
    int _gatesOpened = 0;
    int _pickedUp = 0;
    int _areasPaid = 0;
    int _objectsBuilt = 0;
    int _productsMade = 0;
    std::array<long long, Infrastructure::EnumMembers<Infrastructure::Enums::ResourceType>().size()> _earned{};
    // Last, so they end before the counts they write to go.
    Engine::ConnectionSet _levelConnections;     // the followed character's, its heap holder's and the boss areas'
    Engine::ConnectionSet _processConnections;   // the game-wide events, for the counters' life
};

} // namespace App
