#include "game/shell/PlayerSpawner.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/ILevelCharacter.h"
#include "game/shell/Level.h"

namespace Infrastructure {

namespace {

constexpr std::string_view kRecordName = "The saved character position";

Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void PlayerSpawner::Setup(const Parts& parts) {
    _petOwnerTemplate = parts.petOwnerTemplate;
    _startPoint = parts.startPoint ? &parts.startPoint->GetSceneObject() : nullptr;
    _homePoint = parts.homePoint ? &parts.homePoint->GetSceneObject() : nullptr;
    _baseHouse = parts.baseHouse;
}

ILevelCharacter* PlayerSpawner::PetOwner() const { return dynamic_cast<ILevelCharacter*>(_petOwner.Get()); }

void PlayerSpawner::Awake() {
    _savedPosition = LoadSavedPosition();
    Engine::Transform* start = TransformOf(_startPoint);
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

std::optional<PlayerSpawner::SavedPosition> PlayerSpawner::LoadSavedPosition() {
    if (!Engine::PlayerPrefs::HasKey(kSavedPositionKey)) return std::nullopt;
    return FromRecordText(Engine::PlayerPrefs::GetString(kSavedPositionKey));
}

void PlayerSpawner::StoreSavedPosition(const SavedPosition& saved) {
    Engine::PlayerPrefs::SetString(kSavedPositionKey, ToRecordText(saved));
    Engine::PlayerPrefs::RequestSave();
}

void PlayerSpawner::ForgetSavedPosition() {
    if (!Engine::PlayerPrefs::HasKey(kSavedPositionKey)) return;
    Engine::PlayerPrefs::DeleteKey(kSavedPositionKey);
    Engine::PlayerPrefs::RequestSave();
}

std::string PlayerSpawner::ToRecordText(const SavedPosition& saved) {
    Engine::Json position = Engine::Json::object();
    position["x"] = saved.Position.x;
    position["y"] = saved.Position.y;
    position["z"] = saved.Position.z;
    Engine::Json rotation = Engine::Json::object();
    rotation["x"] = saved.Rotation.x;
    rotation["y"] = saved.Rotation.y;
    rotation["z"] = saved.Rotation.z;
    rotation["w"] = saved.Rotation.w;
    Engine::Json record = Engine::Json::object();
    record["Position"] = std::move(position);
    record["Rotation"] = std::move(rotation);
    return Engine::DumpRecord(record);
}

std::optional<PlayerSpawner::SavedPosition> PlayerSpawner::FromRecordText(std::string_view text) {
    std::optional<Engine::Json> parsed = Engine::ParseRecord(text, kRecordName);
    if (!parsed) return std::nullopt;
    const Engine::JsonReader reader(std::move(*parsed), std::string(kRecordName), Engine::JsonReader::Mode::Lenient);
    SavedPosition saved;
    Engine::Vector4 rotation{0.0f};
    const Engine::JsonReader position = reader.RequiredObject("Position");
    position.Required("x", saved.Position.x).Required("y", saved.Position.y).Required("z", saved.Position.z);
    const Engine::JsonReader turn = reader.RequiredObject("Rotation");
    turn.Required("x", rotation.x).Required("y", rotation.y).Required("z", rotation.z).Required("w", rotation.w);
    if (!reader.Ok()) return std::nullopt;
    const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                                   rotation.w * rotation.w);
    if (!(length > 1e-5f) || !std::isfinite(length)) {
        turn.Fail("expected a rotation, found a quaternion of length 0");
        return std::nullopt;
    }
    saved.Rotation = Engine::Quaternion(rotation.w / length, rotation.x / length, rotation.y / length, rotation.z / length);
    return saved;
}

} // namespace Infrastructure
