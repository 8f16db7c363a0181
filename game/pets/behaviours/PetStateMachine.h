#pragma once
// The small state machine that drives one pet: one behaviour of each kind, made at construction and
// kept for the pet's life, one of them current. It starts in Appear, which places the pet and hands
// over to Follow before the constructor returns. A dead pet is sent to Death before any behaviour
// ticks. Made by Pet::Init; the pet ticks it every frame.
#include <array>
#include <memory>
#include <optional>

#include "engine/math/Vector.h"
#include "game/pets/behaviours/BasePetBehavior.h"

namespace Gameplay::Characters {

class PetStateMachine final : public IPetBehaviorSwitcher {
public:
    PetStateMachine(Pet& pet, IPetOwner& owner, Engine::NavMeshAgent& agent, PetAnimator& animator,
                    const PetSettingsConfig& settings, std::optional<Engine::Vector3> spawnPoint);
    ~PetStateMachine() override;
    PetStateMachine(const PetStateMachine&) = delete;
    PetStateMachine& operator=(const PetStateMachine&) = delete;

    Pet& GetPet() const { return _context.pet; }
    const PetBehaviorContext& Context() const { return _context; }
    BasePetBehavior* CurrentBehavior() const { return _current; }
    // The current behaviour's kind; empty before the first switch.
    std::optional<PetBehaviorKind> CurrentKind() const { return _currentKind; }

    using IPetBehaviorSwitcher::SwitchBehavior;
    bool SwitchBehavior(PetBehaviorKind kind) override;
    // Exits the current behaviour (if any), then enters `behavior`; the same behaviour again runs
    // its Exit and Enter again.
    void SetBehavior(PetBehaviorKind kind, BasePetBehavior& behavior);

    // Puts (or replaces) the one behaviour of a kind; never the current one.
    bool AddBehavior(PetBehaviorKind kind, std::unique_ptr<BasePetBehavior> behavior);
    BasePetBehavior* GetBehavior(PetBehaviorKind kind) const;
    template <typename T>
    T* GetBehavior() const {
        return static_cast<T*>(GetBehavior(T::Kind));
    }

    // The pet's every-frame update.
    void Tick();

private:
    static size_t IndexOf(PetBehaviorKind kind) { return static_cast<size_t>(kind); }
    void ReportMissing(PetBehaviorKind kind) const;

    PetBehaviorContext _context;
    std::array<std::unique_ptr<BasePetBehavior>, kPetBehaviorKindCount> _behaviors;
    BasePetBehavior* _current = nullptr;
    std::optional<PetBehaviorKind> _currentKind;
    mutable std::array<bool, kPetBehaviorKindCount> _reportedMissing{};
};

} // namespace Gameplay::Characters
