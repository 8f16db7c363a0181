/*
 * Keeps a character's health between 0 and its maximum and tells listeners through events about
 * each change. Damage that leaves some health restarts a timed routine, which feeds its gains back
 * through Increase until that stops it at the maximum.
 */
#include "game/player/characters/Health.h"

#include <algorithm>

namespace Gameplay::Characters {

void Health::Init(float maxHealth, float regenerationHealth, float regenerationDelay) {
    _maxHealth = maxHealth;
    _currentHealth = maxHealth;
    _regenerationHealth = regenerationHealth;
    _regenerationDelay = regenerationDelay;
    OnInit.Raise(_maxHealth);
}

void Health::Increase(float value) {
    _currentHealth = std::clamp(_currentHealth + value, 0.0f, _maxHealth);
    OnChange.Raise(_currentHealth, _maxHealth);
    if (_currentHealth >= _maxHealth) {
        OnFull.Raise();
        StopRoutine(_regeneration);
    }
}

void Health::Decrease(float value) {
    if (_invulnerability) return;
    _currentHealth = std::clamp(_currentHealth - value, 0.0f, _maxHealth);
    OnChange.Raise(_currentHealth, _maxHealth);
    // The second test keeps a pool whose maximum is 0 from counting as empty, so Decrease raises
    // no OnEmpty before Init.
    if (_currentHealth <= 0.0f && _currentHealth < _maxHealth) {
        OnEmpty.Raise();
    } else {
        Regenerate();
    }
}

void Health::Empty() {
    _currentHealth = 0.0f;
    OnChange.Raise(0.0f, _maxHealth);
    OnEmpty.Raise();
}

void Health::Full() {
    _currentHealth = _maxHealth;
    OnChange.Raise(_maxHealth, _maxHealth);
    OnFull.Raise();
}

void Health::Regenerate() {
    if (_regenerationHealth == 0.0f) return;
    // Stopping the old routine restarts the wait: with a delay of 3 seconds, a hit at second 2
    // moves the next gain to second 5.
    StopRoutine(_regeneration);
    _regeneration = StartRoutine(RegenerationRoutine());
}

Engine::Routine Health::RegenerationRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds(_regenerationDelay);
        if (!IsEmpty()) Increase(_regenerationHealth);
    }
}

} // namespace Gameplay::Characters
