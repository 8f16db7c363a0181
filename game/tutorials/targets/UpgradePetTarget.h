#pragma once
// In the pet information window: taps its upgrade button until the player presses it or closes the
// window. Completes at once when the window was never opened.
#include "engine/core/Connection.h"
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
    void ListenTo(UI::Windows::PetInfoWindow& window);
    void Done();

    Engine::Ref<TutorialUIProvider> _tutorialUIProvider;
    Engine::Ref<TapTarget> _tapTarget;
    Engine::ConnectionSet _windowConnections;   // the window's upgrade try and close
};

} // namespace Gameplay::Tutorials
