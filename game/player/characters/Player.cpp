/*
 * Hands the player's transform to the camera at the start and, when developer keys are on, turns
 * key presses into health changes.
 */
#include "game/player/characters/Player.h"

#include "engine/core/World.h"
#include "game/player/characters/Health.h"
#include "game/player/camera/CameraProvider.h"

namespace Gameplay::Characters {

namespace {
constexpr std::int32_t kHealKey = 'h';
constexpr std::int32_t kHurtKey = 'b';
} // namespace

void Player::Start() {
    CharacterBase::Start();
    Gameplay::Providers::CameraProvider::SetPlayerTarget(&GetTransform());
}

void Player::Update() {
    if (!_developerKeysEnabled) return;
    const Engine::Input& input = GetWorld().GetInput();
    Health* health = GetHealth();
    // A dead player comes back through Respawn only, never through a key.
    if (!input.HasKeyboard() || !health || IsDead()) return;
    // Both keys use the ordinary Health calls, so clamping, events and invulnerability still
    // apply: at 95 of 100 the heal key stops at 100, and the hurt key does nothing to an
    // invulnerable player.
    if (input.GetKeyDown(kHealKey)) health->Increase(kDeveloperHealthStep);
    if (input.GetKeyDown(kHurtKey)) health->Decrease(kDeveloperHealthStep);
}

} // namespace Gameplay::Characters
