#pragma once
// In the upgrades window: darkens the screen around one upgrade row (and the window's close buttons, so a
// player who cannot pay can still leave) and taps its buy button, until the player buys any upgrade or
// closes the window. Completes at once when the window was never opened, so a step cannot stall on it.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace UI::Windows {
class PlayerUpgradesView;
}

namespace Gameplay::Tutorials {

class TapTarget;
class TutorialUIProvider;

class PlayerUpgradeTarget : public TargetBase {
public:
    static constexpr float kHoleScale = 1.05f;

    void Setup(TutorialUIProvider* provider, TapTarget* tapTarget, int index);
    int Index() const { return _index; }

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "PlayerUpgrade"; }

private:
    void ListenTo(UI::Windows::PlayerUpgradesView& view);
    void Done();

    Engine::Ref<TutorialUIProvider> _tutorialUIProvider;
    Engine::Ref<TapTarget> _tapTarget;
    Engine::ConnectionSet _windowConnections;   // the rows' buys and the window's close
    int _index = 0;
    bool _darkened = false;
};

} // namespace Gameplay::Tutorials
