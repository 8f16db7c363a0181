#pragma once
// In the pet information window: taps its upgrade button until the player presses it or closes the
// window. Completes at once when the window was never opened.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace UI::Windows {
class PetInfoWindow;
}

namespace Gameplay::Tutorials {

class TapTarget;
class TutorialUIProvider;

class UpgradePetTarget : public TargetBase {
public:
    void Setup(TutorialUIProvider* provider, TapTarget* tapTarget);

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "UpgradePet"; }

private:
    void Listen(bool on);
    void Done();

    Engine::Ref<TutorialUIProvider> _tutorialUIProvider;
    Engine::Ref<TapTarget> _tapTarget;
    Engine::Ref<UI::Windows::PetInfoWindow> _listened;
    Engine::EventToken _tryToken = 0;
};

} // namespace Gameplay::Tutorials
