/*
 * Owns the behaviours and routes every change of the current one through SetBehavior, which pairs
 * each Exit with the next Enter. Behaviours ask for a switch from their own Enter or Tick, so a
 * switch can nest inside another, and the caller's code resumes after its own Exit has run. Tick
 * puts the pet's death ahead of whatever the current behaviour would do.
 */
#include "game/pets/behaviours/PetStateMachine.h"

#include "engine/base/Log.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviours/PetAggressiveBehavior.h"
#include "game/pets/behaviours/PetAggressiveResistanceBehavior.h"
#include "game/pets/behaviours/PetAppearBehavior.h"
#include "game/pets/behaviours/PetDeathBehavior.h"
#include "game/pets/behaviours/PetFollowBehavior.h"
#include "game/pets/behaviours/PetHunterBehavior.h"
#include "game/pets/behaviours/PetIdleBehavior.h"
#include "game/pets/behaviours/PetNewAttackBehavior.h"

namespace Gameplay::Characters {

PetStateMachine::PetStateMachine(Pet& pet, IPetOwner& owner, Engine::NavMeshAgent& agent, PetAnimator& animator,
                                 const PetSettingsConfig& settings, std::optional<Engine::Vector3> spawnPoint)
    : _context{pet, *this, owner, agent, animator, settings} {
    _behaviors[IndexOf(PetBehaviorKind::Appear)] = std::make_unique<PetAppearBehavior>(_context, spawnPoint);
    _behaviors[IndexOf(PetBehaviorKind::Idle)] = std::make_unique<PetIdleBehavior>(_context);
    _behaviors[IndexOf(PetBehaviorKind::Follow)] = std::make_unique<PetFollowBehavior>(_context);
    _behaviors[IndexOf(PetBehaviorKind::Aggressive)] = std::make_unique<PetAggressiveBehavior>(_context);
    _behaviors[IndexOf(PetBehaviorKind::NewAttack)] = std::make_unique<PetNewAttackBehavior>(_context);
    _behaviors[IndexOf(PetBehaviorKind::AggressiveResistance)] = std::make_unique<PetAggressiveResistanceBehavior>(_context);
    _behaviors[IndexOf(PetBehaviorKind::Hunter)] = std::make_unique<PetHunterBehavior>(_context);
    _behaviors[IndexOf(PetBehaviorKind::Death)] = std::make_unique<PetDeathBehavior>(_context);
    // Follow's slot must be filled before this call, because Appear hands over to it from inside;
    // an empty slot would leave the pet in Appear.
    SwitchBehavior<PetAppearBehavior>();
}

PetStateMachine::~PetStateMachine() = default;

// False means the kind has no behaviour and the current one goes on untouched; callers use this to
// fall through to their next choice.
bool PetStateMachine::SwitchBehavior(PetBehaviorKind kind) {
    BasePetBehavior* behavior = GetBehavior(kind);
    if (!behavior) {
        ReportMissing(kind);
        return false;
    }
    SetBehavior(kind, *behavior);
    return true;
}

void PetStateMachine::SetBehavior(PetBehaviorKind kind, BasePetBehavior& behavior) {
    if (_current) _current->Exit();
    // Set before Enter, since Enter may itself switch: the nested call then exits this behaviour
    // and not the one before it.
    _current = &behavior;
    _currentKind = kind;
    behavior.Enter();
}

bool PetStateMachine::AddBehavior(PetBehaviorKind kind, std::unique_ptr<BasePetBehavior> behavior) {
    auto& slot = _behaviors[IndexOf(kind)];
    // Replacing the current behaviour would destroy the object _current points to, so that slot is
    // refused and the passed behaviour is dropped.
    if (slot && slot.get() == _current) return false;
    slot = std::move(behavior);
    return true;
}

BasePetBehavior* PetStateMachine::GetBehavior(PetBehaviorKind kind) const {
    const size_t index = IndexOf(kind);
    // A value outside the enum gives null instead of a read past the array: 8 is out of range for
    // the eight slots, and a negative value turns into a huge index.
    return index < _behaviors.size() ? _behaviors[index].get() : nullptr;
}

void PetStateMachine::Tick() {
    if (_context.pet.IsDead()) {
        // Comparing the kind makes Death's Enter run once; the frame that notices the death only
        // switches, and the spin begins on the next Tick.
        if (_currentKind == PetBehaviorKind::Death) {
            _current->Tick();
        } else {
            SwitchBehavior<PetDeathBehavior>();
        }
        return;
    }
    if (_current) _current->Tick();
}

void PetStateMachine::ReportMissing(PetBehaviorKind kind) const {
    const size_t index = IndexOf(kind);
    // One warning for each kind and pet, as a behaviour may ask for the same missing kind every
    // frame.
    if (index >= _reportedMissing.size() || _reportedMissing[index]) return;
    bool& reported = _reportedMissing[index];
    reported = true;
    Engine::Log::Warning("[PetStateMachine] " + _context.pet.GetName() + " has no " + Infrastructure::ToString(kind) +
                         " behaviour; it keeps its current one.");
}

} // namespace Gameplay::Characters
