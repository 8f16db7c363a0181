/*
 * Runs the production cycle shared by the machine variants: take inputs, work, make a product,
 * hand it on. RunRoutine gathers the inputs, the subclass's InputProcess brings each one to
 * WorkProcess, and after the delay EndOfWork passes the product to OutputProcess. Two counters
 * steer this: _resourcesIn marks a run in progress, _readyCount the products not yet taken, and
 * CanEnter weighs their sum against the result heap's capacity. Heap events and taken products
 * change the counters and try to start the next run.
 */
#include "game/economy/machines/Machine.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/economy/ResourceData.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"
#include "game/infrastructure/UniqueID.h"

namespace Gameplay::Objects {

namespace {
Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* alive = object.Get();
    return alive ? &alive->GetTransform() : nullptr;
}
} // namespace

Machine::Machine() = default;
Machine::~Machine() = default;

void Machine::SetMachineParts(const MachineParts& parts) {
    _inputHeaps.clear();
    for (Heaps::Heap* heap : parts.inputHeaps) {
        // Null heaps are dropped, so indexes count only the real ones: {A, null, B} puts B at
        // index 1.
        if (heap) _inputHeaps.emplace_back(heap);
    }
    // Runs parallel to _inputHeaps: the same index means the same heap in both, so the two must be
    // resized together.
    _keptInputs.assign(_inputHeaps.size(), {});
    _resultHeap = parts.resultHeap;
    _workParticle = parts.workParticle;
    _animator = parts.animator;
    _enterStartPos = parts.enterStartPos ? &parts.enterStartPos->GetSceneObject() : nullptr;
    _exitStartPos = parts.exitStartPos ? &parts.exitStartPos->GetSceneObject() : nullptr;
}

Heaps::Heap* Machine::ResultHeap() const { return _resultHeap.Get(); }

const Resources::ResourceData* Machine::ResultResource() const {
    const Heaps::Heap* heap = _resultHeap.Get();
    return heap ? heap->PreferredResource() : nullptr;
}

bool Machine::CanEnter() const {
    const Heaps::Heap* heap = _resultHeap.Get();
    // With a capacity of 5, 4 ready products and 1 run in progress make 5, so no run may start.
    // Without a result heap the answer is false.
    return heap && _readyCount + _resourcesIn < heap->MaxCount();
}

int Machine::KeptInputs() const {
    return static_cast<int>(std::ranges::count_if(_keptInputs, [](const auto& kept) { return kept.IsAlive(); }));
}

Engine::Transform* Machine::EnterStartPos() const { return TransformOf(_enterStartPos); }
Engine::Transform* Machine::ExitStartPos() const { return TransformOf(_exitStartPos); }

// ---------------------------------------------------------------- lifecycle

void Machine::Awake() {
    UpgradeableObject::Awake();
    NameHeapsAfterMachine();
    Listen(OnUpgrade, this, &Machine::Built);
    // Subscribes to the heaps known at this moment, so SetMachineParts has to be called before
    // Awake.
    for (const auto& input : _inputHeaps) {
        if (Heaps::Heap* heap = input.Get()) Listen(heap->OnAdded, this, &Machine::OnInputHeapAdded);
    }
    if (Heaps::Heap* result = _resultHeap.Get()) {
        Listen(result->OnAdded, this, &Machine::ProcessResultHeapAdded);
        Listen(result->OnRemoved, this, &Machine::ProcessResultHeapRemoved);
    }
}

void Machine::NameHeapsAfterMachine() {
    if (ObjectID().empty()) return;
    auto name = [](Heaps::Heap* heap, const std::string& id) {
        auto* identity = heap ? heap->GetSceneObject().GetComponent<Infrastructure::UniqueID>() : nullptr;
        // Only an empty id is filled in, so an id given to a heap beforehand stays. A machine
        // "mill" with two input heaps names them "mill-in0" and "mill-in1".
        if (identity && identity->ID().empty()) identity->SetID(id);
    };
    for (size_t i = 0; i < _inputHeaps.size(); ++i) name(_inputHeaps[i].Get(), ObjectID() + "-in" + std::to_string(i));
    name(_resultHeap.Get(), ObjectID() + "-out");
}

