/*
 * Turns a value and its maximum into a fill, a percentage and a visibility. The value setters,
 * SetHideFull and each step of a timed fill go through UpdateBar, which ends either in Switch or,
 * for idle-hiding bars, in ShowAndHide; both reach FadeTo. Update carries out the delayed hide,
 * and LateUpdate places the marker from the fill as drawn, so the marker follows a tweened fill
 * too.
 */
#include "game/widgets/ProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI {

void ProgressBar::Setup(const Parts& parts, const Settings& settings) {
    _back = parts.back;
    _fill = parts.fill;
    _icon = parts.icon;
    _canvasGroup = parts.canvasGroup;
    _progress = parts.progress;
    _settings = settings;
}

// Nothing left to reach (an area with nothing to pay, a zero-second fill) is done, not empty.
float ProgressBar::Ratio() const { return _maxValue <= 0.0f ? 1.0f : _currentValue / _maxValue; }

void ProgressBar::Awake() {
    if (Engine::UI::Image* fill = _fill.Get()) {
        fill->SetFillAmount(0.0f);
        // Measured once, here; the marker's travel does not follow a later change of the fill's
        // width.
        _halfWidth = fill->GetRectTransform().GetSize().x * 0.5f;
    }
    if (Engine::UI::Text* label = _progress.Get()) label->SetText("");
}

void ProgressBar::Update() {
    if (!_hidePending) return;
    const Engine::Time& time = GetWorld().GetTime();
    // Both conditions must hold: a later frame than the last restart, and the due time reached,
    // with a small tolerance for rounding.
    if (time.frameCount <= _hideRestartFrame || time.time + Engine::kTimeTolerance < _hideTime) return;
    _hidePending = false;
    Hide(_settings.switchDuration);
}

void ProgressBar::LateUpdate() {
    Engine::UI::RectTransform* icon = _icon.Get();
    const Engine::UI::Image* fill = _fill.Get();
    if (!icon || !fill) return;
    const Engine::Vector2 position = icon->GetAnchoredPosition();
    // Maps the fill onto an axis centred on the bar: with a half width of 50, a fill of 0.25 gives
    // 100 * 0.25 - 50 = -25, and a full one gives 50.
    const float x = _halfWidth * 2.0f * std::clamp(fill->GetFillAmount(), 0.0f, 1.0f) - _halfWidth;
    icon->SetAnchoredPosition({x, position.y});
}

// A hide left pending would fire on a stale due time once the bar is enabled again.
void ProgressBar::OnDisable() { _hidePending = false; }

void ProgressBar::OnDestroy() { _fillTween.Kill(); }

void ProgressBar::Init(float value, float maxValue, bool force) {
    // Both numbers are set before the single update, so no ratio is drawn from a new value and an
    // old maximum.
    _currentValue = value;
    _maxValue = maxValue;
    UpdateBar(force);
}

void ProgressBar::SetValue(float value, bool force) {
    _currentValue = value;
    UpdateBar(force);
}

void ProgressBar::SetMaxValue(float maxValue, bool force) {
    _maxValue = maxValue;
    UpdateBar(force);
}

void ProgressBar::Show(float duration) { FadeTo(1.0f, duration); }

void ProgressBar::Hide(float duration) { FadeTo(0.0f, duration); }

void ProgressBar::FadeTo(float alpha, float duration) {
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group the bar cannot fade, and requests to show or hide it do nothing.
    if (!group) return;
    Engine::TweenSystem& tweens = GetWorld().System<Engine::TweenSystem>();
    // A timed fill asks for its visibility on every step: a group already settled there needs no fade.
    if (group->GetAlpha() == alpha && !tweens.IsTweening(group)) return;
    // The last request wins: a fade left running would fight the new one.
    tweens.Kill(group);
    Engine::Tweens::Fade(*group, alpha, duration).SetLink(GetSceneObject());
}

void ProgressBar::SetHideFull(bool hide) {
    _settings.hideFull = hide;
    UpdateBar(true);
}

