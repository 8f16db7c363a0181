#pragma once
// The enemy the pets hunt: a pooled character that idles and wanders in its area, flees (a coward) or
// strikes back at the biting pet (an aggressor) when bitten, dies into a ragdoll, is grabbed by one
// pet's mouth, turned into a backpack body by the pet owner and parked in the pool again.
//
// The contract with the pets and the owner:
// - TakeDamage(value, pet) from every bite; AddDamageDealer/RemoveDamageDealer around a pet's attack, so
//   DamageDealerCount() says how many pets are biting; OnDie once per death.
// - TryGrab gives the grab body, frozen so it follows whatever it is parented to, to the first pet's
//   mouth only (and only once the alien is dead); TryGetAsResource gives the point where the body is
//   made, once.
// - Holders keep an Engine::Ref<Alien>: the pool raises the alien's generation as it is parked, so a
//   handle reads as gone once the alien it meant has been collected, even after the alien is lent out again.
// - Release puts the alien's own hierarchy back together (parts a mouth re-parented come home, the
//   ragdoll is reset) before it is parked; an alien that lost a part is destroyed instead.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "game/aliens/AlienConfig.h"
#include "game/aliens/AlienType.h"
#include "game/aliens/IAlienArea.h"
#include "game/aliens/IAlienOpponent.h"
#include "game/infrastructure/InterfaceRef.h"
#include "game/aliens/behaviors/BaseAlienBehavior.h"
#include "game/aliens/behaviors/IAlienBehaviorSwitcher.h"
#include "game/infrastructure/PoolItem.h"

namespace Engine {
class Collider;
class NavMeshAgent;
class Rigidbody;
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class AlienAnimator;
class IDamageable;
class InteractionZone;
class NonPlayableCharacter;

class Alien : public Common::ObjectPool::PoolItem, public IAlienBehaviorSwitcher {
public:
    using Kind = Gameplay::Characters::AlienType;

    Engine::Event<Alien&> OnDie;

    // What a builder wires before the creation call runs.
    struct Parts {
        NonPlayableCharacter* character = nullptr;
        Engine::Rigidbody* grabBody = nullptr;   // the ragdoll part a mouth holds
        AlienAnimator* animator = nullptr;
    };
    void Setup(const Parts& parts, Kind alienType, std::shared_ptr<const AlienConfig> config);
    void SetBloodEffect(Engine::Vector3 offset, float delaySeconds);

    NonPlayableCharacter* Character() const { return _character.Get(); }
    AlienAnimator* Animator() const { return _alienAnimator.Get(); }
    Engine::Rigidbody* GrabBody() const { return _grabRb.Get(); }
    Kind AlienType() const { return _alienType; }
    const AlienConfig& Config() const { return *_alienConfig; }
    IAlienArea* Area() const { return _alienArea.Get(); }

    bool IsAlive() const;
    bool IsInjured() const;
    bool IsGrabbed() const { return _isGrabbed; }
    bool IsResource() const { return _isResource; }
    int Weight() const { return _alienConfig->Weight(); }
    float ExperienceToPlayer() const { return _alienConfig->ExperienceToPlayer(); }
    std::span<const Resources::ResourceCost> Cost() const { return _alienConfig->Cost(); }
    const std::optional<Resources::ResourceData>& ResourceData() const { return _alienConfig->AlienResourceData(); }
    // Changes each time the alien is taken from the pool and each time it is parked.

    // The pet an aggressor strikes: the last one that bit it, or one that came near while it walked.
    IAlienOpponent* TargetPet() const { return _targetPet.Get(); }
    void SetTargetPet(IAlienOpponent* pet) { _targetPet = pet; }
    // Pets biting this alien now; destroyed ones no longer count.
    int DamageDealerCount() const;
    bool HasDamageDealer(const IAlienOpponent& pet) const;

    // Called by the area at every spawn: behaviours rebuilt for this area, then Idle.
    void Init(IAlienArea& area);
    void Restart() override;
    void Release(bool disableObject) override;

    // A bite. The first on a full-health alien shows blood a moment later; the biter becomes TargetPet.
    void TakeDamage(float value, IAlienOpponent* damageDealer);
    void AddDamageDealer(IAlienOpponent& pet);
    void RemoveDamageDealer(IAlienOpponent& pet);
    // The first call on a dead alien gets the grab body, held still for the mouth to carry; a living or
    // already grabbed alien refuses.
    bool TryGrab(Engine::Rigidbody*& body);
    // Once per life, on a dead alien: freezes the fallen body and gives where the backpack body is made.
    bool TryGetAsResource(Engine::Transform*& point);

    using IAlienBehaviorSwitcher::SwitchBehavior;
    void SwitchBehavior(AlienBehaviorKind kind) override;
    // The current behaviour's kind; empty before Init.
    std::optional<AlienBehaviorKind> CurrentBehavior() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float kToppleSpeed = 1.2f;   // metres per second
    static constexpr float kToppleSpin = 4.0f;    // radians per second

    struct PartPlacement {
        Engine::Ref<Engine::SceneObject> part;
        Engine::Ref<Engine::SceneObject> parent;
        Engine::Vector3 localPosition{0.0f};
        Engine::Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 localScale{1.0f};
    };

    void BuildBehaviors();
    void SetBehavior(BaseAlienBehavior* behavior);
    void ClearBehavior();
    void RememberHierarchy();
    // False when a part was destroyed while away (a mouth taken down with it).
    bool RestoreHierarchy();
    void ResetLife();
    void PlayBlood();
    void CharacterDied(IDamageable& character);
    void Topple();
    void FarZoneEntered(Engine::Collider& other);
    void FarZoneExited(Engine::Collider& other);
    void StrikeImpact();
    void ListenToParts();

    Engine::Ref<NonPlayableCharacter> _character;
    Engine::Ref<Engine::Rigidbody> _grabRb;
    Engine::Ref<AlienAnimator> _alienAnimator;
    Kind _alienType = Kind::Coward;
    std::shared_ptr<const AlienConfig> _alienConfig = AlienConfig::Defaults();
    Engine::Vector3 _bloodOffset{0.0f, 1.0f, 0.0f};
    float _bloodDelay = 0.1f;
    std::vector<Infrastructure::InterfaceRef<IAlienOpponent>> _damageDealers;
    std::array<std::unique_ptr<BaseAlienBehavior>, kAlienBehaviorKindCount> _behaviorMap;
    BaseAlienBehavior* _currentBehavior = nullptr;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    bool _isGrabbed = false;
    bool _isResource = false;
    Infrastructure::InterfaceRef<IAlienArea> _alienArea;
    Infrastructure::InterfaceRef<IAlienOpponent> _targetPet;
    float _bloodCountdown = -1.0f;   // seconds until the pending blood effect; negative for none
    std::vector<PartPlacement> _hierarchy;   // every part below the root, parents first
    Engine::Vector3 _rootScale{1.0f};        // the root's own scale as built
};

} // namespace Gameplay::Characters
