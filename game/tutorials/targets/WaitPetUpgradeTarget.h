#pragma once
// Waits for a pet of the team strip that can be levelled up or evolved now (looking once a second); then
// taps the first such pet and completes when the player opens any pet from the strip. Without a strip it
// completes at once.
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/targets/TargetBase.h"

namespace UI::Views {
class PetTeamElementView;
}

namespace Gameplay::Tutorials {

class TapTarget;
class TutorialUIProvider;

class WaitPetUpgradeTarget : public TargetBase {
public:
    static constexpr float kLookEvery = 1.0f;   // seconds

    void Setup(TutorialUIProvider* provider, TapTarget* tapTarget);
    // The element the hand points at, once one is ready.
    UI::Views::PetTeamElementView* Pointed() const { return _pointed.Get(); }

    void OnStart() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "WaitPetUpgrade"; }

private:
    Engine::Routine LookRoutine();
    void SetListening(bool on);
    void Opened();

    Engine::Ref<TutorialUIProvider> _tutorialUIProvider;
    Engine::Ref<TapTarget> _tapTarget;
    Engine::Ref<UI::Views::PetTeamElementView> _pointed;
    Engine::ConnectionSet _opens;   // every strip element's ClickToOpen, once one is pointed at
    Engine::RoutineHandle _routine;
};

} // namespace Gameplay::Tutorials
