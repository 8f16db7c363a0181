/*
 * Keeps one character per spawner: Awake creates it from the saved record or the start point and
 * leaves it inactive, Start activates it, and ReturnToHome moves it again through the same
 * SpawnAt. The references to the character and its pet owner are filled on creation and read by
 * the other methods, which do nothing when the character is missing. Pausing or quitting stores
 * its place for the next Awake to load.
 */
#include "game/shell/PlayerSpawner.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/ILevelCharacter.h"
#include "game/shell/Level.h"

namespace Infrastructure {

namespace {

Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void PlayerSpawner::Setup(const Parts& parts) {
    _petOwnerTemplate = parts.petOwnerTemplate;
    // The points are held through their scene objects, so TransformOf can check the reference on
    // every use instead of keeping a raw transform pointer.
    _startPoint = parts.startPoint ? &parts.startPoint->GetSceneObject() : nullptr;
    _homePoint = parts.homePoint ? &parts.homePoint->GetSceneObject() : nullptr;
    _baseHouse = parts.baseHouse;
}

// A cast across from the component to the interface; an empty reference gives null, as does a
// component of another kind.
ILevelCharacter* PlayerSpawner::PetOwner() const { return dynamic_cast<ILevelCharacter*>(_petOwner.Get()); }

void PlayerSpawner::Awake() {
    _savedPosition = LoadSavedPosition();
    Engine::Transform* start = TransformOf(_startPoint);
    // Without a start point the spawner's own place is used, so SpawnAt always has a point.
    if (!start) start = &GetTransform();
    SpawnAt(*start, _savedPosition);
    // Its own creation calls have run; it comes alive with the level's first frame.
    if (Engine::SceneObject* character = _character.Get()) character->SetActive(false);
}

void PlayerSpawner::Start() {
    if (Engine::SceneObject* character = _character.Get()) character->SetActive(true);
}

void PlayerSpawner::ReturnToHome() {
    Engine::Transform* home = TransformOf(_homePoint);
    if (!home) home = TransformOf(_startPoint);
    if (!home) home = &GetTransform();
    SpawnAt(*home, std::nullopt);
}

void PlayerSpawner::SpawnAt(Engine::Transform& point, const std::optional<SavedPosition>& saved) {
    if (Engine::SceneObject* character = _character.Get()) {
        // An existing character is moved, not created again: only the position is set here and the
        // saved record is not used. The move comes before Respawn, so Respawn already sees the new
        // place.
        character->GetTransform().SetPosition(point.GetPosition());
        if (ILevelCharacter* petOwner = PetOwner()) petOwner->Respawn();
        return;
    }
    if (!Engine::Templates::Has(_petOwnerTemplate)) {
        Engine::Log::Error(Engine::Format("[PlayerSpawner] No character template named \"{0}\" is registered.",
                                          _petOwnerTemplate));
        return;
    }
    Engine::World& world = GetWorld();
    Engine::SceneObject* created = saved ? world.Instantiate(_petOwnerTemplate, saved->Position, saved->Rotation, &point)
                                         : world.Instantiate(_petOwnerTemplate, &point);
    if (!created) return;
    _character = created;
    ILevelCharacter* petOwner = created->GetComponentInChildren<ILevelCharacter>(true);
    // The interface is not itself a component, so it is cast to one for the reference; a null
    // petOwner stays null.
    _petOwner = dynamic_cast<Engine::Component*>(petOwner);
    if (petOwner) petOwner->SetHouse(_baseHouse.Get());
}

void PlayerSpawner::OnApplicationPause(bool paused) {
    if (paused) SavePosition();
}

void PlayerSpawner::OnApplicationQuit() { SavePosition(); }

void PlayerSpawner::SavePosition() {
    const Engine::SceneObject* character = _character.Get();
    if (!character) return;
    // A completed level's place is not where the next level starts.
    const Level* level = GetSceneObject().GetComponentInParent<Level>(true);
    if (level && level->IsCompleted()) return;
    const Engine::Transform& transform = character->GetTransform();
    _savedPosition = SavedPosition{transform.GetPosition(), transform.GetRotation()};
    StoreSavedPosition(*_savedPosition);
}

} // namespace Infrastructure
