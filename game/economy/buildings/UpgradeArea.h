#pragma once
// A pay-in area that changes the level itself: once paid off it invokes its authored scene event (a new
// hunting ground shows, a barrier goes) and disappears. Objects its event shows stay hidden until then; a
// savable upgrade area paid in an earlier run invokes its event again at its first frame, so the level
// comes back as it was left. It counts every packet's units, as the holder charges them. Level layouts
// place it as the "UpgradeArea" template (see BuildingTemplates).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/buildings/SceneEvent.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class Collider;
}

namespace Gameplay::Objects {

class UpgradeBubble;

class UpgradeArea : public Area, public Infrastructure::ILevelParameters {
public:
    Engine::Event<> OnShow;               // SwitchTarget(true) showed the pointer
    Engine::Event<int> OnEnergyAdded;     // units of each packet that landed

    struct UpgradeParts {
        UpgradeBubble* upgradeBubble = nullptr;
        Engine::Transform* target = nullptr;       // a pointer shown by SwitchTarget; its scale pops
    };
    void SetUpgradeParts(const UpgradeParts& parts);
    // Invoke the scene event when anyone walks in, paid or not (a free passage).
    void SetTriggerEvent(bool triggerEvent) { _triggerEvent = triggerEvent; }
    SceneEvent& ClearedEvent() { return _clearedEvent; }
    // What the sign says paying does ("NEW GROUND"); before the creation call.
    void SetHeader(std::string header) { _header = std::move(header); }

    void SetCount(int count, const ResourceData* resource, const ResourceData* targetResource = nullptr) override;
    // Shows the pointer popping up, or shrinks it away.
    void SwitchTarget(bool enable);

    // {"build": {"cost", "resource"}, "header", "savable": true, "triggerEvent": false, "clearedEvent": [...],
    //  "dependsOn": {...}}, every field optional; the scene event is read when the level links its objects.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void LinkLevelObjects(const Engine::JsonReader& parameters, const FindObject& find) override;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestroy() override;

protected:
    void ProcessHeapAdded(Resource& resource) override;
    void Cleared(bool paidInPlay) override;

private:
    void ShowUpgradeRemaining(int remaining);

    Engine::Ref<UpgradeBubble> _upgradeBubble;
    Engine::Ref<Engine::SceneObject> _target;
    SceneEvent _clearedEvent;
    std::string _header;
    Engine::Tween _targetTween;
    bool _triggerEvent = false;
    bool _eventInvoked = false;
};

} // namespace Gameplay::Objects
