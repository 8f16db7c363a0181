#include "game/pets/cages/PetCage.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/JsonReader.h"
#include "engine/tween/Tweens.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/EnumText.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/WowExtensions.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/infrastructure/saving/BoolDataValueSavable.h"
#include "game/pets/cages/CaptivePet.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/input/TouchInput.h"
#include "game/pets/collection/PetCollection.h"
#include "game/widgets/ProgressBar.h"

namespace Gameplay::Characters {

namespace {

using Extensions::WowExtensions;
using Providers::CameraProvider;

// How high the captive rises over its hop out of the cage, world units.
constexpr float kHopHeight = 0.4f;
// The show looks across the line from the owner to the cage, turned this far (degrees) towards the
// cage, so the freed pet stands in the middle with the cage beside it and the owner's face in view.
constexpr float kShowTurnTowardsCage = 25.0f;
// The burst's bars lie this long (seconds), then sink away over the fade.
constexpr float kDebrisRest = 1.5f;
constexpr float kDebrisFade = 0.8f;

} // namespace

PetCage::PetCage() = default;
PetCage::~PetCage() = default;

void PetCage::Setup(Parts parts, const Settings& settings) {
    _cageParts = std::move(parts.cageParts);
    // The two points arrive as transforms but are kept as references to their scene objects, so a
    // null has to be caught before GetSceneObject is called on it.
    _petPoint = parts.petPoint ? &parts.petPoint->GetSceneObject() : nullptr;
    _mainCollider = parts.mainCollider;
    _trigger = parts.trigger;
    _progressBar = parts.progressBar;
    _showTargetPoint = parts.showTargetPoint ? &parts.showTargetPoint->GetSceneObject() : nullptr;
    _settings = settings;
}

void PetCage::Init(const PetSpawnData& data) {
    _petSpawnData = data;
    // With this false, Start skips the stored flag and Open writes none, so the save index plays
    // no part.
    _savable = false;
}

Engine::Transform* PetCage::ShowTargetPoint() const {
    Engine::SceneObject* point = _showTargetPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

void PetCage::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // Without an index every cage would share one key, and opening one would remove them all.
    parameters.Required("saveIndex", _saveIndex, {0, kMaxSaveIndex});
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"saveIndex", "petType", "petStage", "petState"});
    PetSpawnData::PetType type = _petSpawnData.Type();
    PetSpawnData::PetStage stage = _petSpawnData.Stage();
    PetState state = _petSpawnData.State();
    Infrastructure::ReadEnum(parameters, "petType", type);
    Infrastructure::ReadEnum(parameters, "petStage", stage);
    parameters.Read("petState", state);
    _petSpawnData = PetSpawnData(type, stage, state);
}

// Needs the final save index and spawn data. A stored cage that was opened earlier leaves before
// any captive is spawned.
void PetCage::Start() {
    if (_savable) {
        // The flag object is kept because Open writes through it later. Index 3 gives the key "PET
        // CAGE 3".
        _openedFlag = std::make_unique<Infrastructure::BoolDataValueSavable>(SaveKey(_saveIndex));
        if (_openedFlag->Value()) {
            GetSceneObject().SetActive(false);
            GetWorld().Destroy(GetSceneObject());
            return;
        }
    }
    for (PetCagePart& part : _cageParts) part.Deactivate();
    if (UI::ProgressBar* bar = _progressBar.Get()) bar->SetValue(0.0f, false);
    // StartFill refuses to run without a captive, so a cage that failed to spawn one could never
    // be opened and is removed.
    if (!SpawnCaptive()) GetWorld().Destroy(GetSceneObject());
}

// Returns false when the catalogue has no entry for this type and stage or the model can't be
// created. _pet is set only on the successful path, after the captive has its data.
bool PetCage::SpawnCaptive() {
    const Providers::PetElement* element = nullptr;
    if (!Providers::PrefabProvider::TryGetPetPrefab(_petSpawnData.Type(), _petSpawnData.Stage(), element)) return false;
    Engine::SceneObject* point = _petPoint.Get();
    Engine::SceneObject* model =
        GetWorld().Instantiate(element->CaptivePrefab(), point ? &point->GetTransform() : &GetTransform());
    if (!model) return false;
    // A catalogue entry may name a bare model: it still pleads through its pet animator.
    CaptivePet* captive = model->GetComponent<CaptivePet>();
    if (!captive) captive = &model->AddComponent<CaptivePet>();
    captive->Init(_petSpawnData);
    _pet = captive;
    return true;
}

