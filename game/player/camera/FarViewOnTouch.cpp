/*
 * Switches CameraProvider between the far and the player view as touches start and end. The static
 * touch events are subscribed only from OnEnable to OnDisable, which uses the stored tokens to
 * undo them.
 */
#include "game/player/camera/FarViewOnTouch.h"

#include "game/player/camera/CameraProvider.h"
#include "game/player/input/TouchInput.h"

namespace Gameplay::Providers {

void FarViewOnTouch::SetTimes(float farMoveTime, float returnMoveTime) {
    _farMoveTime = farMoveTime;
    _returnMoveTime = returnMoveTime;
}

void FarViewOnTouch::OnEnable() {
    _tapToken = Infrastructure::TouchInput::OnTap.Subscribe([this] { StartMove(); });
    _releaseToken = Infrastructure::TouchInput::OnRelease.Subscribe([this] { EndMove(); });
}

void FarViewOnTouch::OnDisable() {
    Infrastructure::TouchInput::OnTap.Unsubscribe(_tapToken);
    Infrastructure::TouchInput::OnRelease.Unsubscribe(_releaseToken);
}

void FarViewOnTouch::StartMove() {
    if (!Infrastructure::TouchInput::Active()) return;
    // The blend is set before the view changes, because it shapes the blends that start
    // afterwards.
    CameraProvider::SetBlend(_farMoveTime);
    CameraProvider::ShowFarPlayer();
}

void FarViewOnTouch::EndMove() {
    if (!Infrastructure::TouchInput::Active()) return;
    CameraProvider::SetBlend(_returnMoveTime, &_returnCurve);
    CameraProvider::ShowPlayer();
}

} // namespace Gameplay::Providers
