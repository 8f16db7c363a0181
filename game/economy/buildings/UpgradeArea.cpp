/*
 * Adds a sign, a scene event and a pointer to a pay-in area. A landed packet goes through
 * ProcessHeapAdded, where the base class handles it before the sign is refreshed; Cleared then
 * plays the event and hides the area. LinkLevelObjects and Cleared share _eventInvoked, so objects
 * a payment has already shown are not hidden again. The build settings and the header have to be
 * set before Awake, which copies them to the count and the sign.
 */
#include "game/economy/buildings/UpgradeArea.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/storage/JsonReader.h"
#include "engine/tween/Tweens.h"
#include "game/economy/ResourceData.h"
#include "game/economy/buildings/UpgradeBubble.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Objects {

namespace {
constexpr float kTargetSwitchDuration = 0.5f;
} // namespace

void UpgradeArea::SetUpgradeParts(const UpgradeParts& parts) {
    _upgradeBubble = parts.upgradeBubble;
    _target = parts.target ? &parts.target->GetSceneObject() : nullptr;
}

void UpgradeArea::Awake() {
    Area::Awake();
    SetCount(BuildCost(), BuildResource(), nullptr);
    if (UpgradeBubble* bubble = _upgradeBubble.Get()) {
        const ResourceData* kind = BuildResource();
        // With a cost of 10 and 4 units added the sign reads "6". The null picture hides the
        // picture part, and without a kind the icon and its tint stay as they were.
        bubble->SetData(nullptr, _header, kind ? &UI::ResourcesView::ResourceIconOf(*kind) : nullptr,
                        std::to_string(std::max(BuildCost() - AddedResourceCount(), 0)));
        if (kind) bubble->SetIconColor(UI::ResourcesView::ResourceIconColorOf(kind->Type()));
    }
}

void UpgradeArea::SetCount(int count, const ResourceData* resource, const ResourceData* targetResource) {
    Area::SetCount(count, resource, targetResource);
    ShowUpgradeRemaining(BuildCost() - AddedResourceCount());
}

void UpgradeArea::ShowUpgradeRemaining(int remaining) {
    // Clamped because a packet can carry more units than are owed: a cost of 10 with 12 added
    // shows "0", not "-2".
    if (UpgradeBubble* bubble = _upgradeBubble.Get()) bubble->SetText(std::to_string(std::max(remaining, 0)));
}

void UpgradeArea::ReadLevelParameters(const Engine::JsonReader& parameters) {
    if (!parameters.Exists()) return;
    Infrastructure::RejectUnknownFields(parameters, {"build", "header", "savable", "triggerEvent", "clearedEvent",
                                                    "dependsOn"});
    ReadBuildParameters(parameters.Field("build"));
    // The settings are fetched, changed in one field and written back whole, so the others keep
    // their values.
    Settings settings = GetSettings();
    parameters.Read("savable", settings.isAreaHeapSavable);
    SetSettings(settings);
    parameters.Read("triggerEvent", _triggerEvent).Read("header", _header);
}

void UpgradeArea::LinkLevelObjects(const Engine::JsonReader& parameters, const FindObject& find) {
    Area::LinkLevelObjects(parameters, find);
    // Has to come before the hiding step, which walks the list filled here.
    _clearedEvent.Read(parameters.Field("clearedEvent"), find);
    // What the payment shows is not there before it.
    if (!_eventInvoked) _clearedEvent.HideWhatItShows();
}

void UpgradeArea::ProcessHeapAdded(Resource& resource) {
    // Each packet counts its units: the holder charged every one of them.
    const int units = std::max(resource.Count(), 0);
    // The units are taken before this call, so the number raised below does not depend on what the
    // base class does with the packet.
    Area::ProcessHeapAdded(resource);
    OnEnergyAdded.Raise(units);
    PunchUI(1.0f, 1.0f);
    ShowUpgradeRemaining(BuildCost() - AddedResourceCount());
}

void UpgradeArea::Cleared(bool paidInPlay) {
    Area::Cleared(paidInPlay);
    // The event plays whether or not the payment was made in play, but once at most from here; a
    // repeated call only deactivates the area again.
    if (!_eventInvoked) {
        _eventInvoked = true;
        _clearedEvent.Invoke();
    }
    Deactivate();
}

void UpgradeArea::OnTriggerEnter(Engine::Collider& other) {
    // Trigger colliders and objects without a HeapHolder do not count as someone walking in.
    // _eventInvoked is left alone, so each entry replays the event and a later payment still
    // invokes it.
    if (!_triggerEvent || other.IsTrigger() || !other.GetSceneObject().GetComponent<Heaps::HeapHolder>()) return;
    _clearedEvent.Invoke();
}

void UpgradeArea::SwitchTarget(bool enable) {
    Engine::SceneObject* target = _target.Get();
    if (!target) return;
    // A shrink still running would otherwise switch the pointer off after it has been shown again.
    _targetTween.Kill();
    Engine::Transform& transform = target->GetTransform();
    if (enable) {
        target->SetActive(true);
        OnShow.Raise();
        // Starts from nothing so that the tween has something to grow; OutBack overshoots full
        // size a little before settling, which gives the pop.
        transform.SetLocalScale(Engine::Vectors::Zero);
        _targetTween = Engine::Tweens::Scale(transform, Engine::Vectors::One, kTargetSwitchDuration)
                           .SetEase(Engine::Ease::OutBack)
                           .SetLink(*target);
        return;
    }
    // The callback holds this reference and neither the area nor a raw pointer, so it checks that
    // the pointer still exists before hiding it.
    Engine::Ref<Engine::SceneObject> hidden(target);
    _targetTween = Engine::Tweens::Scale(transform, Engine::Vectors::Zero, kTargetSwitchDuration)
                       .SetEase(Engine::Ease::Linear)
                       .SetLink(*target)
                       .OnComplete([hidden] {
                           if (Engine::SceneObject* object = hidden.Get()) object->SetActive(false);
                       });
}

void UpgradeArea::OnDestroy() {
    _targetTween.Kill();
    Area::OnDestroy();
}

} // namespace Gameplay::Objects
