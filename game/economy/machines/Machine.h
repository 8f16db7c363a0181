#pragma once
// A building that converts resources: each run takes one object from every input heap (one per input
// interval), draws them in, works for the process time (the "Work" animation at the machine's level as its
// speed, the work particle) and emits one object of the result heap's kind. It stops while the products not
// yet taken away fill the result heap's capacity, and starts again as they are taken. It is built by paying
// its build area (UpgradeableObject); an unbuilt machine never runs. The variants differ in how objects come
// in and out: SimpleMachine jumps them (and may push its products onto the ground), ConveyorMachine slides
// them along a belt on each side.
//
// A run that finds a later input heap empty ends there and keeps what the earlier heaps gave inside the
// machine: the next run takes only from the heaps it still lacks. Products that reach the result heap
// without a run (a saved heap reloading) count as ready, never as a run ending.
#include <functional>
#include <vector>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/buildings/UpgradeableObject.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Gameplay::Heaps {
class Heap;
}

namespace Gameplay::Resources {
class Resource;
class ResourceData;
} // namespace Gameplay::Resources

namespace Gameplay::Objects {

class Machine : public UpgradeableObject {
public:
    using Resource = Resources::Resource;
    using ResourceData = Resources::ResourceData;

    static constexpr int kWorkTrigger = Engine::HashAnimatorName("Work");
    static constexpr int kSpeedParameter = Engine::HashAnimatorName("Speed");

    // Every product any machine made, for the run's counters.
    static inline Engine::Event<Machine&> OnAnyProductMade;
    // A product came out of this machine (before it flies anywhere).
    Engine::Event<Resource&> OnProductMade;

    // What the template wires before the creation call. Only the result heap is needed; the rest is skipped
    // when missing (the product then starts at the machine's own origin).
    struct MachineParts {
        std::vector<Heaps::Heap*> inputHeaps;   // one object from each per run, in this order
        Heaps::Heap* resultHeap = nullptr;      // its preferred kind is the product
        Engine::ParticleSystem* workParticle = nullptr;
        Engine::Animator* animator = nullptr;   // trigger "Work", float "Speed"
        Engine::Transform* enterStartPos = nullptr;   // where inputs jump to
        Engine::Transform* exitStartPos = nullptr;    // where the product appears
    };
    struct MachineSettings {
        float processDuration = 2.0f;           // seconds of work per run
        float inputInterval = 0.5f;             // seconds before taking each input
        float resourceEnterJumpHeight = 1.0f;   // world units
        float resourceEnterJumpDuration = 0.1f; // seconds
    };
    Machine();
    ~Machine() override;
    void SetMachineParts(const MachineParts& parts);
    void SetMachineSettings(const MachineSettings& settings) { _machine = settings; }
    const MachineSettings& GetMachineSettings() const { return _machine; }

    Heaps::Heap* ResultHeap() const;
    const ResourceData* ResultResource() const;
    const std::vector<Engine::Ref<Heaps::Heap>>& InputHeaps() const { return _inputHeaps; }
    // Products emitted and not yet taken away (in the result heap, on their way there, or lying pushed).
    int ReadyCount() const { return _readyCount; }
    // 1 while a run has begun and its product has not reached its place yet, else 0.
    int ResourcesIn() const { return _resourcesIn; }
    bool CanEnter() const;
    // Inputs an unfinished run left inside the machine.
    int KeptInputs() const;
    bool IsWorking() const { return _working; }

    // Starts a run unless one is already waiting for its inputs.
    void TryEnterResource();

    void Awake() override;
    void OnDestroy() override;

protected:
    // Draws an input in; then WorkProcess(resource, last).
    virtual void InputProcess(Resource& resource, bool last) = 0;
    // An input is inside: the run's last one consumes every input and starts the work.
    virtual void WorkProcess(Resource& resource, bool last);
    // Places a fresh product and sends it on.
    virtual void OutputProcess(Resource& product) = 0;

    // The product is on its way into the result heap (moving, linear).
    void SendToResultHeap(Resource& product);
    void ProductReady() { ++_readyCount; }
    // A pushed product left: its run is over, though the product still counts as ready until taken.
    void ProductPushed(Resource& product);
    void RunEnded();

    void InvokeAfterDelay(float delay, std::function<void()> action) { Invoke(std::move(action), delay); }
    void SetAnimatorTrigger(int id);
    void SetAnimatorFloat(int id, int value);
    void PlayWorkParticle();
    void StopWorkParticle();
    Engine::Transform* EnterStartPos() const;
    Engine::Transform* ExitStartPos() const;

private:
    // Saved heaps without an id of their own keep their contents under the machine's: "<id>-in<n>", "<id>-out".
    void NameHeapsAfterMachine();
    Engine::Routine RunRoutine();
    bool InputsReady() const;
    void EndOfWork();
    void OnInputHeapAdded(Resource& resource);
    void ProcessResultHeapAdded(Resource& resource);
    void ProcessResultHeapRemoved(Resource* resource);
    void Built() { TryEnterResource(); }
    bool TakeOutgoing(const Resource& resource);
    void ProductTaken(Resource& product);

    MachineSettings _machine;
    std::vector<Engine::Ref<Heaps::Heap>> _inputHeaps;
    Engine::Ref<Heaps::Heap> _resultHeap;
    Engine::Ref<Engine::ParticleSystem> _workParticle;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _enterStartPos;
    Engine::Ref<Engine::SceneObject> _exitStartPos;

    // Per input heap: what the current or an unfinished run took from it.
    std::vector<Engine::Ref<Resource>> _keptInputs;
    std::vector<Engine::Ref<Resource>> _outgoing;   // products flying into the result heap
    // A pushed product not taken yet; its pool's release ends the connection.
    struct PushedProduct {
        const Resource* product = nullptr;
        Engine::Connection taken;
    };
    std::vector<PushedProduct> _pushed;
    Engine::RoutineHandle _runRoutine;
    int _readyCount = 0;
    int _resourcesIn = 0;
    bool _working = false;
};

} // namespace Gameplay::Objects
