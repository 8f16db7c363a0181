/*
 * Shows a level text while the owner's body is inside a trigger, driven by two relayed trigger
 * events. Init writes the text and connects to the trigger; from then on entering and leaving
 * switch the condition object on and off. The connection set doubles as the listening state: empty
 * means the sign reacts to nothing. Setup must come before Awake, which reads what it stored.
 */
#include "game/gates/LevelRequiredShow.h"

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/CollisionChecker.h"
#include "game/pets/owner/PetOwner.h"

namespace Gameplay::Objects {

void LevelRequiredShow::Setup(const Parts& parts, bool initAtStart, int showLevel) {
    _trigger = parts.trigger;
    _condition = parts.condition;
    _conditionLabel = parts.conditionLabel;
    _initAtStart = initAtStart;
    _showLevel = showLevel;
}

void LevelRequiredShow::Awake() {
    // Hidden first, since Init only writes the text and the sign must wait for an entry.
    if (Engine::SceneObject* condition = _condition.Get()) condition->SetActive(false);
    if (_initAtStart) Init(_showLevel);
}

void LevelRequiredShow::OnDestroy() { SetListening(false); }

void LevelRequiredShow::Init(int levelToOpen) {
    // A stored level of 4 reads "Required level 5".
    if (Engine::UI::Text* label = _conditionLabel.Get()) label->SetText(Engine::Format(kConditionText, levelToOpen + 1));
    SetListening(true);
}

void LevelRequiredShow::Hide() {
    SetListening(false);
    GetSceneObject().SetActive(false);
}

bool LevelRequiredShow::IsConditionShown() const {
    const Engine::SceneObject* condition = _condition.Get();
    return condition && condition->IsActiveSelf();
}

void LevelRequiredShow::SetListening(bool on) {
    if (!on) {
        _triggerConnections.DisconnectAll();
        return;
    }
    Infrastructure::CollisionChecker* trigger = _trigger.Get();
    // A second Init changes only the text; connecting again would raise OnShow twice per entry.
    if (!trigger || !_triggerConnections.Empty()) return;
    _triggerConnections += trigger->OnTriggerEnteredEvent.Connect(this, &LevelRequiredShow::TriggerEntered);
    _triggerConnections += trigger->OnTriggerExitEvent.Connect(this, &LevelRequiredShow::TriggerExited);
}

// Only the character's body counts, as at the home circle: its own zones would show the sign twice.
bool LevelRequiredShow::IsOwner(const Engine::Collider& other) {
    return !other.IsTrigger() && other.GetSceneObject().GetComponent<Characters::PetOwner>() != nullptr;
}

void LevelRequiredShow::TriggerEntered(Engine::Collider& other) {
    if (!IsOwner(other)) return;
    // Raised before the sign is activated, so on a first entry handlers still find
    // IsConditionShown false.
    OnShow.Raise();
    if (Engine::SceneObject* condition = _condition.Get()) condition->SetActive(true);
}

void LevelRequiredShow::TriggerExited(Engine::Collider& other) {
    if (!IsOwner(other)) return;
    if (Engine::SceneObject* condition = _condition.Get()) condition->SetActive(false);
}

} // namespace Gameplay::Objects