void Machine::OnDestroy() {
    // Ends a waiting run and a pending EndOfWork first, so neither goes on while the machine is
    // torn down.
    StopAllRoutines();
    CancelInvokes();
    _pushed.clear();
    UpgradeableObject::OnDestroy();
}

// ---------------------------------------------------------------- runs

void Machine::TryEnterResource() {
    if (_runRoutine.IsRunning() || !IsActive() || !IsActiveAndEnabled()) return;
    _runRoutine = StartRoutine(RunRoutine());
}

void Machine::OnInputHeapAdded(Resource& /*resource*/) {
    if (_resourcesIn == 0 && CanEnter()) TryEnterResource();
}

bool Machine::InputsReady() const {
    for (size_t i = 0; i < _inputHeaps.size(); ++i) {
        if (_keptInputs[i]) continue;
        const Heaps::Heap* heap = _inputHeaps[i].Get();
        // An object still flying into the heap does not count, so the run waits for it to land.
        if (!heap || !heap->HasNonFlying()) return false;
    }
    return true;
}

Engine::Routine Machine::RunRoutine() {
    // Only the heaps this machine still lacks an input from are asked.
    int lastNeeded = -1;
    for (size_t i = 0; i < _inputHeaps.size(); ++i) {
        if (_keptInputs[i]) continue;
        const Heaps::Heap* heap = _inputHeaps[i].Get();
        // An empty heap ends the attempt at once; OnInputHeapAdded tries again when something
        // arrives.
        if (!heap || heap->IsEmpty()) co_return;
        lastNeeded = static_cast<int>(i);
    }
    // Reached with nothing left to ask for, which is also the case for a machine without input
    // heaps.
    if (lastNeeded < 0) co_return;
    co_await Engine::WaitUntil([this] { return InputsReady(); });
    // The wait may have been long, so the conditions are checked again before the run claims its
    // place through _resourcesIn.
    if (_resourcesIn != 0 || !CanEnter() || !IsActive()) co_return;
    ++_resourcesIn;
    for (int i = 0; i <= lastNeeded; ++i) {
        if (_keptInputs[i]) continue;
        co_await Engine::WaitForSeconds(_machine.inputInterval);
        Heaps::Heap* heap = _inputHeaps[i].Get();
        Resource* input = nullptr;
        if (!heap || !heap->GetResource(input) || !input) {
            // The heap was emptied meanwhile: what the others gave waits inside for the next run.
            RunEnded();
            co_return;
        }
        // With three heaps and the first one's input already kept, lastNeeded is 2: heap 1 gives a
        // kept input and heap 2 the last one, which starts the work.
        const bool last = i == lastNeeded;
        // Recorded before InputProcess, so the input is already known as kept if the draw-in
        // finishes within that call. The last one is not recorded, as WorkProcess receives it
        // directly.
        if (!last) _keptInputs[i] = input;
        InputProcess(*input, last);
    }
}

void Machine::WorkProcess(Resource& resource, bool last) {
    if (!last) {
        // Inside the machine until the run's last input comes.
        resource.SetLocalScale(Engine::Vectors::Zero);
        return;
    }
    for (auto& kept : _keptInputs) {
        // The comparison keeps the last input from being released twice, here and after the loop.
        // Emptying every slot makes the next run ask all heaps again.
        if (Resource* input = kept.Get(); input && input != &resource) input->Release(true);
        kept.Reset();
    }
    resource.Release(true);
    _working = true;
    SetAnimatorTrigger(kWorkTrigger);
    // The level serves as the speed: level 3 sets 3.0, and EndOfWork sets it back to 0.
    SetAnimatorFloat(kSpeedParameter, CurrentLevel());
    PlayWorkParticle();
    InvokeAfterDelay(_machine.processDuration, [this] { EndOfWork(); });
}

void Machine::EndOfWork() {
    _working = false;
    SetAnimatorFloat(kSpeedParameter, 0);
    StopWorkParticle();
    const ResourceData* kind = ResultResource();
    const Engine::Transform* exit = ExitStartPos();
    Resource* product = kind ? Resources::ResourceObjects::Take(
                                   *kind, exit ? exit->GetPosition() : GetTransform().GetPosition())
                             : nullptr;
    if (!product) {
        Engine::Log::Error("[Machine] " + GetSceneObject().GetName() + ": no product could be made");
        // Without a product no landing will ever close this run, so it is closed here; otherwise
        // _resourcesIn would stay at 1 and block new runs.
        RunEnded();
        return;
    }
    OnProductMade.Raise(*product);
    OnAnyProductMade.Raise(*this);
    OutputProcess(*product);
}

