#pragma once
// The SETTINGS button of the play HUD: a tap unfolds the settings panel under it (the button's frame
// stretches down over the panel while the panel slides out), another tap or the panel's own close
// button folds it again. The panel takes touches only while unfolded. It starts folded, once the
// layout has given the panel its height.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/ui/MyButton.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace UI::Buttons {

class SettingsExpandButton : public MyButton {
public:
    static constexpr float kDefaultOpenDuration = 0.35f;

    struct Parts {
        Engine::UI::RectTransform* panel = nullptr;
        Engine::UI::CanvasGroup* panelGroup = nullptr;
        MyButton* hideSettingsButton = nullptr;
        float openDuration = kDefaultOpenDuration;   // seconds
    };
    // Before the creation call.
    void SetParts(const Parts& parts);

    void ClickButton() override;
    void CloseSettings();
    // At once when forced, else over the open duration.
    void SwitchExpandMenu(bool active, bool force);
    void SetEnableClick(bool enabled);

    bool IsUnfolded() const { return _unfolded; }
    MyButton* HideSettingsButton() const { return _hideSettingsButton.Get(); }
    Engine::UI::RectTransform* Panel() const { return _panel.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine FoldOnceLaidOut();
    float PanelHeight() const;

    Engine::Ref<Engine::UI::RectTransform> _rect;
    Engine::Ref<Engine::UI::RectTransform> _panel;
    Engine::Ref<Engine::UI::CanvasGroup> _panelGroup;
    Engine::Ref<MyButton> _hideSettingsButton;
    float _openDuration = kDefaultOpenDuration;
    bool _unfolded = false;
    float _restBottom = 0.0f;   // the button's bottom offset while folded
    float _panelRestY = 0.0f;   // the panel's anchored y while unfolded
    Engine::Tween _panelTween;
    Engine::Tween _edgeTween;
    Engine::RoutineHandle _fold;
};

} // namespace UI::Buttons
