#pragma once
// The pet's own effects: the braking smoke under its paws while it is dragged backwards on the leash.
// The smoke's object starts inactive.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Gameplay::Characters {

class PetEffects : public Engine::Component {
public:
    // A builder's wiring, before the creation call runs.
    void SetSmokeResistance(Engine::SceneObject& smoke) { _smokeResistance = smoke; }

    // Changes the smoke only when the value differs from the last one set.
    void SetSmokeActive(bool value);
    bool IsSmokeActive() const { return _active; }

    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _smokeResistance;
    bool _active = false;
};

} // namespace Gameplay::Characters
