#pragma once
// What the built-in player sees of the level: the character with its pets and backpack, the cages
// still closed, the living aliens of every area, and the home circle. It only reads the scene. The
// level's fixtures are looked up again when a new character appears (a level load) and every few
// seconds (a boss area drops its reward cage later); between those looks it allocates nothing.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace Gameplay::Characters {
class Alien;
class AlienArea;
class PetCage;
class PetOwner;
} // namespace Gameplay::Characters

namespace App {

class FieldView {
public:
    static constexpr double kLookAgainInterval = 2.0;   // game seconds between looks for cages and areas
    static constexpr float kHomeRadiusWithoutCircle = 1.5f;

    struct Home {
        Engine::Vector3 centre{0.0f};
        float radius = kHomeRadiusWithoutCircle;   // world units
    };

    // Once per frame, before the questions below.
    void Look(const Engine::World& world);

    // Null between levels.
    Gameplay::Characters::PetOwner* Owner() const { return _owner.Get(); }
    Engine::Vector3 CharacterPosition() const;
    int PetCount() const;
    int BackpackCount() const;
    int BackpackCapacity() const;
    // The radius inside which an alien is in the pets' reach: the owner's attack zone.
    float Reach() const;
    std::optional<Home> HomeCircle() const;

    // The nearest cage that still holds its captive, leaving out `skipped`.
    Gameplay::Characters::PetCage* NearestClosedCage(
        Engine::Vector3 from, const std::vector<Engine::Ref<Gameplay::Characters::PetCage>>& skipped) const;
    // The nearest living alien whose weight fits the backpack, leaving out `ignored`.
    Gameplay::Characters::Alien* NearestCatchableAlien(
        Engine::Vector3 from, const std::vector<Engine::Ref<Gameplay::Characters::Alien>>& ignored) const;
    // The centre of the nearest alien area, where new aliens appear.
    std::optional<Engine::Vector3> NearestAreaCentre(Engine::Vector3 from) const;
    // Some living alien is in an area, fitting or not.
    bool AnyLivingAlien() const;

private:
    void LookForFixtures(const Engine::World& world);

    Engine::Ref<Gameplay::Characters::PetOwner> _owner;
    std::vector<Engine::Ref<Gameplay::Characters::PetCage>> _cages;
    std::vector<Engine::Ref<Gameplay::Characters::AlienArea>> _areas;
    // What the last look found, kept so the next look reuses the storage.
    std::vector<Gameplay::Characters::PetCage*> _foundCages;
    std::vector<Gameplay::Characters::AlienArea*> _foundAreas;
    double _lookedAt = -1.0;
};

} // namespace App
