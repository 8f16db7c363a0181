#pragma once
// A bar that shows a value against a maximum (cage filling, building areas, health): its fill
// follows the ratio, an optional marker rides on the fill's edge, an optional label writes the
// percentage, and the bar can hide itself when idle, empty or full. DoFill runs the bar from empty
// to full over a time, for waits the player watches.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace UI {

class ProgressBar : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Image* back = nullptr;
        Engine::UI::Image* fill = nullptr;              // a filled image
        Engine::UI::RectTransform* icon = nullptr;      // optional marker on the fill's edge
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::Text* progress = nullptr;           // optional percentage label
    };
    struct Settings {
        bool hideIdle = false;       // shown on every change, hidden again after hideDelay
        float hideDelay = 0.0f;      // seconds
        bool hideEmpty = false;      // hidden while the ratio is 0 or less
        bool hideFull = false;       // hidden while the ratio is 1 or more
        float switchDuration = 0.2f; // seconds of showing and hiding
        float fillDuration = 0.2f;   // seconds of the fill's tween
        bool showPercent = false;
    };
    // Before the creation call.
    void Setup(const Parts& parts, const Settings& settings);

    float CurrentValue() const { return _currentValue; }
    float MaxValue() const { return _maxValue; }
    float Ratio() const;   // value / maximum; 1 (full) when the maximum is 0 or less

    // With `force`, the fill and the visibility change at once instead of over their durations.
    void Init(float value, float maxValue, bool force);
    void SetValue(float value, bool force);
    void SetMaxValue(float maxValue, bool force);
    void Show(float duration);
    void Hide(float duration);
    void Switch(bool enable, bool force);
    // Fills from empty to full over `duration` seconds, then hides when `autoHide` and calls
    // `onComplete`. StopFill leaves the bar where it is and never calls it.
    void DoFill(float duration, bool autoHide, std::function<void()> onComplete);
    void StopFill();
    // Shows the bar, and hides it again after the idle delay.
    void ShowAndHide();

    Engine::UI::Image* FillImage() const { return _fill.Get(); }
    // Hidden while full, or shown at every ratio; takes effect at once.
    void SetHideFull(bool hide);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void UpdateBar(bool force);

private:
    void FadeTo(float alpha, float duration);

    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::Image> _fill;
    Engine::Ref<Engine::UI::RectTransform> _icon;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Text> _progress;
    Settings _settings;
    float _maxValue = 1.0f;
    float _currentValue = 0.0f;
    float _halfWidth = 0.0f;
    Engine::Tween _fillTween;
    bool _hidePending = false;
    double _hideTime = 0.0;      // game time
    int _hideRestartFrame = 0;   // a zero delay still hides on a later frame
};

} // namespace UI
