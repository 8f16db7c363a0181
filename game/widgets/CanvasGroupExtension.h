#pragma once
// Fades of a canvas group as windows and panels use them. A shown group takes touches only once
// its fade has ended; a hidden one lets them through from the fade's start. Each fade replaces the
// group's running ones, and even a zero duration ends at the tweens' next update, never inside the
// call. A negative duration or delay is a caller's fault: it is logged ("Value cannot be negative")
// and nothing changes.
#include <functional>

namespace Engine::UI {
class CanvasGroup;
}

namespace Extensions {

class CanvasGroupExtension {
public:
    // False, with one log line, when `duration` or `delay` is negative.
    static bool Show(Engine::UI::CanvasGroup& group, float duration, float delay = 0.0f,
                     std::function<void()> callback = {});
    static bool Hide(Engine::UI::CanvasGroup& group, float duration, float delay = 0.0f,
                     std::function<void()> callback = {});
    static void Set(Engine::UI::CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts);
    // The group's alpha is (approximately) 1.
    static bool IsActive(const Engine::UI::CanvasGroup& group);
};

} // namespace Extensions