// Refused once _released is set, so a late call can't replace the owner or callback of an opening
// under way. `end` is only stored here; it runs from ShowProcess, and not at all if the fill is
// abandoned.
void PetCage::StartFill(PetOwner& owner, std::function<void()> end) {
    CaptivePet* pet = _pet.Get();
    if (!pet || _released) return;
    _owner = &owner;
    _end = std::move(end);
    pet->SetSalvation(true);
    // The bar is a separate component holding this callback, so it gets a Ref and does nothing if
    // the cage is gone by then.
    Engine::Ref<PetCage> self(this);
    if (UI::ProgressBar* bar = _progressBar.Get()) {
        bar->DoFill(_settings.fillTime, false, [self] {
            if (PetCage* cage = self.Get()) cage->FillCompleted();
        });
    } else {
        // Without a bar the same fill time is counted by a timer, which EndFill cancels through
        // CancelInvokes.
        Invoke([this] { FillCompleted(); }, _settings.fillTime);
    }
    // Stopping the previous loop first keeps a repeated StartFill from leaving two routines
    // turning the same pair.
    StopRoutine(_facingRoutine);
    _facingRoutine = StartRoutine(FacingProcess());
    _isFilling = true;
}

// Undoes what StartFill set going, for both the bar and the timer path. It leaves _released and
// the camera routine alone, so an opening that has begun carries on.
void PetCage::EndFill() {
    StopRoutine(_facingRoutine);
    CancelInvokes();
    _isFilling = false;
    if (UI::ProgressBar* bar = _progressBar.Get()) {
        bar->StopFill();
        bar->SetValue(0.0f, true);
    }
    if (CaptivePet* pet = _pet.Get()) pet->SetSalvation(false);
}

// Has no exit of its own: EndFill or Open stops it. Both ends are looked up every frame, and a
// frame in which either is missing is skipped.
Engine::Routine PetCage::FacingProcess() {
    while (true) {
        CaptivePet* pet = _pet.Get();
        PetOwner* owner = _owner.Get();
        if (pet && owner) {
            WowExtensions::HorizontalSoftLookAt(pet->GetTransform(), owner->GetTransform(), kFacingRotationSpeed);
            WowExtensions::HorizontalSoftLookAt(owner->GetTransform(), pet->GetTransform(), kFacingRotationSpeed);
        }
        co_await Engine::NextFrame{};
    }
}

void PetCage::FillCompleted() {
    if (_released || !_pet) return;
    // Set before anything else, so a second completion or a new StartFill is turned away.
    _released = true;
    if (const PetOwner* owner = _owner.Get()) MovePet(*owner);
    StopRoutine(_cameraRoutine);
    // The callback moves into the routine, which then owns it across its waits. A missing owner
    // only costs the hop; the show still runs.
    _cameraRoutine = StartRoutine(ShowProcess(std::move(_end)));
}

void PetCage::MovePet(const PetOwner& owner) {
    Engine::Transform& pet = _pet->GetTransform();
    const Engine::Vector3 ownerPosition = owner.GetTransform().GetPosition();
    const Engine::Vector3 away = Engine::Normalized(WowExtensions::XZOnly(pet.GetPosition() - ownerPosition));
    // One unit from the player, towards the cage, at the captive's own height.
    Engine::Vector3 target = ownerPosition + away;
    target.y = pet.GetPosition().y;
    // The show frames the pet where it lands.
    if (Engine::Transform* show = ShowTargetPoint()) show->SetPosition(target);
    Engine::Tweens::Jump(pet, target, kHopHeight, 1, kHopTime).SetLink(_pet->GetSceneObject());
}

Engine::Routine PetCage::ShowProcess(std::function<void()> end) {
    co_await Engine::WaitForSeconds(_settings.delay);
    if (_settings.blockControl) BlockControl(true);
    CameraProvider::SetPetTarget(ShowTargetPoint() ? ShowTargetPoint() : &GetTransform());
    CameraProvider::SetBlend(_settings.blendTime);
    CameraProvider::ShowPetTargetFacing(ShowYaw());
    co_await Engine::WaitForSeconds(_settings.blendTime);

    BrokeCage();
    co_await Engine::WaitUntil([this] { return !IsWaitingForOpenProcess(); });
    CameraProvider::ShowPlayer();
    co_await Engine::WaitForSeconds(_settings.blendTime);

    Open();
    if (end) end();
    BlockControl(false);
    _opened = true;
    OnOpenComplete.Raise(*this);
}

