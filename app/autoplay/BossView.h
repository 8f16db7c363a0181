#pragma once
// What the built-in player sees of the level's bosses: the living boss of each boss area, the reward
// cage a beaten one left, and how fit the character's pets are for a fight. A boss area behind a
// gate that is still shut is out of reach, as a player would see it. It only reads the scene. The boss areas are looked up again
// when a new character appears and every few seconds; between those looks it allocates nothing.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace Gameplay::Objects {
class LevelGates;
}

namespace Gameplay::Characters {
class Alien;
class BossAlienArea;
class PetCage;
class PetOwner;
} // namespace Gameplay::Characters

namespace App {

class BossView {
public:
    static constexpr double kLookAgainInterval = 2.0;   // game seconds between looks for boss areas
    static constexpr float kGateReach = 8.0f;           // world units from a gate to the area it closes

    // Once per frame, with the character of this level (null between levels).
    void Look(const Engine::World& world, Gameplay::Characters::PetOwner* owner);

    // The living boss nearest to `from`, null when every boss is dead or there is none.
    Gameplay::Characters::Alien* NearestBoss(Engine::Vector3 from) const;
    // The nearest reward cage still holding its pet, leaving out `skipped`.
    Gameplay::Characters::PetCage* NearestRewardCage(
        Engine::Vector3 from, const std::vector<Engine::Ref<Gameplay::Characters::PetCage>>& skipped) const;
    // Adds every living boss to `into`, which keeps its storage.
    void AppendBosses(std::vector<Engine::Ref<Gameplay::Characters::Alien>>& into) const;

    // The health share (0 to 1) of the weakest pet on a leash; 0 without pets.
    static float WeakestPetHealth(const Gameplay::Characters::PetOwner& owner);

private:
    bool IsBehindShutGate(const Gameplay::Characters::BossAlienArea& area) const;

    Engine::Ref<Gameplay::Characters::PetOwner> _owner;
    std::vector<Engine::Ref<Gameplay::Objects::LevelGates>> _gates;
    std::vector<Gameplay::Objects::LevelGates*> _foundGates;   // kept, as _found
    std::vector<Engine::Ref<Gameplay::Characters::BossAlienArea>> _areas;
    std::vector<Gameplay::Characters::BossAlienArea*> _found;   // the look's buffer, kept
    double _lookedAt = -1.0;
};

} // namespace App
