#pragma once
// A clamped health pool for every fighting character, with change, full and empty events and an
// optional regeneration that starts again after every hit: it adds `regenerationHealth` every
// `regenerationDelay` seconds once that long has passed without damage, until full.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Gameplay::Characters {

class Health : public Engine::Component {
public:
    Engine::Event<> OnFull;
    Engine::Event<> OnEmpty;
    Engine::Event<float, float> OnChange;   // (current, max) after every change
    Engine::Event<float> OnInit;            // (max)

    // Back to full; raises OnInit only, and leaves a running regeneration alone.
    void Init(float maxHealth, float regenerationHealth, float regenerationDelay);
    void SetInvulnerability(bool value) { _invulnerability = value; }

    void Increase(float value);
    void IncreasePercent(float value) { Increase(_maxHealth * value); }
    // Nothing while invulnerable. Ending at zero raises OnEmpty every time, even when already empty.
    void Decrease(float value);
    void Empty();
    void Full();

    float CurrentHealth() const { return _currentHealth; }
    float MaxHealth() const { return _maxHealth; }
    float Percent() const { return _maxHealth != 0.0f ? _currentHealth / _maxHealth : 0.0f; }
    bool IsEmpty() const { return _currentHealth <= 0.0f && _currentHealth < _maxHealth; }
    bool IsFull() const { return _maxHealth <= _currentHealth; }
    bool IsRegenerating() const { return _regeneration.IsRunning(); }

private:
    void Regenerate();
    Engine::Routine RegenerationRoutine();

    float _maxHealth = 0.0f;
    float _currentHealth = 0.0f;
    float _regenerationHealth = 0.0f;
    float _regenerationDelay = 0.0f;
    bool _invulnerability = false;
    Engine::RoutineHandle _regeneration;
};

} // namespace Gameplay::Characters
