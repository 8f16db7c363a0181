/*
 * Hands out pooled aliens while the list of living ones is shorter than the cap. TryGetInstance
 * records each alien it places along with a connection to its OnDie. AlienDied erases that record,
 * which frees the slot.
 */
#include "game/aliens/areas/AlienFactory.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Gameplay::Characters {

namespace {

// Shorter offsets give no direction to face.
constexpr float kMinFacingOffset = 1e-5f;

} // namespace

AlienFactory::AlienFactory(std::string_view alienPrefab, Engine::SceneObject& centerPoint, float radius,
                           int maxAlienAtTime)
    : GenericFactory<Alien>(alienPrefab, centerPoint), _radius(radius), _maxCount(std::max(0, maxAlienAtTime)) {
    _aliens.reserve(static_cast<size_t>(_maxCount));
}

bool AlienFactory::TryGetInstance(Alien*& alien) {
    alien = nullptr;
    // Aliens destroyed without dying (a level torn down) no longer hold a slot.
    std::erase_if(_aliens, [](const Made& made) { return !made.alien; });
    if (LivingCount() >= _maxCount) return false;
    // Dropping the height flattens the sphere onto the area's circle: with radius 10, (0.6, 0.5,
    // -0.3) gives the offset (6, 0, -3).
    const Engine::Vector3 s = Engine::Random::InsideUnitSphere();
    const Engine::Vector3 offset(s.x * _radius, 0.0f, s.z * _radius);
    if (!TryGetInstanceAt(SpawnPosition() + offset, alien)) return false;
    if (Engine::Magnitude(offset) > kMinFacingOffset) alien->GetTransform().SetForward(Engine::Normalized(offset));
    _aliens.push_back({Engine::Ref<Alien>(alien), alien->OnDie.Connect(this, &AlienFactory::AlienDied)});
    return true;
}

std::vector<Alien*> AlienFactory::GetAllInstances() {
    std::vector<Alien*> made;
    made.reserve(static_cast<size_t>(_maxCount));
    // A failed try does not end the loop. With a cap of 5 and 2 living, three tries can succeed
    // and the rest stop at the cap.
    for (int i = 0; i < _maxCount; ++i) {
        Alien* alien = nullptr;
        if (TryGetInstance(alien)) made.push_back(alien);
    }
    return made;
}

void AlienFactory::AlienDied(Alien& alien) {
    std::erase_if(_aliens, [&alien](const Made& made) { return made.alien.Get() == &alien || !made.alien; });
}

} // namespace Gameplay::Characters
