#pragma once
// A patch of ground the player pays into by standing in it: the heap holder's area routine sends packets of
// the build kind from the account into the area's heap, and each packet is counted and put away as it lands.
// The heap's capacity tracks the units still needed, the bubble shows them, the bar fills, and once the price
// is paid OnCleared is raised (its building builds and hides it). A savable area keeps what is still to pay
// under "Area_" + its UniqueID, written as each packet leaves the account, so a restart resumes the payment
// and a paid-off area stays paid. The holder finds it as the IPayInArea beside the trigger.
#include <memory>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/buildings/AreaSavedPayment.h"
#include "game/economy/buildings/BaseObject.h"
#include "game/economy/holders/IPayInArea.h"

namespace Infrastructure {
class UniqueID;
}

namespace UI {
class ProgressBar;
}

namespace Gameplay::Resources {
class Resource;
}

namespace Gameplay::Heaps {
class Bubble;
class BubbleElement;
class Heap;
} // namespace Gameplay::Heaps

namespace Gameplay::Objects {

class Area : public BaseObject, public Heaps::IPayInArea {
public:
    using Resource = Resources::Resource;
    using ResourceData = Resources::ResourceData;

    // Every area paid off in play (not one that loads as paid), for the run's counters.
    static inline Engine::Event<Area&> OnAnyCleared;
    // Paid off; also at the first frame of an area that loads as paid, so its building catches up.
    Engine::Event<> OnCleared;

    // What the template wires before the creation call; all optional but the heap, without which
    // nothing can be paid.
    struct Parts {
        Heaps::Heap* heap = nullptr;
        Heaps::Bubble* bubble = nullptr;    // one line: the build kind's icon and the units still needed
        UI::ProgressBar* progressBar = nullptr;
        Infrastructure::UniqueID* objectID = nullptr;
    };
    struct Settings {
        float actionDelay = 1.0f;          // seconds standing before the first packet
        float actionDelayRestart = 1.0f;   // seconds before paying again after a pause
        bool isAreaHeapSavable = false;
    };
    void SetParts(const Parts& parts);
    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }

    Heaps::Heap* GetHeap() const;
    int AddedResourceCount() const { return _addedResourceCount; }   // units paid
    bool SavedDataLoaded() const { return _savedDataLoaded; }
    const Resource* LastResource() const { return _lastResource.Get(); }
    // The bubble's line of the build kind, showing the units still needed; null without a bubble.
    Heaps::BubbleElement* BubbleLine() const;
    UI::ProgressBar* GetProgressBar() const;
    // The identity of its save key; empty without one. A building names its build area after itself.
    const std::string& ObjectID() const;
    void SetObjectID(const std::string& id);

    // ---- IPayInArea
    Heaps::Heap* PayInHeap() const override { return GetHeap(); }
    // Units still to send: the price less what was paid and what is flying in.
    int Residual() const override;
    bool IsCleared() const override { return _addedResourceCount >= BuildCost(); }
    const ResourceData* BuildResource() const override { return BaseObject::BuildResource(); }
    float ActionDelay() const override { return _settings.actionDelay; }
    float ActionDelayRestart() const override { return _settings.actionDelayRestart; }
    bool IsAreaActive() const override { return IsActiveAndEnabled(); }

    // Asks `count` units of `resource` (the current kind when null). A savable area resumes what its save
    // still asks, and one saved as paid off starts paid; anything else starts unpaid. `targetResource`
    // is what the building makes and is not used here. A negative count is logged and changes nothing.
    virtual void SetCount(int count, const ResourceData* resource, const ResourceData* targetResource = nullptr);
    void UpdateProgressBar();
    // Shows or hides the area's object; a hidden area takes no payment.
    void Activate();
    void Deactivate();
    void PunchUI(float force, float duration);
    // Savable areas: writes what is still to pay, less what is flying in. An area whose last packets are
    // still flying counts as paid off there and then.
    void SaveData();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveData(); }

protected:
    void ProcessDependentUpdated() override;
    // Each packet that lands: counted, put away, shown.
    virtual void ProcessHeapAdded(Resource& resource);
    // Takes a landed packet out of the heap and back to its pool.
    void PutAway(Resource& resource);
    // Raises OnCleared once per price; `paidInPlay` also raises OnAnyCleared.
    virtual void Cleared(bool paidInPlay);
    void ShowRemaining(int remaining);
    void WritePayment();
    AreaSavedPayment* SavedPayment();

private:
    void HeapReceived(Resource& resource);
    void HeapAdded(Resource& resource) { ProcessHeapAdded(resource); }
    void ConnectHeap();

    Engine::Ref<Heaps::Heap> _heap;
    Engine::Ref<Heaps::Bubble> _bubble;
    Engine::Ref<UI::ProgressBar> _progressBar;
    Engine::Ref<Infrastructure::UniqueID> _objectID;
    Settings _settings;
    std::unique_ptr<AreaSavedPayment> _savedPayment;   // made on first use, with the id then known
    std::string _fallbackID;
    Engine::Ref<Resource> _lastResource;
    Engine::Ref<Heaps::Heap> _subscribedHeap;
    Engine::ConnectionSet _heapConnections;   // to _subscribedHeap
    int _addedResourceCount = 0;
    bool _savedDataLoaded = false;
    bool _clearedRaised = false;
    bool _reportedMissingID = false;
};

} // namespace Gameplay::Objects