void ProgressBar::Switch(bool enable, bool force) {
    const float duration = force ? 0.0f : _settings.switchDuration;
    if (enable) {
        Show(duration);
    } else {
        Hide(duration);
    }
}

void ProgressBar::UpdateBar(bool force) {
    Engine::UI::Image* fill = _fill.Get();
    const float ratio = Ratio();
    if (fill) {
        // An earlier fill tween would keep writing its own target over the new ratio, even over a
        // forced one.
        Engine::Tweens::Kill(fill);
        if (force) {
            fill->SetFillAmount(ratio);
        } else {
            Engine::Tweens::FillAmount(*fill, ratio, _settings.fillDuration).SetLink(GetSceneObject());
        }
    }
    if (Engine::UI::Text* label = _progress.Get(); label && _settings.showPercent) {
        // The percentage is cut, not rounded: 0.459 writes 45%, and 0.004 writes 0%. A ratio of 0
        // or less clears the label, and one above 1 is not capped, so 1.5 writes 150%.
        label->SetText(ratio <= 0.0f ? std::string() : std::to_string(static_cast<int>(ratio * 100.0f)) + "%");
    }
    // Idle hiding takes over visibility entirely: hideEmpty, hideFull and the force flag have no
    // say in it.
    if (_settings.hideIdle) {
        ShowAndHide();
        return;
    }
    // With both options set, the bar shows only strictly between 0 and 1: at 0.5 it is visible, at
    // 0 or 1 it is hidden.
    const bool visible = (!_settings.hideFull || ratio < 1.0f) && (!_settings.hideEmpty || ratio > 0.0f);
    Switch(visible, force);
}

void ProgressBar::ShowAndHide() {
    Show(_settings.switchDuration);
    if (!IsActiveAndEnabled()) return;
    // A due time checked in Update rather than a routine, so a value changing every frame makes nothing.
    const Engine::Time& time = GetWorld().GetTime();
    _hidePending = true;
    // Each call moves the due time on, so a bar that keeps changing stays visible until hideDelay
    // after its last change. A negative delay counts as zero.
    _hideTime = time.time + static_cast<double>(std::max(0.0f, _settings.hideDelay));
    _hideRestartFrame = time.frameCount;
}

void ProgressBar::DoFill(float duration, bool autoHide, std::function<void()> onComplete) {
    _fillTween.Kill();
    // The duration doubles as the maximum, and the value runs linearly from 0 to it, so
    // CurrentValue is the seconds elapsed: 3 of 4 seconds give a ratio of 0.75. This replaces any
    // maximum set before.
    _maxValue = duration;
    _currentValue = 0.0f;
    UpdateBar(true);
    // After the update, because with hideEmpty the update at ratio 0 has just asked for the bar to
    // be hidden.
    Show(_settings.switchDuration);
    // The tween's callbacks hold this reference instead of a bare pointer and test it before each
    // use of the bar.
    Engine::Ref<ProgressBar> self(this);
    _fillTween = GetWorld()
                     .System<Engine::TweenSystem>()
                     .To([self] { return self ? self->_currentValue : 0.0f; },
                         [self](float value) {
                             if (ProgressBar* bar = self.Get()) {
                                 bar->_currentValue = value;
                                 bar->UpdateBar(true);
                             }
                         },
                         duration, duration)
                     .SetEase(Engine::Ease::Linear)
                     .SetLink(GetSceneObject())
                     .OnComplete([self, autoHide, onComplete = std::move(onComplete)] {
                         ProgressBar* bar = self.Get();
                         if (!bar) return;
                         // The hide is requested before onComplete, so a callback that shows or
                         // refills the bar has the last word.
                         if (autoHide) bar->Hide(bar->_settings.switchDuration);
                         if (onComplete) onComplete();
                     });
}

// The value and maximum stay as the last step left them; DoFill does not resume from there but
// starts again at zero.
void ProgressBar::StopFill() { _fillTween.Kill(); }

} // namespace UI
