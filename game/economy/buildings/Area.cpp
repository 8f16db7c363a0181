/*
 * Turns packets landing in a heap into payment of a price. SetCount sets the price and resumes a
 * saved payment; from then on the heap's capacity is the price less the units landed, and its
 * contents are packets still on their way. Each packet is saved when the heap receives it and
 * again when it lands, and Cleared announces the end once per price. SetObjectID must come before
 * SetCount, because the saved payment is looked up by that id.
 */
#include "game/economy/buildings/Area.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "game/economy/ResourceData.h"
#include "game/economy/heaps/Bubble.h"
#include "game/economy/heaps/BubbleElement.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/objects/Resource.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/UniqueID.h"
#include "game/widgets/ProgressBar.h"

namespace Gameplay::Objects {

void Area::SetParts(const Parts& parts) {
    _heap = parts.heap;
    _bubble = parts.bubble;
    _progressBar = parts.progressBar;
    _objectID = parts.objectID;
}

Heaps::Heap* Area::GetHeap() const { return _heap.Get(); }

UI::ProgressBar* Area::GetProgressBar() const { return _progressBar.Get(); }

const std::string& Area::ObjectID() const {
    if (const Infrastructure::UniqueID* id = _objectID.Get(); id && !id->ID().empty()) return id->ID();
    return _fallbackID;
}

void Area::SetObjectID(const std::string& id) {
    if (Infrastructure::UniqueID* identity = _objectID.Get()) identity->SetID(id);
    _fallbackID = id;
    // The cached payment was made with the earlier id; dropping it makes SavedPayment build one
    // for the new id on its next call.
    _savedPayment.reset();
}

// Null means that nothing is kept: the area is not savable or has no id. The missing id is logged
// once per area, as this runs with each packet.
AreaSavedPayment* Area::SavedPayment() {
    if (!_settings.isAreaHeapSavable) return nullptr;
    if (ObjectID().empty()) {
        if (!_reportedMissingID) {
            _reportedMissingID = true;
            Engine::Log::Warning("[Area] " + GetSceneObject().GetName() + " is savable but has no id; its payment is not kept");
        }
        return nullptr;
    }
    if (!_savedPayment) _savedPayment = std::make_unique<AreaSavedPayment>(ObjectID());
    return _savedPayment.get();
}

// With a price of 50, 20 units landed and 5 in flight, 25 are left to send. Leaving out the 5
// would make the sender overpay.
int Area::Residual() const {
    const Heaps::Heap* heap = _heap.Get();
    return BuildCost() - _addedResourceCount - (heap ? heap->GetResourcesCount() : 0);
}

void Area::SetCount(int count, const ResourceData* resource, const ResourceData* /*targetResource*/) {
    if (count < 0) {
        Engine::Log::Error("[Area] " + GetSceneObject().GetName() + ": a price of " + std::to_string(count) +
                           " units is refused; the area keeps its price");
        return;
    }
    BuildSettings build = GetBuildSettings();
    if (resource) build.buildResource = resource;
    build.buildCost = count;
    SetBuildSettings(build);
    _addedResourceCount = 0;
    // A new price may raise OnCleared again.
    _clearedRaised = false;
    int needed = build.buildCost;
    if (AreaSavedPayment* saved = SavedPayment()) {
        const AreaSavedPayment::Reading reading = saved->Load(build.buildCost);
        if (reading.found) {
            needed = reading.remainder;
            // A price of 100 with 30 still to pay in the save counts 70 as paid, and the heap then
            // accepts 30.
            _addedResourceCount = build.buildCost - needed;
        }
    }
    // Until this is set, WritePayment and SaveData do nothing, so a heap whose capacity is not yet
    // the amount owed cannot overwrite the saved remainder.
    _savedDataLoaded = true;
    if (Heaps::Heap* heap = _heap.Get()) heap->SetMax(needed);
    UpdateProgressBar();
    if (Heaps::Bubble* bubble = _bubble.Get(); bubble && build.buildResource) {
        bubble->SetData(*build.buildResource, build.buildCost);
        bubble->Show(true);
    }
    // Comes after the bubble's SetData, which was given the full price, so that the line ends up
    // showing what is left.
    ShowRemaining(needed);
}

Heaps::BubbleElement* Area::BubbleLine() const {
    const Heaps::Bubble* bubble = _bubble.Get();
    const ResourceData* kind = BuildResource();
    return bubble && kind ? bubble->ElementOf(kind->Type()) : nullptr;
}

void Area::ShowRemaining(int remaining) {
    // The last packet may carry more units than were needed; the line then shows 0, not a negative
    // number.
    if (Heaps::BubbleElement* line = BubbleLine()) line->SetText(std::to_string(std::max(remaining, 0)));
}

void Area::UpdateProgressBar() {
    UI::ProgressBar* bar = _progressBar.Get();
    if (!bar) return;
    // A free area reads as full rather than as a bar of nothing.
    const int cost = BuildCost();
    if (cost <= 0) {
        bar->Init(1.0f, 1.0f, true);
        return;
    }
    bar->Init(static_cast<float>(std::min(_addedResourceCount, cost)), static_cast<float>(cost), true);
}

void Area::Activate() { GetSceneObject().SetActive(true); }

void Area::Deactivate() { GetSceneObject().SetActive(false); }

void Area::PunchUI(float force, float duration) {
    if (Heaps::Heap* heap = _heap.Get()) heap->PunchUI(force, duration);
}

// Opens an area that Start hid. It stops listening first, so later updates of the other building
// do not activate it again.
void Area::ProcessDependentUpdated() {
    if (!IsDependencyMet()) return;
    StopListeningToDependent();
    Activate();
}

// ---------------------------------------------------------------- lifecycle

void Area::Awake() { ConnectHeap(); }

void Area::Start() {
    ConnectHeap();
    // A standalone area waiting for another building opens when that one reaches its level.
    if (!IsDependencyMet()) {
        Deactivate();
        return;
    }
    StopListeningToDependent();
    // A price paid in an earlier run: the building that waits for it catches up now.
    if (_savedDataLoaded && IsCleared()) Cleared(false);
}

void Area::OnDestroy() {
    // Saving comes before the base class's teardown, while the heap can still be asked about
    // packets in flight.
    SaveData();
    _heapConnections.DisconnectAll();
    BaseObject::OnDestroy();
}

void Area::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void Area::ConnectHeap() {
    Heaps::Heap* heap = _heap.Get();
    // Called from both Awake and Start; a second connection to the same heap would count each
    // packet twice.
    if (!heap || _subscribedHeap == heap) return;
    _heapConnections.DisconnectAll();
    _heapConnections += heap->OnReceived.Connect(this, &Area::HeapReceived);
    _heapConnections += heap->OnAdded.Connect(this, &Area::HeapAdded);
    _subscribedHeap = heap;
}

// ---------------------------------------------------------------- payment

// The packet has left the account: the save follows at once, so a flush never keeps one without the other.
void Area::HeapReceived(Resource& /*resource*/) { WritePayment(); }

void Area::ProcessHeapAdded(Resource& resource) {
    const int units = std::max(resource.Count(), 0);
    _addedResourceCount += units;
    // Keeps capacity equal to what is owed: at 50, a landed packet of 5 leaves 45.
    if (Heaps::Heap* heap = _heap.Get()) heap->SetMax(heap->MaxCount() - units);
    PutAway(resource);
    ShowRemaining(BuildCost() - _addedResourceCount);
    UpdateProgressBar();
    // Must follow PutAway. With the packet still in the heap, its 5 units would be taken off twice
    // and 40 saved instead of 45.
    WritePayment();
    if (IsCleared()) Cleared(true);
}

void Area::PutAway(Resource& resource) {
    // Leaves the heap before its release, so the heap does not hold a packet that is back in the
    // pool.
    if (Heaps::Heap* heap = _heap.Get()) heap->Remove(resource, true);
    _lastResource = &resource;
    resource.Release(true);
}

void Area::Cleared(bool paidInPlay) {
    if (_clearedRaised) return;
    // Set before the events, so a listener that leads back here, for instance through SaveData,
    // does not raise them a second time.
    _clearedRaised = true;
    if (paidInPlay) {
        Infrastructure::GameSounds::Play(Infrastructure::SoundCue::Purchase);
        OnAnyCleared.Raise(*this);
    }
    OnCleared.Raise();
}

void Area::WritePayment() {
    AreaSavedPayment* saved = SavedPayment();
    const Heaps::Heap* heap = _heap.Get();
    if (!saved || !heap || !_savedDataLoaded) return;
    // Units in flight count as paid here: a capacity of 45 with 5 on the way saves 40.
    saved->Save(heap->MaxCount() - heap->GetResourcesCount());
}

// If 10 units are owed and 10 are in flight, this writes 0 and raises the cleared events at once,
// without waiting for the landing.
void Area::SaveData() {
    const Heaps::Heap* heap = _heap.Get();
    if (!SavedPayment() || !heap || !_savedDataLoaded) return;
    WritePayment();
    // The last packets are on their way: they are paid, so the price is.
    if (heap->Count() > 0 && heap->MaxCount() - heap->GetResourcesCount() <= 0) Cleared(true);
}

} // namespace Gameplay::Objects
