#pragma once
// Makes the aliens of one kind for an area: each from the pool at a random point of the area's
// circle, facing away from the centre, and never more living ones at once than the kind's cap.
// A kind's slot frees when its alien dies, not when the body is collected.
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/aliens/areas/GenericFactory.h"

namespace Gameplay::Characters {

class AlienFactory : public GenericFactory<Alien> {
public:
    // `radius` in world units around `centerPoint`; `maxAlienAtTime` 0 or more.
    AlienFactory(std::string_view alienPrefab, Engine::SceneObject& centerPoint, float radius, int maxAlienAtTime);

    // Fails while the kind is at its cap.
    bool TryGetInstance(Alien*& alien) override;
    // Up to the cap of new aliens, as many as the pool gives.
    std::vector<Alien*> GetAllInstances();

    int LivingCount() const { return static_cast<int>(_aliens.size()); }
    int MaxCount() const { return _maxCount; }

private:
    void AlienDied(Alien& alien);

    struct Made {
        Engine::Ref<Alien> alien;
        Engine::Connection died;
    };

    std::vector<Made> _aliens;   // living, made here
    float _radius;
    int _maxCount;
};

} // namespace Gameplay::Characters
