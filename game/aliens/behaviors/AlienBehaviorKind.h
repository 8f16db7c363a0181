#pragma once
// The kinds of an alien's behaviours, the keys of its behaviour map.
namespace Gameplay::Characters {

enum class AlienBehaviorKind { Idle, Walk, Death, Attack, Panic };

inline constexpr int kAlienBehaviorKindCount = 5;

} // namespace Gameplay::Characters
