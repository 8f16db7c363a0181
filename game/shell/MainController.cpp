#include "game/shell/MainController.h"

#include "engine/core/World.h"

namespace Infrastructure {

void MainController::Awake() { GetWorld().GetTime().targetFrameRate = kTargetFrameRate; }

} // namespace Infrastructure
