/*
 * Stores the finished flag before completing, so whatever completion sets off already finds it
 * set.
 */
#include "game/tutorials/targets/CompleteTutorialTarget.h"

#include "game/infrastructure/saving/Statistics.h"

namespace Gameplay::Tutorials {

void CompleteTutorialTarget::OnStart() {
    TargetBase::OnStart();
    Infrastructure::Statistics::SetTutorialCompleted(true);
    Complete();
}

} // namespace Gameplay::Tutorials
