#pragma once
// A progress bar that follows a Health: full at its maximum when the health is (re)initialised, then
// easing to every new value as the character is hurt or heals.
#include "engine/core/Ref.h"
#include "game/widgets/ProgressBar.h"

namespace Gameplay::Characters {

class Health;

class HealthBar : public UI::ProgressBar {
public:
    // Before the bar is enabled.
    void SetHealth(Health* health) { _health = health; }
    Health* GetHealth() const { return _health.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void HealthInit(float max) { Init(max, max, true); }
    void HealthChanged(float current, float) { SetValue(current, false); }

    Engine::Ref<Health> _health;
};

} // namespace Gameplay::Characters
