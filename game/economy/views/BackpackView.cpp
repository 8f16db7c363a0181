/*
 * Mirrors a backpack's fill level and the first entry of its balance in UI widgets, and runs a
 * passing alert for a lack of space. Setup has to come before Init, which draws the current values
 * and then follows the backpack's signals. ShowAlert fades the label in, a routine waits and fades
 * it out, and StopLoops ends the pulses. An empty balance cancels the alert at any stage.
 */
#include "game/economy/views/BackpackView.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/economy/ResourceAmounts.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::ResourcesView {

namespace {
// Resets the scale first, so a pulse never starts from a size left by an earlier one. One cycle
// takes two legs, out and back. The loop has no end of its own: it runs until it is killed or the
// linked object goes.
Engine::Sequence PulseForever(Engine::Transform& transform, float factor, float legSeconds) {
    transform.SetLocalScale(Engine::Vector3(1.0f));
    Engine::Sequence pulse = Engine::Tweens::CreateSequence();
    pulse.Append(Engine::Tweens::Scale(transform, factor, legSeconds))
        .Append(Engine::Tweens::Scale(transform, 1.0f, legSeconds))
        .SetLoops(-1)
        .SetLink(transform.GetSceneObject());
    return pulse;
}
} // namespace

void BackpackView::Setup(const Parts& parts, const Settings& settings) {
    _parts = parts;
    _settings = settings;
}

void BackpackView::Init(Gameplay::Resources::PetOwnerBackpack& backpack) {
    // Dropping the old connections lets Init be called again with another backpack without the
    // earlier one still driving the view.
    _backpackConnections.DisconnectAll();
    // The signals report only changes, so the present state has to be drawn by hand once.
    StateChanged(backpack.CurrentCount(), backpack.Capacity());
    BalanceChanged(backpack.Balance());
    _backpackConnections += backpack.OnStateChanged.Connect([this](int current, int max) { StateChanged(current, max); });
    _backpackConnections += backpack.OnBalanceChanged.Connect(
        [this](const Gameplay::Resources::ResourceAmounts& balance) { BalanceChanged(balance); });
    HideAlertAtOnce();
}

// The handlers capture this view, so they must not outlive it.
void BackpackView::OnDestroy() { _backpackConnections.DisconnectAll(); }

void BackpackView::StateChanged(int current, int max) {
    if (_parts.backpackFullObject) _parts.backpackFullObject->SetActive(current >= max);
    // An upgrade table without capacity reads as a full backpack, not a division by zero.
    const float fill = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1.0f;
    if (_parts.fillImage) _parts.fillImage->SetFillAmount(fill);
    if (_parts.counter) {
        _parts.counter->SetText("BACKPACK (" + std::to_string(current) + " / " + std::to_string(max) + ")");
    }
}

void BackpackView::BalanceChanged(const Gameplay::Resources::ResourceAmounts& balance) {
    // Returning here also guards balance[0] below, which needs at least one entry. Of several
    // kinds only the first is shown.
    if (balance.Empty()) {
        if (_parts.resourcesParent) _parts.resourcesParent->SetActive(false);
        StopLoops();
        HideAlertAtOnce();
        return;
    }
    if (_parts.resourcesParent) _parts.resourcesParent->SetActive(true);
    const Gameplay::Resources::ResourceAmounts::Entry& first = balance[0];
    if (_parts.resourceIcon) {
        _parts.resourceIcon->SetSprite(&ResourceIconOf(first.type));
        _parts.resourceIcon->SetColor(ResourceIconColorOf(first.type));
    }
    if (_parts.resourceCounterText) _parts.resourceCounterText->SetText(std::to_string(first.amount));
}

void BackpackView::ShowAlert() {
    if (!_parts.noSpaceLabelCG) return;
    // A repeated alert cancels the pending hide, so the show time counts afresh from the latest
    // call.
    StopRoutine(_hideRoutine);
    Extensions::CanvasGroupExtension::Show(*_parts.noSpaceLabelCG, _settings.noSpaceLabelAppearTime, 0.0f, [this] {
        if (IsActiveAndEnabled()) _hideRoutine = StartRoutine(HideAlertLater());
    });
    // A pulse that is still running is kept; a second one would fight it over the same scale.
    if (!_labelLoop.IsActive()) {
        _labelLoop = PulseForever(_parts.noSpaceLabelCG->GetTransform(), _settings.scaleAnimationFactor,
                                  _settings.scaleAnimationTime);
    }
    if (_parts.progressBarParent && !_progressBarLoop.IsActive()) {
        _progressBarLoop =
            PulseForever(*_parts.progressBarParent, _settings.scaleProgressBarFactor, _settings.scaleProgressBarTime);
    }
}

Engine::Routine BackpackView::HideAlertLater() {
    co_await Engine::WaitForSeconds(_settings.noSpaceLabelShowTime);
    // Checked again because the label may have disappeared during the wait.
    if (!_parts.noSpaceLabelCG) co_return;
    Extensions::CanvasGroupExtension::Hide(*_parts.noSpaceLabelCG, _settings.noSpaceLabelAppearTime, 0.0f,
                                           [this] { StopLoops(); });
}

// Killing a pulse leaves the scale wherever it was, so both transforms are put back to 1.
void BackpackView::StopLoops() {
    _labelLoop.Kill();
    _progressBarLoop.Kill();
    if (_parts.noSpaceLabelCG) _parts.noSpaceLabelCG->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
    if (_parts.progressBarParent) _parts.progressBarParent->SetLocalScale(Engine::Vector3(1.0f));
}

// The waiting routine and the running fade are stopped before the alpha is set, as either could
// change it again afterwards.
void BackpackView::HideAlertAtOnce() {
    StopRoutine(_hideRoutine);
    if (!_parts.noSpaceLabelCG) return;
    Engine::Tweens::Kill(_parts.noSpaceLabelCG);
    Extensions::CanvasGroupExtension::Set(*_parts.noSpaceLabelCG, 0.0f, false, false);
}

void BackpackView::Show() {
    if (_parts.canvasGroup) Extensions::CanvasGroupExtension::Set(*_parts.canvasGroup, 1.0f, false, false);
}

// Only the canvas group changes; the object stays active, so backpack signals still update the
// hidden widgets.
void BackpackView::Hide() {
    if (_parts.canvasGroup) Extensions::CanvasGroupExtension::Set(*_parts.canvasGroup, 0.0f, false, false);
}

} // namespace UI::ResourcesView
