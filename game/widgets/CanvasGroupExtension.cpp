/*
 * Runs a canvas group's fades together with its touch flags, which switch at opposite ends: Show
 * turns them on at completion, Hide turns them off at the start. Arguments are checked before the
 * running fades are killed, so a refused call leaves those going.
 */
#include "game/widgets/CanvasGroupExtension.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Extensions {

namespace {

bool CheckArguments(float duration, float delay) {
    // Duration is tested first, so when both are negative only it is named.
    const char* name = duration < 0.0f ? "duration" : delay < 0.0f ? "delay" : nullptr;
    if (!name) return true;
    Engine::Log::Error(std::string("[CanvasGroupExtension] Value cannot be negative. (Parameter '") + name + "')");
    return false;
}

} // namespace

bool CanvasGroupExtension::Show(Engine::UI::CanvasGroup& group, float duration, float delay,
                                std::function<void()> callback) {
    if (!CheckArguments(duration, delay)) return false;
    Engine::Tweens::Kill(&group);
    // The callbacks hold the group by reference, so it has to live until the fade ends or is
    // killed.
    Engine::Tweens::Fade(group, 1.0f, duration)
        .SetDelay(delay)
        .OnComplete([&group, callback = std::move(callback)] {
            group.SetInteractable(true);
            group.SetBlocksRaycasts(true);
            if (callback) callback();
        });
    return true;
}

bool CanvasGroupExtension::Hide(Engine::UI::CanvasGroup& group, float duration, float delay,
                                std::function<void()> callback) {
    if (!CheckArguments(duration, delay)) return false;
    Engine::Tweens::Kill(&group);
    Engine::Tweens::Fade(group, 0.0f, duration)
        .SetDelay(delay)
        .OnStart([&group] {
            group.SetInteractable(false);
            group.SetBlocksRaycasts(false);
        })
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
    return true;
}

// Writes the state directly and, unlike Show and Hide, kills no fade: one still running goes on
// changing the alpha.
void CanvasGroupExtension::Set(Engine::UI::CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts) {
    group.SetAlpha(alpha);
    group.SetInteractable(interactable);
    group.SetBlocksRaycasts(blocksRaycasts);
}

// Only the alpha counts, not the touch flags: a group halfway through a fade, at 0.5, is not
// active.
bool CanvasGroupExtension::IsActive(const Engine::UI::CanvasGroup& group) {
    return Engine::Approximately(group.GetAlpha(), 1.0f);
}

} // namespace Extensions
