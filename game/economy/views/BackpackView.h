#pragma once
// The backpack counter on the play HUD: how full the pet owner's backpack is, its pending payout, and the
// "no space" alert when an alien does not fit. The window manager hands it the backpack once the level's
// character exists and forwards the owner's refusals to ShowAlert.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine::UI

namespace Gameplay::Resources {
class PetOwnerBackpack;
class ResourceAmounts;
} // namespace Gameplay::Resources

namespace UI::ResourcesView {

class BackpackView : public Engine::Component {
public:
    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::Transform* progressBarParent = nullptr;
        Engine::UI::Image* fillImage = nullptr;
        Engine::UI::Text* counter = nullptr;
        Engine::SceneObject* backpackFullObject = nullptr;
        Engine::SceneObject* resourcesParent = nullptr;
        Engine::UI::Image* resourceIcon = nullptr;
        Engine::UI::Text* resourceCounterText = nullptr;
        Engine::UI::CanvasGroup* noSpaceLabelCG = nullptr;
    };
    struct Settings {
        float scaleProgressBarFactor = 1.2f;
        float scaleProgressBarTime = 0.25f;    // seconds a leg
        float noSpaceLabelAppearTime = 0.5f;   // seconds of each fade
        float noSpaceLabelShowTime = 2.0f;     // seconds fully shown
        float scaleAnimationFactor = 1.2f;
        float scaleAnimationTime = 0.25f;      // seconds a leg
    };

    void Setup(const Parts& parts, const Settings& settings);

    // Calling again moves the view to another backpack. The view stops hearing a backpack that goes
    // before it, so either may outlive the other.
    void Init(Gameplay::Resources::PetOwnerBackpack& backpack);
    void ShowAlert();
    void Show();
    void Hide();

    void OnDestroy() override;

private:
    void StateChanged(int current, int max);
    void BalanceChanged(const Gameplay::Resources::ResourceAmounts& balance);
    void StopLoops();
    void HideAlertAtOnce();
    Engine::Routine HideAlertLater();

    Parts _parts;
    Settings _settings;
    Engine::ConnectionSet _backpackConnections;
    Engine::RoutineHandle _hideRoutine;
    Engine::Sequence _labelLoop;
    Engine::Sequence _progressBarLoop;
};

} // namespace UI::ResourcesView
