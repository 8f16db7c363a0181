#pragma once
// A progress bar that follows a Health: full at its maximum when the health is (re)initialised, then
// easing to every new value as the character is hurt or heals. Build makes the floating one over a
// pet or an alien: shown while hurt (or always), red as it runs low.
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/widgets/ProgressBar.h"

namespace Engine {
class Transform;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class Health;

class HealthBar : public UI::ProgressBar {
public:
    static constexpr Engine::Color kFillColor{0.36f, 0.86f, 0.32f, 1.0f};
    static constexpr Engine::Color kLowColor{0.95f, 0.26f, 0.22f, 1.0f};
    static constexpr float kLowShare = 0.35f;   // at or below this share of the maximum the fill turns red

    // A bar facing the camera at `localPosition` under `parent`, `width` world units wide, following
    // `health`; hidden while full unless `alwaysShown`.
    static HealthBar& Build(Engine::World& world, Engine::Transform& parent, Health& health, Engine::Vector3 localPosition,
                            float width, bool alwaysShown);

    // Before the bar is enabled.
    void SetHealth(Health* health) { _health = health; }
    Health* GetHealth() const { return _health.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void HealthInit(float max) {
        Init(max, max, true);
        UpdateColor();
    }
    void HealthChanged(float current, float) {
        SetValue(current, false);
        UpdateColor();
    }
    void UpdateColor();

    Engine::Ref<Health> _health;
    Engine::ConnectionSet _healthConnections;   // while enabled
};

} // namespace Gameplay::Characters
