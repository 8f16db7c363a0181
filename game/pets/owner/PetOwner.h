#pragma once
// The component on the player's character that makes it a pet leader: it keeps the pets on leashes, sorts
// the aliens near the player into target lists through its attack and aggression zones, derives the pets'
// stats from the upgrade levels, owns the backpack the caught aliens go into, and earns the owner's
// experience. Pets read its lists and stats every frame; the owner never moves a pet itself.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/economy/PetOwnerBackpackHost.h"
#include "game/infrastructure/Enums.h"
#include "game/infrastructure/ILevelCharacter.h"
#include "game/pets/IPetOwner.h"

namespace Engine {
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class Alien;
class AttackRadiusCircle;
class InteractionZone;
class PetCage;
class PhysicsMovement;
class Player;
class PlayerGPS;
class PlayerUpgrades;

class PetOwner : public Engine::Component,
                 public IPetOwner,
                 public Infrastructure::ILevelCharacter,
                 public Resources::PetOwnerBackpackHost {
public:
    static constexpr std::string_view kDefaultAlienResourcePrefab = "AlienResource";

    Engine::Event<> AlienGrabbed;        // a caught alien's body reached the player
    Engine::Event<> LoseAllPets;         // the last pet left its leash
    Engine::Event<> CanNotAttackTarget;  // an alien in reach does not fit the backpack

    // What the character's builder wires before the creation call runs. Missing parts are skipped.
    struct Parts {
        Player* player = nullptr;
        PhysicsMovement* movement = nullptr;
        InteractionZone* attackZone = nullptr;
        InteractionZone* aggressionZone = nullptr;
        AttackRadiusCircle* attackRadiusCircle = nullptr;
        Engine::Transform* ropePoint = nullptr;       // the owner's own transform when missing
        Engine::Transform* backpackModel = nullptr;   // swells when a body is put in
        PlayerGPS* playerGps = nullptr;               // the guidance arrow home; none when missing
        std::string alienResourcePrefab = std::string(kDefaultAlienResourcePrefab);   // pooled body template
    };
    struct Settings {
        float enemyRadius = 0.3f;            // world units taken off the leash length for the attack zone
        float cameraFarMoveTime = 0.5f;      // seconds of the blend to the far view when a touch starts
        float cameraReturnMoveTime = 0.5f;   // seconds of the blend back when it ends
        Engine::AnimationCurve cameraReturnCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    };
    // Hands a fallen body to whatever picks it up (the player's heap holder) and runs `completed` when it
    // has arrived. Without one the body is taken at once.
    using FallResourceTaker = std::function<void(Resources::AlienResource& body, std::function<void()> completed)>;

    // `config` must come with the upgrade tables; without them every stat reads as a default level.
    void Setup(const Parts& parts, std::shared_ptr<const PetOwnerConfig> config, Settings settings);
    void Setup(const Parts& parts, std::shared_ptr<const PetOwnerConfig> config);
    void SetFallResourceTaker(FallResourceTaker taker) { _fallResourceTaker = std::move(taker); }

    // ---- IPetOwner
    Engine::Component& OwnerComponent() const override { return const_cast<PetOwner&>(*this); }
    Engine::Transform& RopePoint() const override;
    const PetOwnerConfig& OwnerConfig() const override { return *_config; }
    float RopeMaxLength() const override;
    float MoveSpeed() const override;
    float CaptureSpeed() const override;   // a hundred times larger while IsGodModeActive
    bool IsMoving() const override;
    std::span<const PetInfoPtr> Pets() const override { return _pets; }
    void AddNewPet(const PetInfoPtr& info) override;
    void RemovePet(const PetInfoPtr& info) override;
    void PetAtMaxLength(Pet& pet, bool value) override;
    const std::vector<Engine::Ref<Alien>>& AggressionTargets() const override { return _aggressionTargets; }
    const std::vector<Engine::Ref<Alien>>& AttackTargets() const override { return _attackTargets; }
    void NoOccupiedAttackTargets(std::vector<Engine::Ref<Alien>>& into) const override;
    bool IsBackpackAvailable(int weight) const override;
    void GetAlienAsResource(Alien& alien) override;

    // ---- ILevelCharacter
    void SetHouse(Engine::SceneObject* baseHouse) override;
    // The guidance arrow towards the home circle, when the level has one; Deactivate removes it.
    void ActivateGPS();
    void DeactivateGPS();
    // Forgets every target and restarts both zones, so whatever still stands inside enters afresh.
    void Respawn() override;
    Engine::Event<>& LoseAllPetsEvent() override { return LoseAllPets; }

    // ---- PetOwnerBackpackHost
    void PlayPutIn(const Resources::AlienResource& body) override;
    Engine::Vector3 BackpackScreenPosition() const override;
    void ReportDump(bool full) override;

    // ---- derived from the upgrade levels, read on every call
    int RadiusLevel() const;
    int MoveSpeedLevel() const;
    int CaptureSpeedLevel() const;
    int BackpackCapacityLevel() const;
    int GroupCaptureLevel() const;
    int BackpackCapacity() const;   // weight units
    float GroupCapture() const;     // pets that may bite one alien at once

    // ---- targets, in the order they came; handles read as gone once an alien is parked in its pool
    // AggressionTargets: inside the aggression zone and not (yet) moved into the attack targets.
    // AttackTargets: inside the attack zone and fitting the backpack when they entered.
    // Every alien inside the attack zone, fitting or not.
    const std::vector<Engine::Ref<Alien>>& AllTargetInAttackZone() const { return _allTargetInAttackZone; }
    // Moved from the aggression targets into the attack targets; they go back when they leave the attack zone.
    const std::vector<Engine::Ref<Alien>>& TargetsInAggressionAndAttackZones() const { return _targetsInBothZones; }

    Player* GetPlayer() const { return _player.Get(); }
    Resources::PetOwnerBackpack* Backpack() const { return _backpack.get(); }
    Engine::SceneObject* BaseHouse() const { return _baseHouse.Get(); }
    bool IsGodModeActive = false;   // the developer panel's switch

    // Owner experience; none once the owner level reaches MaxLevel - 1, at most one level per call. A
    // "+{0}exp" pop-up rises two metres over `point`.
    void GetExperience(float value, Engine::Vector3 point);
    // The home circle: the backpack is emptied into the balance; pets heal while inside.
    void EnterToBaseHome();
    void ExitFromBaseHome();

    // The cage the character stands in, if any.
    PetCage* CurrentPetCage() const { return _currentPetCage.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The character's own body meets cage triggers: standing in one fills it.
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    struct WatchedAlien {
        Engine::Ref<Alien> alien;
        Engine::Connection death;
    };

    const PlayerUpgrades& Upgrades() const;
    void SetupZones();
    void StartMove();
    void EndMove();
    void UpgradeLevelChanged(Infrastructure::UpgradeType type);
    void BackpackStateChanged(int current, int capacity);
    void OnAttackZoneEnter(Engine::Collider& other);
    void OnAttackZoneExit(Engine::Collider& other);
    void OnAggressionZoneEnter(Engine::Collider& other);
    void OnAggressionZoneExit(Engine::Collider& other);
    void AddTarget(Alien& alien);
    void RemoveDiedTarget(Alien& alien);
    void StopWatchingAll();
    std::vector<WatchedAlien>::iterator FindWatched(const Alien& alien);
    void PruneGoneTargets();
    void CompleteCatch(const Engine::Ref<Alien>& alien, const Engine::Ref<Resources::AlienResource>& body,
                       float experience, Engine::Vector3 fallbackPoint);
    void PulseBackpack();
    void StopFillCage(PetCage& cage);
    void SetPetTaming(bool value);

    std::shared_ptr<const PetOwnerConfig> _config;
    Engine::RandomGenerator _popUpScatter{0x9e3779b9u};   // where experience pop-ups appear
    Settings _settings;
    Engine::Ref<Player> _player;
    Engine::Ref<PhysicsMovement> _physicsMovement;
    Engine::Ref<InteractionZone> _attackZone;
    Engine::Ref<InteractionZone> _aggressionZone;
    Engine::Ref<AttackRadiusCircle> _attackRadiusCircle;
    Engine::Ref<Engine::SceneObject> _ropePoint;
    Engine::Ref<Engine::SceneObject> _backpackModel;
    Engine::Vector3 _backpackScale{1.0f};   // the model's scale at rest, between pulses
    std::string _alienResourcePrefab = std::string(kDefaultAlienResourcePrefab);
    FallResourceTaker _fallResourceTaker;
    Engine::Ref<Engine::SceneObject> _baseHouse;
    Engine::Ref<PlayerGPS> _playerGps;

    std::vector<PetInfoPtr> _pets;
    std::unique_ptr<Resources::PetOwnerBackpack> _backpack;
    std::vector<Engine::Ref<Alien>> _aggressionTargets;
    std::vector<Engine::Ref<Alien>> _attackTargets;
    std::vector<Engine::Ref<Alien>> _allTargetInAttackZone;
    std::vector<Engine::Ref<Alien>> _targetsInBothZones;
    std::vector<Engine::Ref<Alien>> _noLongerFitting;   // reused by BackpackStateChanged
    // Aliens whose death this owner listens to, each once, so the owner can let go of all of them.
    std::vector<WatchedAlien> _watched;
    Engine::Ref<PetCage> _currentPetCage;
};

} // namespace Gameplay::Characters