void Machine::RunEnded() {
    _resourcesIn = std::max(_resourcesIn - 1, 0);
    if (_resourcesIn == 0 && CanEnter()) TryEnterResource();
}

// ---------------------------------------------------------------- output

void Machine::SendToResultHeap(Resource& product) {
    Heaps::Heap* heap = _resultHeap.Get();
    if (!heap) {
        product.Fall();
        RunEnded();
        return;
    }
    // Drops products that are gone or no longer flying, so the list does not grow with stale
    // entries.
    std::erase_if(_outgoing, [](const Engine::Ref<Resource>& flying) { return !flying || !flying->IsFlying(); });
    product.MoveTo(*heap);
    _outgoing.emplace_back(&product);
}

// Finds the product by identity and uses up its entry, so the same object added again later counts
// as brought back, not as a run's end.
bool Machine::TakeOutgoing(const Resource& resource) {
    const auto found = std::ranges::find_if(_outgoing, [&](const Engine::Ref<Resource>& flying) {
        return flying.Get() == &resource;
    });
    if (found == _outgoing.end()) return false;
    _outgoing.erase(found);
    return true;
}

void Machine::ProcessResultHeapAdded(Resource& resource) {
    if (TakeOutgoing(resource)) {
        // The product was counted by ProductReady before it set off, so here only the run ends and
        // _readyCount stays.
        _resourcesIn = std::max(_resourcesIn - 1, 0);
    } else {
        // Not one of this machine's runs: a saved heap reloading, or a product brought back.
        ++_readyCount;
    }
    if (CanEnter()) TryEnterResource();
}

void Machine::ProcessResultHeapRemoved(Resource* resource) {
    if (resource) {
        // The floor at 0 keeps a removal that was never counted from opening extra room in
        // CanEnter.
        _readyCount = std::max(_readyCount - 1, 0);
    } else {
        // Cleared: only the products still on their way are left.
        std::erase_if(_outgoing, [](const Engine::Ref<Resource>& flying) { return !flying || !flying->IsFlying(); });
        // If 2 products are in flight when the heap is cleared, 2 stay ready.
        _readyCount = static_cast<int>(_outgoing.size());
    }
    // CanEnter is not asked here because RunRoutine checks it before taking any input.
    if (_resourcesIn == 0) TryEnterResource();
}

void Machine::ProductPushed(Resource& product) {
    _resourcesIn = std::max(_resourcesIn - 1, 0);
    std::erase_if(_pushed, [](const PushedProduct& pushed) { return !pushed.taken.IsConnected(); });
    // From here the product is followed through its own OnTaken event, since it does not enter the
    // result heap that the other handlers watch.
    _pushed.push_back({&product, product.OnTaken.Connect(this, &Machine::ProductTaken)});
    if (CanEnter()) TryEnterResource();
}

void Machine::ProductTaken(Resource& product) {
    // One push, one connection: the first still heard for this product is the one running.
    const auto found = std::ranges::find_if(
        _pushed, [&product](const PushedProduct& pushed) { return pushed.product == &product && pushed.taken.IsConnected(); });
    if (found != _pushed.end()) _pushed.erase(found);
    _readyCount = std::max(_readyCount - 1, 0);
    if (_resourcesIn == 0) TryEnterResource();
}

// ---------------------------------------------------------------- animation and effects

void Machine::SetAnimatorTrigger(int id) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(id);
}

void Machine::SetAnimatorFloat(int id, int value) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetFloat(id, static_cast<float>(value));
}

void Machine::PlayWorkParticle() {
    if (Engine::ParticleSystem* particle = _workParticle.Get()) particle->Play();
}

void Machine::StopWorkParticle() {
    if (Engine::ParticleSystem* particle = _workParticle.Get()) particle->Stop();
}

} // namespace Gameplay::Objects
