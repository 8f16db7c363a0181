/*
 * Keeps track of the aliens, pets and cage around the character and turns caught aliens into
 * backpack contents and experience. Two interaction zones feed the target lists, which are
 * corrected when an alien dies, when its handle goes stale and when the backpack can no longer
 * take it. Stats are looked up from the saved upgrade levels on demand, and UpgradeLevelChanged
 * pushes them to the parts that were given a value earlier. Setup has to come before Awake, which
 * creates the backpack and sizes the zones, and SetHouse before Start, which switches on the
 * guidance.
 */
#include "game/pets/owner/PetOwner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/aliens/Alien.h"
#include "game/economy/AlienResource.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/AttackRadiusCircle.h"
#include "game/player/characters/InteractionZone.h"
#include "game/pets/Pet.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/config/PetOwnerConfig.h"
#include "game/pets/spawn/RopeLeash.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/characters/CharacterAnimator.h"
#include "game/player/navigation/PlayerGPS.h"
#include "game/player/characters/Player.h"
#include "game/player/input/TouchInput.h"
#include "game/player/movement/PhysicsMovement.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "game/pets/collection/PetCollection.h"
#include "game/widgets/popups/PopUp.h"

namespace Gameplay::Characters {

namespace {

using Infrastructure::PlayerSavedData;
using Infrastructure::UpgradeType;

// A factor on the upgraded capture speed, not a speed of its own: a value of 2 becomes 200 in god
// mode.
constexpr float kGodModeCaptureSpeed = 100.0f;
// The swell at the top of a pulse, for the authored blend-shape weight of 100.
constexpr float kBackpackSwell = 0.2f;

bool Contains(const std::vector<Engine::Ref<Alien>>& list, const Engine::Ref<Alien>& alien) {
    return std::find(list.begin(), list.end(), alien) != list.end();
}

// Erases every equal handle and does nothing when there is none, so callers need not check first.
void Remove(std::vector<Engine::Ref<Alien>>& list, const Engine::Ref<Alien>& alien) {
    std::erase(list, alien);
}

// Null for a collider whose object carries no Alien; the zone handlers use that to skip other
// objects.
Alien* AlienOf(Engine::Collider& collider) { return collider.GetSceneObject().GetComponent<Alien>(); }

// Read from the saved data on each call and not cached here, so the derived stats follow an
// upgrade at once.
int Level(UpgradeType type) { return PlayerSavedData::GetUpgradeLevel(type); }

} // namespace

// A null config keeps the one already set, or leaves it to Awake to create a default. The
// backpack's current scale is recorded as its resting size, so the model must not be in mid-pulse
// at this point.
void PetOwner::Setup(const Parts& parts, std::shared_ptr<const PetOwnerConfig> config, Settings settings) {
    _player = parts.player;
    _physicsMovement = parts.movement;
    _attackZone = parts.attackZone;
    _aggressionZone = parts.aggressionZone;
    _attackRadiusCircle = parts.attackRadiusCircle;
    _ropePoint = parts.ropePoint ? &parts.ropePoint->GetSceneObject() : nullptr;
    _backpackModel = parts.backpackModel ? &parts.backpackModel->GetSceneObject() : nullptr;
    if (parts.backpackModel) _backpackScale = parts.backpackModel->GetLocalScale();
    _alienResourcePrefab = parts.alienResourcePrefab;
    _playerGps = parts.playerGps;
    if (config) _config = std::move(config);
    _settings = std::move(settings);
}

void PetOwner::Setup(const Parts& parts, std::shared_ptr<const PetOwnerConfig> config) {
    Setup(parts, std::move(config), Settings());
}

// ---------------------------------------------------------------- lifecycle

void PetOwner::Awake() {
    // Much of the code below uses _config without a null check and relies on this default.
    if (!_config) _config = std::make_shared<const PetOwnerConfig>();
    // Levels count from 0, so with a MaxLevel of 10 the highest one allowed is 9. GetExperience
    // stops at the same limit.
    PlayerSavedData::ClampPetOwnerLevel(_config->MaxLevel() - 1);
    if (PhysicsMovement* movement = _physicsMovement.Get()) movement->SetSpeedMultiplier(MoveSpeed());

    // Created before the zones are listened to: without a backpack IsBackpackAvailable is false,
    // and an alien entering would be recorded as one that cannot be attacked.
    _backpack = std::make_unique<Resources::PetOwnerBackpack>(BackpackCapacity(), _config->BackpackData(), this);
    Listen(_backpack->OnStateChanged, this, &PetOwner::BackpackStateChanged);

    SetupZones();
    if (InteractionZone* zone = _attackZone.Get()) {
        Listen(zone->OnZoneEnter, this, &PetOwner::OnAttackZoneEnter);
        Listen(zone->OnZoneExit, this, &PetOwner::OnAttackZoneExit);
    }
    if (InteractionZone* zone = _aggressionZone.Get()) {
        Listen(zone->OnZoneEnter, this, &PetOwner::OnAggressionZoneEnter);
        Listen(zone->OnZoneExit, this, &PetOwner::OnAggressionZoneExit);
    }
}

void PetOwner::Start() {
    // Does nothing unless both the house and the GPS are set; SetHouse merely stores the house and
    // does not start the guidance itself.
    ActivateGPS();
    Listen(Infrastructure::TouchInput::OnTap, this, &PetOwner::StartMove);
    Listen(Infrastructure::TouchInput::OnRelease, this, &PetOwner::EndMove);
    Listen(PlayerSavedData::OnUpgradeLevelChanged, this, &PetOwner::UpgradeLevelChanged);
}

void PetOwner::Update() {
    // Pruned first, so that a stale handle does not keep the attack circle visible for another
    // frame.
    PruneGoneTargets();
    AttackRadiusCircle* circle = _attackRadiusCircle.Get();
    if (!circle) return;
    // The circle needs both a pet to attack with and a target within reach; either one alone keeps
    // it hidden.
    const bool shown = PetsCount() > 0 && !_attackTargets.empty();
    if (circle->IsShown() != shown) circle->SetActive(shown);
}

// The entries hold the OnDie connections, which must not outlive the owner they call.
void PetOwner::OnDestroy() { StopWatchingAll(); }

// ---------------------------------------------------------------- derived stats

const PlayerUpgrades& PetOwner::Upgrades() const {
    // Handed out by reference when there is no config or it has no upgrades, so it has to be
    // static to outlive the call.
    static const PlayerUpgrades kNone;
    const PlayerUpgrades* upgrades = _config ? _config->Upgrades() : nullptr;
    return upgrades ? *upgrades : kNone;
}

int PetOwner::RadiusLevel() const { return Level(UpgradeType::CaptureRadius); }
int PetOwner::MoveSpeedLevel() const { return Level(UpgradeType::MoveSpeed); }
int PetOwner::CaptureSpeedLevel() const { return Level(UpgradeType::CaptureSpeed); }
int PetOwner::BackpackCapacityLevel() const { return Level(UpgradeType::BackpackCapacity); }
int PetOwner::GroupCaptureLevel() const { return Level(UpgradeType::GroupCapture); }

float PetOwner::RopeMaxLength() const { return Upgrades().CaptureRadius().GetValue(RadiusLevel()).RopeDistance(); }
float PetOwner::MoveSpeed() const { return Upgrades().MoveSpeed().GetValue(MoveSpeedLevel()); }
float PetOwner::CaptureSpeed() const {
    return Upgrades().CaptureSpeed().GetValue(CaptureSpeedLevel()) * (IsGodModeActive ? kGodModeCaptureSpeed : 1.0f);
}
int PetOwner::BackpackCapacity() const { return Upgrades().BackpackCapacity().GetValue(BackpackCapacityLevel()); }
float PetOwner::GroupCapture() const {
    return static_cast<float>(Upgrades().GroupCapture().GetValue(GroupCaptureLevel()));
}

// Counts as moving until the player also reports that it has stopped, so the end of a movement is
// still included. Without a player the answer is false.
bool PetOwner::IsMoving() const {
    const Player* player = _player.Get();
    return player && (player->IsMoving() || !player->IsStopped());
}

// Falls back to the character's own transform when no rope point was given or it is gone, so
// callers get a usable reference either way.
Engine::Transform& PetOwner::RopePoint() const {
    Engine::SceneObject* point = _ropePoint.Get();
    return point ? point->GetTransform() : GetTransform();
}

bool PetOwner::IsBackpackAvailable(int weight) const { return _backpack && _backpack->IsAvailable(weight); }

// Fills the caller's list, dropping its old contents, with the targets that still have room for
// another damage dealer. With a group capture of 2, an alien with 0 or 1 dealers is listed and one
// with 2 is not.
void PetOwner::NoOccupiedAttackTargets(std::vector<Engine::Ref<Alien>>& into) const {
    into.clear();
    const float groupCapture = GroupCapture();
    for (const Engine::Ref<Alien>& handle : _attackTargets) {
        const Alien* alien = handle.Get();
        if (alien && static_cast<float>(alien->DamageDealerCount()) < groupCapture) into.push_back(handle);
    }
}

// ---------------------------------------------------------------- zones and upgrades

void PetOwner::SetupZones() {
    const float rope = RopeMaxLength();
    // The zone is smaller than the rope by enemyRadius, so that an alien of that size first
    // touches it when its centre is one rope length away. A rope of 6 and an enemyRadius of 0.5
    // give 5.5, while the visible circle stays at 6. The clamp covers a rope shorter than
    // enemyRadius.
    if (InteractionZone* zone = _attackZone.Get()) zone->Init(std::max(0.0f, rope - _settings.enemyRadius));
    if (AttackRadiusCircle* circle = _attackRadiusCircle.Get()) circle->SetRadius(rope);
    if (InteractionZone* zone = _aggressionZone.Get()) zone->Init(rope * _config->AggressiveRadiusMultiplier());
    const PetOwnerRadiusData& radius = Upgrades().CaptureRadius().GetValue(RadiusLevel());
    Providers::CameraProvider::ChangeDistance(radius.CameraDefaultDistance(), radius.CameraRemoteDistance());
}

// Refreshes what holds a copy of an upgraded value: the zones, circle and camera, the movement
// speeds and the backpack's capacity.
void PetOwner::UpgradeLevelChanged(UpgradeType type) {
    switch (type) {
    case UpgradeType::CaptureRadius:
        SetupZones();
        break;
    case UpgradeType::MoveSpeed:
        for (const PetInfoPtr& info : _pets) {
            // An info can be without a live pet, hence the check here and in the other loops over
            // _pets.
            if (Pet* pet = info->GetPet()) pet->InitSpeed();
        }
        if (PhysicsMovement* movement = _physicsMovement.Get()) movement->SetSpeedMultiplier(MoveSpeed());
        break;
    case UpgradeType::BackpackCapacity:
        if (_backpack) _backpack->UpgradeCapacity(BackpackCapacity());
        break;
    // Nothing to push: CaptureSpeed and GroupCapture look their values up whenever they are
    // called.
    case UpgradeType::CaptureSpeed:
    case UpgradeType::GroupCapture:
        break;
    }
}

void PetOwner::StartMove() {
    if (!Infrastructure::TouchInput::Active()) return;
    // The blend time is set before the camera is switched, so that it applies to this switch;
    // EndMove keeps the same order.
    Providers::CameraProvider::SetBlend(_settings.cameraFarMoveTime);
    Providers::CameraProvider::ShowFarPlayer();
}

void PetOwner::EndMove() {
    if (!Infrastructure::TouchInput::Active()) return;
    Providers::CameraProvider::SetBlend(_settings.cameraReturnMoveTime, &_settings.cameraReturnCurve);
    Providers::CameraProvider::ShowPlayer();
}

// ---------------------------------------------------------------- targets

void PetOwner::OnAttackZoneEnter(Engine::Collider& other) {
    Alien* alien = AlienOf(other);
    if (!alien) return;
    const Engine::Ref<Alien> handle(*alien);
    // The zone can report an alien again while it is still listed; a second entry would also upset
    // the size check below.
    if (Contains(_allTargetInAttackZone, handle)) return;
    // Recorded before the backpack is asked, so this list also holds aliens that are in reach but
    // too heavy, and _attackTargets only those that fitted.
    _allTargetInAttackZone.push_back(handle);
    if (!IsBackpackAvailable(alien->Weight())) {
        // Only the first alien of a full zone tells the player; more of them would only repeat it.
        if (_allTargetInAttackZone.size() == 1) CanNotAttackTarget.Raise();
        return;
    }
    _attackTargets.push_back(handle);
    // Called after the alien is listed, because for a dead one it clears the lists again. The
    // check below then finds nothing in _aggressionTargets, and the dead alien is not put back.
    AddTarget(*alien);
    // The entry moves from the aggression list to the list for both zones. That remembers where
    // the alien came from, so that leaving the attack zone can return it to the aggression
    // targets.
    if (Contains(_aggressionTargets, handle) && !Contains(_targetsInBothZones, handle)) {
        _targetsInBothZones.push_back(handle);
        Remove(_aggressionTargets, handle);
    }
}

void PetOwner::OnAttackZoneExit(Engine::Collider& other) {
    Alien* alien = AlienOf(other);
    if (!alien) return;
    const Engine::Ref<Alien> handle(*alien);
    Remove(_attackTargets, handle);
    Remove(_allTargetInAttackZone, handle);
    // An alien that did not come over from the aggression list has nothing to return to and is
    // simply dropped.
    if (!Contains(_targetsInBothZones, handle)) return;
    Remove(_targetsInBothZones, handle);
    if (!Contains(_aggressionTargets, handle)) _aggressionTargets.push_back(handle);
    // Comes last for the same reason as on entering: if the alien has died, this takes it out of
    // the list it was just returned to.
    AddTarget(*alien);
}

void PetOwner::OnAggressionZoneEnter(Engine::Collider& other) {
    Alien* alien = AlienOf(other);
    if (!alien) return;
    const Engine::Ref<Alien> handle(*alien);
    if (Contains(_aggressionTargets, handle)) return;
    _aggressionTargets.push_back(handle);
    AddTarget(*alien);
}

void PetOwner::OnAggressionZoneExit(Engine::Collider& other) {
    if (Alien* alien = AlienOf(other)) Remove(_aggressionTargets, Engine::Ref<Alien>(*alien));
}

// Starts watching for the alien's death, or removes it from the lists at once if it is already
// dead. Callers list the alien first and call this afterwards.
void PetOwner::AddTarget(Alien& alien) {
    if (!alien.IsAlive()) {
        RemoveDiedTarget(alien);
        return;
    }
    // An alien passing between the zones comes through here repeatedly; a second connection would
    // run the death handler twice.
    if (FindWatched(alien) != _watched.end()) return;
    // The connection is stored beside the handle, so erasing the entry is what ends the watch.
    _watched.push_back({Engine::Ref<Alien>(alien), alien.OnDie.Connect(this, &PetOwner::RemoveDiedTarget)});
}

std::vector<PetOwner::WatchedAlien>::iterator PetOwner::FindWatched(const Alien& alien) {
    return std::find_if(_watched.begin(), _watched.end(), [&alien](const WatchedAlien& watched) { return watched.alien == &alien; });
}

// Runs both as the OnDie handler and directly from AddTarget, so the alien may be unwatched or
// missing from some lists; each step accepts that.
void PetOwner::RemoveDiedTarget(Alien& alien) {
    if (const auto watched = FindWatched(alien); watched != _watched.end()) _watched.erase(watched);
    const Engine::Ref<Alien> handle(alien);
    Remove(_aggressionTargets, handle);
    Remove(_attackTargets, handle);
    Remove(_allTargetInAttackZone, handle);
    Remove(_targetsInBothZones, handle);
}

void PetOwner::StopWatchingAll() { _watched.clear(); }

// An alien lent out again by its pool is a new alien: the old entry must not stand for it.
void PetOwner::PruneGoneTargets() {
    const auto gone = [](const Engine::Ref<Alien>& handle) { return !handle; };
    std::erase_if(_aggressionTargets, gone);
    std::erase_if(_attackTargets, gone);
    std::erase_if(_allTargetInAttackZone, gone);
    std::erase_if(_targetsInBothZones, gone);
}

// Takes targets off the attack list once the backpack cannot hold them. The two numbers are
// ignored because the backpack itself is asked about each weight: if it accepts 2 but not 5, the
// alien of weight 5 goes and the one of weight 2 stays.
void PetOwner::BackpackStateChanged(int, int) {
    // With no targets to begin with there is nothing to lose, so CanNotAttackTarget below is
    // raised only when this call removes the last one.
    if (_attackTargets.empty() || !_backpack) return;
    // Collected first and removed in a second loop, since erasing from _attackTargets while
    // iterating over it would invalidate the loop. As a member, the list can reuse its storage
    // between calls.
    _noLongerFitting.clear();
    for (const Engine::Ref<Alien>& handle : _attackTargets) {
        const Alien* alien = handle.Get();
        if (alien && !_backpack->IsAvailable(alien->Weight())) _noLongerFitting.push_back(handle);
    }
    // Dropped aliens stay in AllTargetInAttackZone: room freed later does not re-admit them.
    for (const Engine::Ref<Alien>& handle : _noLongerFitting) {
        Remove(_attackTargets, handle);
        if (!Contains(_targetsInBothZones, handle)) continue;
        Remove(_targetsInBothZones, handle);
        if (!Contains(_aggressionTargets, handle)) _aggressionTargets.push_back(handle);
    }
    _noLongerFitting.clear();
    if (_attackTargets.empty()) CanNotAttackTarget.Raise();
}

void PetOwner::Respawn() {
    // A character that died (the loss it caused sent it home) comes back to life with full health.
    if (Player* player = _player.Get(); player && player->IsDead()) player->Respawn();
    // The lists are emptied before the zones restart. An alien reported afresh is then treated as
    // new, whereas a leftover entry would make the enter handlers return early.
    StopWatchingAll();
    _aggressionTargets.clear();
    _attackTargets.clear();
    _allTargetInAttackZone.clear();
    _targetsInBothZones.clear();
    if (InteractionZone* zone = _attackZone.Get()) zone->Restart();
    if (InteractionZone* zone = _aggressionZone.Get()) zone->Restart();
}

void PetOwner::SetHouse(Engine::SceneObject* baseHouse) { _baseHouse = baseHouse; }

void PetOwner::ActivateGPS() {
    Engine::SceneObject* house = _baseHouse.Get();
    PlayerGPS* gps = _playerGps.Get();
    if (house && gps) gps->Activate(house->GetTransform());
}

void PetOwner::DeactivateGPS() {
    if (PlayerGPS* gps = _playerGps.Get()) gps->Stop();
}

// ---------------------------------------------------------------- pets

void PetOwner::AddNewPet(const PetInfoPtr& info) {
    // Null is kept out here, which is why the loops over _pets use each info without checking it.
    if (info) _pets.push_back(info);
}

void PetOwner::RemovePet(const PetInfoPtr& info) {
    const auto found = std::find(_pets.begin(), _pets.end(), info);
    // An unknown info ends here, so LoseAllPets is raised only by the removal that really empties
    // the list.
    if (found == _pets.end()) return;
    _pets.erase(found);
    if (!_pets.empty()) return;
    LoseAllPets.Raise();
    // With the last pet gone, a cage still being filled is stopped too, and the taming animation
    // with it.
    if (PetCage* cage = _currentPetCage.Get()) StopFillCage(*cage);
}

// Finds the leash through the info that owns the pet; a pet that is not in the list, or has no
// leash, changes nothing.
void PetOwner::PetAtMaxLength(Pet& pet, bool value) {
    for (const PetInfoPtr& info : _pets) {
        if (info->GetPet() != &pet) continue;
        if (RopeLeash* leash = info->GetRopeLeash()) leash->SetZeroStretching(value);
        return;
    }
}

// The backpack is emptied and the collection respawns its pets before the loop, so pets that are
// back by then start healing as well.
void PetOwner::EnterToBaseHome() {
    if (_backpack) _backpack->ReleaseBackpack();
    if (PetCollection* collection = PetCollection::Instance()) collection->RespawnPets();
    for (const PetInfoPtr& info : _pets) {
        if (Pet* pet = info->GetPet()) pet->StartHeal(_config->PetHealInSecond());
    }
}

// Mirrors the entry, including the second emptying and respawn, and ends the healing that
// EnterToBaseHome began.
void PetOwner::ExitFromBaseHome() {
    if (_backpack) _backpack->ReleaseBackpack();
    if (PetCollection* collection = PetCollection::Instance()) collection->RespawnPets();
    for (const PetInfoPtr& info : _pets) {
        if (Pet* pet = info->GetPet()) pet->EndHeal();
    }
}

// ---------------------------------------------------------------- cages

void PetOwner::OnTriggerEnter(Engine::Collider& other) {
    PetCage* cage = other.GetSceneObject().GetComponent<PetCage>();
    if (!cage) return;
    _currentPetCage = cage;
    // The opening hands the pet over and then lets go of the owner as if the character had walked out.
    Engine::Ref<PetCage> opened(cage);
    // The callback may run much later, so it holds a reference that can be tested instead of the
    // bare cage pointer.
    cage->StartFill(*this, [this, opened] {
        if (PetCage* done = opened.Get()) {
            StopFillCage(*done);
            // Reset only if it is still this cage: the character may have stepped up to another
            // one in the meantime.
            if (_currentPetCage.Get() == done) _currentPetCage.Reset();
        }
    });
    SetPetTaming(true);
}

void PetOwner::OnTriggerExit(Engine::Collider& other) {
    PetCage* cage = other.GetSceneObject().GetComponent<PetCage>();
    if (!cage) return;
    StopFillCage(*cage);
    // When cages stand close together, the next may be entered before this one is left; the newer
    // one then stays current.
    if (_currentPetCage.Get() == cage) _currentPetCage.Reset();
}

// Shared by walking out, a finished opening and the loss of the last pet, so that filling and the
// taming animation end together.
void PetOwner::StopFillCage(PetCage& cage) {
    cage.EndFill();
    SetPetTaming(false);
}

void PetOwner::SetPetTaming(bool value) {
    Player* player = _player.Get();
    if (CharacterAnimator* animator = player ? player->Animator() : nullptr) animator->SetPetTaming(value);
}

// ---------------------------------------------------------------- the catch

void PetOwner::GetAlienAsResource(Alien& alien) {
    Engine::Transform* point = nullptr;
    // If the alien refuses, nothing has been changed yet and the catch is simply dropped. On
    // success point may still be null, and the alien's own position is used.
    if (!alien.TryGetAsResource(point)) return;
    const Engine::Vector3 position = point ? point->GetPosition() : alien.GetTransform().GetPosition();
    const Engine::Ref<Alien> caught(alien);
    // Read now, because the alien may be gone by the time the catch is completed.
    const float experience = alien.ExperienceToPlayer();

    // From the pool and back to it: a body parked in a pool it never came from would outlive its object there.
    auto* body = Common::ObjectPool::Pool::Get<Resources::AlienResource>(_alienResourcePrefab, position);
    if (!body) {
        // Without a body template the catch still counts for the player, only not in the backpack.
        CompleteCatch(caught, nullptr, experience, position);
        return;
    }
    body->SetEulers(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Attached after the body's rotation is set, so that resetting a reused body does not swing
    // the alien round with it.
    alien.GetTransform().SetParent(&body->GetTransform(), true);
    body->Init(alien.Weight(), alien.Cost());
    if (alien.ResourceData()) body->Init(*alien.ResourceData());
    body->Fall();

    const Player* player = _player.Get();
    // With the player dead the body still falls, but the catch is not completed: no experience, no
    // backpack entry and no AlienGrabbed.
    if (player && player->IsDead()) return;
    const Engine::Ref<Resources::AlienResource> bodyRef(body);
    // The taker may call this after the fall, when the owner, the alien or the body could be gone.
    // It therefore carries references for all three, and position stands in for a missing body.
    auto completed = [this, life = Engine::Ref<Engine::Component>(this), caught, bodyRef, experience, position] {
        if (life) CompleteCatch(caught, bodyRef, experience, position);
    };
    // With a taker set, it decides when the catch completes; without one it completes immediately.
    if (_fallResourceTaker) {
        _fallResourceTaker(*body, std::move(completed));
        return;
    }
    completed();
}

// Settles the catch in a fixed order: experience, backpack, release, then the event. The body is
// used for the first two steps and must not be released before them. Without a body the experience
// appears at fallbackPoint and the backpack is skipped.
void PetOwner::CompleteCatch(const Engine::Ref<Alien>& alien, const Engine::Ref<Resources::AlienResource>& body,
                             float experience, Engine::Vector3 fallbackPoint) {
    Resources::AlienResource* resource = body.Get();
    GetExperience(experience, resource ? resource->GetTransform().GetPosition() : fallbackPoint);
    if (resource && _backpack) _backpack->GetAlienResource(*resource);
    // The alien first, so the body goes back to its pool without the alien's model under it.
    if (Alien* caught = alien.Get()) caught->Release(true);
    if (resource) resource->Release(true);
    // Raised last, once the backpack and the experience are up to date, and also for a catch
    // without a body.
    AlienGrabbed.Raise();
}

// Adds to the saved experience and raises the level when the threshold is met. With a threshold of
// 50, 45 saved and a catch worth 20, the sum of 65 raises the level by one and the experience
// restarts at 0, not 15. At the top level it returns at once, without saving or a pop-up.
void PetOwner::GetExperience(float value, Engine::Vector3 point) {
    const int level = PlayerSavedData::PetOwnerLevel();
    if (level >= _config->MaxLevel() - 1) return;
    const float experience = PlayerSavedData::PetOwnerExperience() + value;
    PlayerSavedData::SetPetOwnerExperience(experience);
    // Level() clamps: a saved level past the authored list reads the last entry's threshold.
    if (experience >= _config->Level(level).ExperienceToNextLevel()) {
        // The surplus is dropped: at most one level per catch.
        PlayerSavedData::SetPetOwnerLevel(level + 1);
        PlayerSavedData::SetPetOwnerExperience(0.0f);
        Zorvane::Scripts::MyAnalytics::MyAnalyticsManager::LevelUp(level + 1);
    }
    // Scattered by the owner's own stream, so a pop-up never shifts the game's seeded randomness.
    const Engine::Vector3 at = point + Engine::Vector3(0.0f, 2.0f, 0.0f) + _popUpScatter.InsideUnitSphere() * 0.5f;
    // The cast cuts off the fraction for display: 7.9 is saved in full but shown as 7.
    Providers::PrefabProvider::TryGetExpPopUp<::UI::PopUps::ExpPopUp>(static_cast<int>(value), at);
}

// ---------------------------------------------------------------- backpack host

void PetOwner::PlayPutIn(const Resources::AlienResource& body) {
    PulseBackpack();
    Providers::ParticleProvider::Play(Infrastructure::Enums::ParticleType::BackpackPoof,
                                      body.GetTransform().GetPosition());
}

void PetOwner::PulseBackpack() {
    Engine::SceneObject* model = _backpackModel.Get();
    if (!model) return;
    const Resources::PetOwnerBackpackData& data = _config->BackpackData();
    // The authored weight is taken as a percentage of the swell: 100 gives a scale of 1.2 and 50
    // gives 1.1.
    const float swell = 1.0f + kBackpackSwell * data.MaxBlendShapeBackpack() / 100.0f;
    Engine::Transform& transform = model->GetTransform();
    // The size stored by Setup is used, not the current one. If a pulse starts while another is
    // running, starting from the current size would make the backpack grow with each catch.
    const Engine::Vector3 rest = _backpackScale;
    const float returnDuration = data.BlendShapeBackpackReturnDuration();
    // The way back is a second tween, started when the first completes. The transform is captured
    // by reference and belongs to the model, so the model's handle has to be tested before it is
    // touched.
    Engine::Tweens::Scale(transform, rest * swell, data.BlendShapeBackpackUpDuration())
        .SetLink(*model)
        .OnComplete([&transform, model = Engine::Ref<Engine::SceneObject>(model), rest, returnDuration] {
            if (model) Engine::Tweens::Scale(transform, rest, returnDuration).SetLink(*model.Get());
        });
}

// Without a backpack model the character's position is projected instead; without a camera the
// result is zero, which callers cannot tell from a real screen position.
Engine::Vector3 PetOwner::BackpackScreenPosition() const {
    const Engine::Camera* camera = Providers::CameraProvider::MainCamera();
    const Engine::SceneObject* model = _backpackModel.Get();
    const Engine::Vector3 world = model ? model->GetTransform().GetPosition() : GetTransform().GetPosition();
    return camera ? camera->WorldToScreenPoint(world) : Engine::Vector3(0.0f);
}

void PetOwner::ReportDump(bool full) { Zorvane::Scripts::MyAnalytics::MyAnalyticsManager::DumpingMeatOnBaseEvent(full); }

} // namespace Gameplay::Characters
