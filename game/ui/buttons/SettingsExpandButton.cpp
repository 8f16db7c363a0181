/*
 * Folds and unfolds a panel by running three animations together: the panel's slide, its group's
 * fade and the stretch of the button's bottom edge. Awake records the resting offsets that later
 * targets are computed from, then leaves the first fold to a routine that waits for the layout.
 * Taps and the close button set _unfolded and then call SwitchExpandMenu, which moves things but
 * doesn't change that flag itself.
 */
#include "game/ui/buttons/SettingsExpandButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace UI::Buttons {

void SettingsExpandButton::SetParts(const Parts& parts) {
    _panel = parts.panel;
    _panelGroup = parts.panelGroup;
    _hideSettingsButton = parts.hideSettingsButton;
    _openDuration = parts.openDuration;
}

void SettingsExpandButton::Awake() {
    MyButton::Awake();
    _rect = &Engine::UI::RectTransform::Of(GetSceneObject());
    _restBottom = _rect->GetOffsetMin().y;
    if (Engine::UI::RectTransform* panel = _panel.Get()) _panelRestY = panel->GetAnchoredPosition().y;
    if (MyButton* close = _hideSettingsButton.Get()) Listen(close->OnClick, this, &SettingsExpandButton::CloseSettings);
    // The panel still stands in its unfolded place until the routine folds it, so its touches are
    // shut off meanwhile.
    SetEnableClick(false);
    _fold = StartRoutine(FoldOnceLaidOut());
}

void SettingsExpandButton::OnDestroy() {
    // The slide's completion callback uses this object, so the tween must not outlive it.
    _panelTween.Kill();
    _edgeTween.Kill();
    MyButton::OnDestroy();
}

Engine::Routine SettingsExpandButton::FoldOnceLaidOut() {
    // The folded place is the resting y plus the height, so folding at height 0 would leave the
    // panel where it was.
    co_await Engine::WaitWhile([this] { return PanelHeight() == 0.0f; });
    _unfolded = false;
    SwitchExpandMenu(false, true);
}

float SettingsExpandButton::PanelHeight() const {
    const Engine::UI::RectTransform* panel = _panel.Get();
    return panel ? panel->GetSize().y : 0.0f;
}

void SettingsExpandButton::ClickButton() {
    if (!IsInteractable()) return;
    MyButton::ClickButton();
    _unfolded = !_unfolded;
    SwitchExpandMenu(_unfolded, false);
}

// Folds with zero duration, where a second tap on the button itself takes the open duration.
void SettingsExpandButton::CloseSettings() {
    _unfolded = false;
    SwitchExpandMenu(false, true);
}

void SettingsExpandButton::SwitchExpandMenu(bool active, bool force) {
    const float duration = force ? 0.0f : _openDuration;
    const float height = PanelHeight();
    Engine::UI::RectTransform* panel = _panel.Get();
    Engine::UI::RectTransform* rect = _rect.Get();
    // Stopping the old tweens keeps two from writing the same offset; the new ones read their
    // start from where things stand, so a tap in mid-slide turns back from there.
    _panelTween.Kill();
    _edgeTween.Kill();
    if (panel) {
        // Folded, the panel waits up under the button; unfolded it hangs below it.
        Engine::Ref<Engine::UI::RectTransform> target(panel);
        // With a resting y of -100 and a height of 400, the panel slides between -100 unfolded and
        // 300 folded. Touches switch when the slide ends, not when it starts.
        _panelTween = Engine::Tweens::To([target] { return target ? target->GetAnchoredPosition().y : 0.0f; },
                                         [target](float y) {
                                             if (target) target->SetAnchoredPosition({target->GetAnchoredPosition().x, y});
                                         },
                                         active ? _panelRestY : _panelRestY + height, duration)
                          .SetEase(Engine::Ease::OutExpo)
                          .SetLink(GetSceneObject())
                          .OnComplete([this, active] { SetEnableClick(active); });
    }
    if (Engine::UI::CanvasGroup* group = _panelGroup.Get()) {
        // The fade isn't kept in a member, so the previous one is stopped through its target.
        Engine::Tweens::Kill(group);
        Engine::Tweens::Fade(*group, active ? 1.0f : 0.0f, duration).SetEase(Engine::Ease::OutExpo);
    }
    if (rect) {
        // The button's frame stretches down over the unfolded panel.
        Engine::Ref<Engine::UI::RectTransform> target(rect);
        const float rest = _restBottom;
        // The tweened value is how far the edge has been pulled below its rest. With a rest of 0
        // and a height of 400 it runs from 0 to 400, taking the bottom offset to -400.
        _edgeTween = Engine::Tweens::To([target, rest] { return target ? rest - target->GetOffsetMin().y : 0.0f; },
                                        [target, rest](float value) {
                                            if (target) target->SetOffsetMin({target->GetOffsetMin().x, rest - value});
                                        },
                                        active ? height : 0.0f, duration)
                         .SetEase(Engine::Ease::OutExpo)
                         .SetLink(GetSceneObject());
    }
}

// Both flags change together: the first governs the panel's controls, the second whether the panel
// stops touches from reaching what lies behind it.
void SettingsExpandButton::SetEnableClick(bool enabled) {
    Engine::UI::CanvasGroup* group = _panelGroup.Get();
    if (!group) return;
    group->SetInteractable(enabled);
    group->SetBlocksRaycasts(enabled);
}

} // namespace UI::Buttons
