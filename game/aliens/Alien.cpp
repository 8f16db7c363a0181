/*
 * Runs one alien through its loans from the pool. One behavior at a time is entered, ticked and
 * exited, and it borrows its place from a map that BuildBehaviors fills by alien type. Setup has
 * to come first: Awake subscribes to the parts it was given, and Init builds the behaviors from
 * its type and config. Awake also records how the body is put together, which Restart and Release
 * use to undo what carrying did to it.
 */
#include "game/aliens/Alien.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/behaviors/AlienAttackBehavior.h"
#include "game/aliens/behaviors/AlienDeathBehavior.h"
#include "game/aliens/behaviors/AlienIdleBehavior.h"
#include "game/aliens/behaviors/AlienPanicBehavior.h"
#include "game/aliens/behaviors/AlienWalkBehavior.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/player/characters/InteractionZone.h"
#include "game/player/characters/NonPlayableCharacter.h"
#include "game/player/characters/Ragdoll.h"

namespace Gameplay::Characters {

namespace {

size_t IndexOf(AlienBehaviorKind kind) { return static_cast<size_t>(kind); }

IAlienOpponent* OpponentOn(const Engine::Collider& collider) {
    return collider.GetSceneObject().GetComponentInParent<IAlienOpponent>(true);
}

} // namespace

void Alien::Setup(const Parts& parts, Kind alienType, std::shared_ptr<const AlienConfig> config) {
    _character = parts.character;
    _grabRb = parts.grabBody;
    _alienAnimator = parts.animator;
    _alienType = alienType;
    _alienConfig = config ? std::move(config) : AlienConfig::Defaults();
}

void Alien::SetBloodEffect(Engine::Vector3 offset, float delaySeconds) {
    _bloodOffset = offset;
    // Below zero means that no blood is due, so a negative delay would cancel the effect instead
    // of playing it at once.
    _bloodDelay = std::max(0.0f, delaySeconds);
}

// Without a character the alien counts as dead, so its body can be grabbed.
bool Alien::IsAlive() const { return _character && !_character->IsDead(); }

bool Alien::IsInjured() const { return _character && _character->IsInjured(); }

// Pets that were destroyed stay in the list until the next add or remove, so only live handles
// count.
int Alien::DamageDealerCount() const {
    return static_cast<int>(std::ranges::count_if(_damageDealers, [](const auto& pet) { return pet.Get() != nullptr; }));
}

bool Alien::HasDamageDealer(const IAlienOpponent& pet) const {
    return std::ranges::any_of(_damageDealers, [&pet](const auto& dealer) { return dealer.Get() == &pet; });
}

void Alien::Init(IAlienArea& area) {
    _alienArea = area;
    // The area is set and the behaviors exist before the first one is entered.
    BuildBehaviors();
    SwitchBehavior<AlienIdleBehavior>();
}

void Alien::Restart() {
    // Release leaves both flags raised; a body that was taken becomes available again here.
    _isGrabbed = false;
    _isResource = false;
    _damageDealers.clear();
    ResetLife();
    if (_character) _character->Respawn();
    PoolItem::Restart();
}

void Alien::Release(bool disableObject) {
    ClearBehavior();
    _bloodCountdown = -1.0f;
    // Its death was watched for this loan only; the watchers' handles to it read as gone from now on,
    // so they could not end those subscriptions themselves.
    OnDie.Clear();
    if (!RestoreHierarchy()) {
        // Parking it would lend out an alien without its body later.
        Engine::Log::Error("[Alien] " + GetName() + " lost a part of its body while it was carried; it is destroyed, not pooled.");
        GetSceneObject().SetActive(false);
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    if (_character) {
        if (Ragdoll* ragdoll = _character->GetSceneObject().GetComponentInChildren<Ragdoll>(true)) ragdoll->DeactivateRagdoll();
    }
    PoolItem::Release(disableObject);
    // Parked from under a body that shrank into the backpack, it would keep that size for its next loan.
    GetTransform().SetLocalScale(_rootScale);
}

void Alien::ResetLife() {
    // The behavior leaves first, so its Exit runs while the target is still set.
    ClearBehavior();
    _targetPet.Reset();
    _bloodCountdown = -1.0f;
    RestoreHierarchy();
}

void Alien::TakeDamage(float value, IAlienOpponent* damageDealer) {
    if (!_character) return;
    // Tested before the damage is dealt, as this very hit may injure or kill. Another hit on an
    // uninjured alien starts the wait again; hits on an injured one leave it alone.
    if (IsAlive() && !IsInjured()) _bloodCountdown = _bloodDelay;
    _character->TakeDamage(value);
    _targetPet = damageDealer;
}

void Alien::AddDamageDealer(IAlienOpponent& pet) {
    // Pets destroyed mid-bite never remove themselves.
    std::erase_if(_damageDealers, [](const auto& dealer) { return dealer.Get() == nullptr; });
    if (!HasDamageDealer(pet)) _damageDealers.emplace_back(pet);
}

void Alien::RemoveDamageDealer(IAlienOpponent& pet) {
    std::erase_if(_damageDealers, [&pet](const auto& dealer) { return dealer.Get() == &pet || dealer.Get() == nullptr; });
}

bool Alien::TryGrab(Engine::Rigidbody*& body) {
    body = nullptr;
    // A mouth on a living alien would carry off part of a walking body.
    if (_isGrabbed || IsAlive() || !_grabRb) return false;
    _isGrabbed = true;
    // Held still, or the loose body would fall out of the mouth that carries it.
    if (_character) _character->Freeze();
    body = _grabRb.Get();
    return true;
}

bool Alien::TryGetAsResource(Engine::Transform*& point) {
    point = nullptr;
    // Separate from _isGrabbed: a body already in a mouth can still be handed over as a resource,
    // once.
    if (_isResource || IsAlive() || !_grabRb) return false;
    _isResource = true;
    if (_character) _character->Freeze();
    point = &_grabRb->GetTransform();
    return true;
}

void Alien::SwitchBehavior(AlienBehaviorKind kind) {
    // A kind this alien type was not given has an empty slot, and the request leaves the current
    // behavior running: a Coward asked to attack carries on as before.
    BaseAlienBehavior* behavior = _behaviorMap[IndexOf(kind)].get();
    if (behavior) SetBehavior(behavior);
}

std::optional<AlienBehaviorKind> Alien::CurrentBehavior() const {
    if (!_currentBehavior) return std::nullopt;
    return _currentBehavior->Kind();
}

// Needs a behavior that is not null. Switching to the one already running exits and enters it
// again.
void Alien::SetBehavior(BaseAlienBehavior* behavior) {
    if (_currentBehavior) _currentBehavior->Exit();
    _currentBehavior = behavior;
    _currentBehavior->Enter();
}

void Alien::ClearBehavior() {
    BaseAlienBehavior* leaving = _currentBehavior;
    // Emptied before Exit runs, so anything Exit sets off finds no current behavior, and a nested
    // call ends at once.
    _currentBehavior = nullptr;
    if (leaving) leaving->Exit();
}

void Alien::BuildBehaviors() {
    // _currentBehavior points into the map without owning anything, so it has to be let go before
    // the slots are reset.
    ClearBehavior();
    // Plain pointers taken at this moment, so Awake and Setup must have filled the handles by now.
    Engine::NavMeshAgent* agent = _agent.Get();
    AlienAnimator* animator = _alienAnimator.Get();
    const auto make = [&]<typename Behavior>() {
        _behaviorMap[IndexOf(Behavior::kKind)] = std::make_unique<Behavior>(*this, *this, agent, animator, _alienConfig);
    };
    for (auto& behavior : _behaviorMap) behavior.reset();
    make.template operator()<AlienIdleBehavior>();
    make.template operator()<AlienWalkBehavior>();
    make.template operator()<AlienDeathBehavior>();
    if (_alienType == Kind::Aggressor) make.template operator()<AlienAttackBehavior>();
    if (_alienType == Kind::Coward) make.template operator()<AlienPanicBehavior>();
}

void Alien::Awake() {
    _agent = GetComponent<Engine::NavMeshAgent>();
    // RememberHierarchy records the parts below the root but not the root itself, so its scale is
    // kept apart.
    _rootScale = GetTransform().GetLocalScale();
    RememberHierarchy();
    ListenToParts();
}

void Alien::Update() {
    if (_bloodCountdown >= 0.0f) {
        // A delay of 0.1 with steps of 0.04 goes 0.06, 0.02, -0.02 and plays on the third update;
        // the negative rest then keeps it from playing again.
        _bloodCountdown -= GetWorld().GetTime().deltaTime;
        if (_bloodCountdown < 0.0f) PlayBlood();
    }
    if (_currentBehavior) _currentBehavior->Tick();
}

void Alien::OnDestroy() { ClearBehavior(); }

void Alien::PlayBlood() {
    Providers::ParticleProvider::Play(Infrastructure::Enums::ParticleType::AlienBlood, GetTransform().GetPosition() + _bloodOffset);
}

void Alien::CharacterDied(IDamageable& /*character*/) {
    // Pushed before the news goes out, since a listener may take the body at once.
    Topple();
    OnDie.Raise(*this);
}

void Alien::Topple() {
    // Without joints the ragdoll is one loose body: a nudge away from the biter tips it over
    // instead of letting it drop straight down and stand.
    Engine::Rigidbody* body = _grabRb.Get();
    if (!body || body->IsKinematic()) return;
    // Backward is the fallback for a missing biter or one with no sideways distance. With the
    // alien at (3, 0, 4) and the pet at the origin, away becomes (0.6, 0, 0.8).
    Engine::Vector3 away = -GetTransform().Forward();
    if (auto* pet = dynamic_cast<Engine::Component*>(_targetPet.Get())) {
        const Engine::Vector3 fromPet = GetTransform().GetPosition() - pet->GetTransform().GetPosition();
        const Engine::Vector3 flat = Engine::Normalized(Engine::Vector3(fromPet.x, 0.0f, fromPet.z));
        if (flat != Engine::Vector3(0.0f)) away = flat;
    }
    body->AddForce(away * kToppleSpeed + Engine::Vectors::Up * (0.5f * kToppleSpeed), Engine::ForceMode::VelocityChange);
    // The axis makes the top lead the fall: for away (0, 0, 1) it is (1, 0, 0), and a spin about
    // that carries the upper end toward +z.
    body->SetAngularVelocity(glm::cross(Engine::Vectors::Up, away) * kToppleSpin);
}

void Alien::FarZoneEntered(Engine::Collider& other) {
    if (_currentBehavior) _currentBehavior->FarZoneEnter(other);
}

void Alien::FarZoneExited(Engine::Collider& other) {
    IAlienOpponent* target = _targetPet.Get();
    // Other pets leaving the zone do not disturb the target.
    if (target && OpponentOn(other) == target) _targetPet.Reset();
}

void Alien::StrikeImpact() {
    if (_currentBehavior) _currentBehavior->StrikeImpact();
}

// Lists parents ahead of their parts: a root with children A and B, where A holds C, gives A, B,
// C.
void Alien::RememberHierarchy() {
    _hierarchy.clear();
    std::vector<Engine::Transform*> pending{&GetTransform()};
    while (!pending.empty()) {
        Engine::Transform* parent = pending.back();
        pending.pop_back();
        for (Engine::Transform* child : parent->Children()) {
            _hierarchy.push_back({&child->GetSceneObject(), &parent->GetSceneObject(), child->GetLocalPosition(),
                                  child->GetLocalRotation(), child->GetLocalScale()});
        }
        // Children of the children after them, so every part's parent is restored before it.
        for (auto child = parent->Children().rbegin(); child != parent->Children().rend(); ++child) pending.push_back(*child);
    }
}

// Puts back whatever is left even when a part or its parent is gone, and returns false to tell the
// caller that the body is incomplete.
bool Alien::RestoreHierarchy() {
    bool whole = true;
    for (const PartPlacement& placement : _hierarchy) {
        if (!placement.part || !placement.parent) {
            whole = false;
            continue;
        }
        Engine::Transform& transform = placement.part->GetTransform();
        Engine::Transform& parent = placement.parent->GetTransform();
        if (transform.GetParent() != &parent) transform.SetParent(&parent, false);
        // Written after the parent is back, because the remembered numbers are relative to it.
        transform.SetLocalPositionAndRotation(placement.localPosition, placement.localRotation);
        transform.SetLocalScale(placement.localScale);
    }
    return whole;
}

// Called once from Awake. Release clears the alien's own OnDie but not these subscriptions, so
// they carry over to the next loan.
void Alien::ListenToParts() {
    if (_character) {
        Listen(_character->OnDie, this, &Alien::CharacterDied);
        if (InteractionZone* farZone = _character->FarZone()) {
            Listen(farZone->OnZoneEnter, this, &Alien::FarZoneEntered);
            Listen(farZone->OnZoneExit, this, &Alien::FarZoneExited);
        }
    }
    if (_alienAnimator) Listen(_alienAnimator->OnHit, this, &Alien::StrikeImpact);
}

} // namespace Gameplay::Characters
