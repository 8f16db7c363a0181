/*
 * Restarts one element's wobble: the caller keeps the sequence between calls, since it is the
 * handle by which the next refusal stops this one.
 */
#include "game/ui/windows/RefusalShake.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/infrastructure/WowExtensions.h"

namespace UI::Windows {

void ShakeRefused(Engine::Sequence& running, Engine::SceneObject& element) {
    running.Kill();
    running = Engine::Tweens::CreateSequence();
    Extensions::WowExtensions::ShakeRotation(running, element.GetTransform(), kRefusalShakeStrength);
    running.SetLink(element);
}

} // namespace UI::Windows