float PetCage::ShowYaw() const {
    const Engine::Transform* show = ShowTargetPoint();
    const Engine::Vector3 pet = show ? show->GetPosition() : GetTransform().GetPosition();
    const PetOwner* owner = _owner.Get();
    const Engine::Vector3 from = owner ? owner->GetTransform().GetPosition() : pet;
    Engine::Vector3 along = Engine::Normalized(WowExtensions::XZOnly(GetTransform().GetPosition() - from));
    if (Engine::SqrMagnitude(along) < 0.5f) along = Engine::Vectors::Forward;
    // Of the two sides of the line, the one nearer the player's camera, so the swing stays short.
    Engine::Vector3 side{along.z, 0.0f, -along.x};
    if (const Engine::Camera* camera = CameraProvider::MainCamera()) {
        const Engine::Vector3 back = -WowExtensions::XZOnly(camera->GetTransform().Forward());
        if (glm::dot(side, back) < 0.0f) side = -side;
    }
    const float turn = kShowTurnTowardsCage * Engine::kDegreesToRadians;
    const Engine::Vector3 towardsCamera = side * std::cos(turn) + along * std::sin(turn);
    // The camera looks back along that way; a yaw turns +z towards +x.
    return std::atan2(-towardsCamera.x, -towardsCamera.z) * Engine::kRadiansToDegrees;
}

void PetCage::BrokeCage() {
    if (Engine::Collider* bars = _mainCollider.Get()) bars->GetSceneObject().SetActive(false);
    const Engine::SceneObject* point = _petPoint.Get();
    const Engine::Vector3 centre = point ? point->GetTransform().GetPosition() : GetTransform().GetPosition();
    for (PetCagePart& part : _cageParts) {
        part.Activate(_settings.explodeForce, centre, _settings.explodeRadius);
        part.FadeAway(kDebrisRest, kDebrisFade);
    }
    OpenProcessComplete = false;
    _waitForOpenProcess = false;
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::CageBurst);
    OnOpen.Raise(*this);
}

void PetCage::Open() {
    // The opened flag goes into the store before the pet does, so both go with the same flush: a kill in
    // between can never free the same pet a second time.
    if (_savable && _openedFlag) {
        _openedFlag->SetValue(true);
        _openedFlag->Save();
    }
    AddPetToCollection();

    StopRoutine(_facingRoutine);
    const Engine::SceneObject* point = _petPoint.Get();
    const Engine::Vector3 poof = point ? point->GetTransform().GetPosition() : GetTransform().GetPosition();
    if (CaptivePet* pet = _pet.Get()) GetWorld().Destroy(pet->GetSceneObject());
    // Cleared at once, so GetCaptivePet returns null and StartFill is refused from here on.
    _pet.Reset();
    Providers::ParticleProvider::Play(Infrastructure::Enums::ParticleType::Poof, poof);
    // Nothing is left to free: the owner standing here is let go by `end`, not by an exit.
    if (Engine::Collider* trigger = _trigger.Get()) trigger->SetEnabled(false);
    ShrinkAway();
}

void PetCage::AddPetToCollection() {
    PetCollection* collection = PetCollection::Instance();
    if (!collection) {
        Engine::Log::Warning("[PetCage] No pet collection in the scene: the freed " +
                             Infrastructure::ToString(_petSpawnData.Type()) + " " +
                             Infrastructure::ToString(_petSpawnData.Stage()) + " is not added.");
        // Returning instead of failing lets Open finish removing the captive and the cage.
        return;
    }
    collection->TryAddNewPet(_petSpawnData);
}

// By default the cage waits 3 seconds and shrinks for 0.3, so it is destroyed about 3.3 seconds
// after Open. The Ref covers an object already gone by then.
void PetCage::ShrinkAway() {
    Engine::Ref<Engine::SceneObject> cage(&GetSceneObject());
    Engine::Tweens::Scale(GetTransform(), 0.0f, _settings.scaleTime)
        .SetDelay(_settings.destroyDelay)
        .SetLink(GetSceneObject())
        .OnComplete([cage] {
            if (Engine::SceneObject* object = cage.Get()) object->GetWorld().Destroy(*object);
        });
}

void PetCage::BlockControl(bool blocked) {
    // Only a change reaches TouchInput, so a cage that never blocked the joystick doesn't switch
    // it on when something else has turned it off.
    if (_controlBlocked == blocked) return;
    _controlBlocked = blocked;
    Infrastructure::TouchInput::SetActive(!blocked);
}

// A show cut short (the cage switched off or the level left mid-way) must not leave the joystick dead.
void PetCage::OnDisable() { BlockControl(false); }


} // namespace Gameplay::Characters
