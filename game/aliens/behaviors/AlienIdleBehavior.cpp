/*
 * Holds an alien in place until its stay time has run out, then switches it to walking.
 */
#include "game/aliens/behaviors/AlienIdleBehavior.h"

#include "engine/math/Random.h"
#include "game/aliens/AlienConfig.h"
#include "game/aliens/behaviors/AlienWalkBehavior.h"
#include "game/aliens/behaviors/IAlienBehaviorSwitcher.h"

namespace Gameplay::Characters {

void AlienIdleBehavior::Enter() {
    _timer = 0.0f;
    const Engine::Vector2 range = _settings->StayTime();
    // Drawn anew on each entry, between x and y of the configured range, so successive pauses can
    // differ.
    _stayTime = Engine::Random::Range(range.x, range.y);
    StopWhereItStands();
}

void AlienIdleBehavior::Tick() {
    if (CheckDeath() || CheckGetDamage()) return;
    _timer += FrameTime();
    if (_timer >= _stayTime) _behaviorSwitcher.SwitchBehavior<AlienWalkBehavior>();
}

} // namespace Gameplay::Characters
