#pragma once
// The floor marker of a place the player trades in (an area, a heap's pad): it swells while the player
// stands on it and shrinks back when the player leaves. It sits beside the place's trigger; only the body
// of a character carrying a heap holder (the player) counts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Objects {

class ActiveZone : public Engine::Component {
public:
    struct Settings {
        float scale = 1.2f;      // of the marker while the player stands on it
        float duration = 0.2f;   // seconds of each change
    };
    // Before the creation call; `image` is the marker that swells.
    void Setup(Engine::Transform* image, const Settings& settings);
    bool IsPlayerInside() const { return _inside > 0; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;

private:
    static bool IsPlayer(const Engine::Collider& other);
    void ScaleTo(float scale, bool growing);

    Engine::Ref<Engine::SceneObject> _image;
    Settings _settings;
    int _inside = 0;
};

} // namespace Gameplay::Objects
