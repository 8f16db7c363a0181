/*
 * Plays one tutorial step as a routine and decides when it is complete. OnStart launches StartCor,
 * which saves the step's group, raises the enabled actions after their delays, sends out the text
 * and starts the targets in list order. A target's OnCompleted leads through TargetCompleted to
 * CheckComplete, which finishes the step once no living target is still incomplete. _isCompleted
 * is never reset, so an element completes at most once.
 */
#include "game/tutorials/TutorialElement.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "game/tutorials/targets/ArrowTarget.h"
#include "game/tutorials/targets/CameraTarget.h"
#include "game/tutorials/targets/GpsArrowTarget.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

using Zorvane::Scripts::MyAnalytics::MyAnalyticsManager;

void TutorialElement::Setup(Settings settings, const std::vector<TargetBase*>& targets) {
    _settings = std::move(settings);
    _targetList.clear();
    for (TargetBase* target : targets) _targetList.emplace_back(target);
}

std::string TutorialElement::EventName() const {
    // A custom name counts only while sendEvent is on too; otherwise the scene object's name
    // identifies the step.
    return IsCustomEvent() ? _settings.customEventName : GetSceneObject().GetName();
}

std::vector<TargetBase*> TutorialElement::Targets() const {
    std::vector<TargetBase*> targets;
    targets.reserve(_targetList.size());
    for (const Engine::Ref<TargetBase>& target : _targetList) targets.push_back(target.Get());
    return targets;
}

bool TutorialElement::HasArrowTarget() const { return GetComponent<ArrowTarget>() != nullptr; }
bool TutorialElement::HasGpsTarget() const { return GetComponent<GpsArrowTarget>() != nullptr; }
bool TutorialElement::HasCameraTarget() const { return GetComponent<CameraTarget>() != nullptr; }
void TutorialElement::AddArrowTarget() { GetSceneObject().AddComponent<ArrowTarget>(); }
void TutorialElement::AddGpsArrowTarget() { GetSceneObject().AddComponent<GpsArrowTarget>(); }
void TutorialElement::AddCameraTarget() { GetSceneObject().AddComponent<CameraTarget>(); }

void TutorialElement::UpdateTargets() {
    _targetList.clear();
    for (const auto& component : GetSceneObject().Components()) {
        if (auto* target = dynamic_cast<TargetBase*>(component.get())) _targetList.emplace_back(target);
    }
}

void TutorialElement::OnStart() {
    // A repeated start cancels a routine still waiting in a delay, so two never run side by side.
    StopRoutine(_routine);
    _routine = StartRoutine(StartCor());
}

Engine::Routine TutorialElement::StartCor() {
    _running = true;
    // Saved before the first wait, so a restart during the delays already resumes at this group.
    Infrastructure::Statistics::SetCurrentTutorialGroup(_settings.group);
    Engine::Log::Info(Engine::Format("Start {0}, Group {1}", GetSceneObject().GetName(), _settings.group));
    if (_settings.sendEvent) MyAnalyticsManager::TutorialStepStartEvent(EventName(), EventNumber());

    if (_settings.doPreAction) {
        if (_settings.preActionDelay > 0.0f) co_await Engine::WaitForSeconds(_settings.preActionDelay);
        RunPreAction();
    }
    co_await Engine::WaitForSeconds(_settings.actionDelay);
    OnChangeText.Raise(_settings.stepText);
    if (_settings.doAction) RunAction();

    // Drops connections left by an earlier start, which would otherwise report the same target
    // twice.
    StopListening();
    for (const Engine::Ref<TargetBase>& handle : _targetList) {
        TargetBase* target = handle.Get();
        if (!target) continue;
        // Connected before OnStart so that a target completing inside that call is heard.
        _listening.push_back({handle, target->OnCompleted.Connect(this, &TutorialElement::TargetCompleted)});
        target->OnStart();
    }
    // Completes the step at once when the list is empty or its targets are all gone or done, since
    // no further event need arrive.
    CheckComplete();
}

void TutorialElement::TargetCompleted(TargetBase& target) {
    std::erase_if(_listening, [&target](const Listened& listened) { return listened.target.Get() == &target; });
    CheckComplete();
}

// A target destroyed before it completed (its object went with a level part) no longer holds the step.
void TutorialElement::CheckComplete() {
    if (_isCompleted) return;
    for (const Engine::Ref<TargetBase>& handle : _targetList) {
        const TargetBase* target = handle.Get();
        if (target && !target->IsCompleted()) return;
    }
    // Set before cleaning and raising events, so a call that leads back here returns at the first
    // test.
    _isCompleted = true;
    _running = false;
    StopListening();
    Clean(false);
    if (_settings.sendEvent) MyAnalyticsManager::TutorialStepCompleteEvent(EventName(), EventNumber());
    Engine::Log::Info("Complete " + GetSceneObject().GetName());
    OnChangeText.Raise(std::string());
    // With a postActionDelay of 2, IsCompleted() is already true during those two seconds, so the
    // runner can start the next step before PostAction is raised.
    if (_settings.doPostAction) Invoke([this] { RunPostAction(); }, _settings.postActionDelay);
}

void TutorialElement::Clean(bool force) {
    for (const Engine::Ref<TargetBase>& handle : _targetList) {
        TargetBase* target = handle.Get();
        if (target && (force || target->CleanAfterComplete())) target->Clean();
    }
}

void TutorialElement::StopListening() { _listening.clear(); }

void TutorialElement::OnDestroy() { StopListening(); }

} // namespace Gameplay::Tutorials
