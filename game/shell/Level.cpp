/*
 * Announces that a level is loaded, won, lost or has progressed: Setup supplies the spawner, Start
 * raises the loaded events and routes the character's lost pets and death into Lose, and Win
 * closes off both outcomes.
 */
#include "game/shell/Level.h"

#include "engine/core/SceneObject.h"
#include "game/infrastructure/ILevelCharacter.h"
#include "game/infrastructure/ILevelFlow.h"
#include "game/player/characters/Player.h"
#include "game/shell/PlayerSpawner.h"

namespace Infrastructure {

void Level::Setup(PlayerSpawner* playerSpawner) { _playerSpawner = playerSpawner; }

void Level::Win() {
    if (_completed) return;
    // Set before the event is raised, so a listener that calls Win or Lose in turn finds the level
    // already completed.
    _completed = true;
    OnLevelCompleted.Raise();
}

void Level::Lose() {
    if (_completed) return;
    OnLevelLosing.Raise();
}

void Level::SetProgress(const LevelProgress& progress) {
    _levelProgress = progress;
    OnProgressUpdated.Raise(_levelProgress);
}

void Level::Start() {
    LevelEvents::OnAnyLevelLoaded.Raise();
    OnLevelLoaded.Raise();
    // Written straight to the field, so this starting value raises no OnProgressUpdated.
    _levelProgress = LevelProgress(0.0f, 0.0f, 100.0f);
    PlayerSpawner* spawner = _playerSpawner.Get();
    ILevelCharacter* character = spawner ? spawner->PetOwner() : nullptr;
    if (!character) return;
    Listen(character->LoseAllPetsEvent(), this, &Level::LoseAllPets);
    Engine::SceneObject* body = spawner->Character();
    if (auto* player = body ? body->GetComponent<Gameplay::Characters::Player>() : nullptr) {
        Listen(player->OnDie, [this](Gameplay::Characters::IDamageable&) { Lose(); });
    }
}

} // namespace Infrastructure
