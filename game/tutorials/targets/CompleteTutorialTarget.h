#pragma once
// Marks the whole tutorial finished ("TutorialCompleted" = 1, flushed at once) and completes: the step
// that carries it is the last one, and the tutorial never plays again.
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class CompleteTutorialTarget : public TargetBase {
public:
    void OnStart() override;
    std::string_view Kind() const override { return "CompleteTutorial"; }
};

} // namespace Gameplay::Tutorials
