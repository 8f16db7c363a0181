#pragma once
// The chainable settings Tween and Sequence share, each returning the handle it was called on:
//   Tweens::Move(transform, end, 0.4f).SetEase(Ease::InOutSine).SetDelay(0.1f).OnComplete(...);
// Settings read when a tween starts (relative, delay) only count if given before its first update.
#include <functional>
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Object;

namespace Detail {
enum class TweenCallback : unsigned char { Start, Update, StepComplete, Complete };

// The untyped setters behind TweenSettings; a dead handle ignores them.
struct TweenSetters {
    static void Ease(const TweenHandle& handle, Engine::Ease ease, float overshoot);
    static void Curve(const TweenHandle& handle, const AnimationCurve& curve);
    static void Function(const TweenHandle& handle, std::function<float(float)> ease);
    static void Delay(const TweenHandle& handle, float seconds);
    static void Loops(const TweenHandle& handle, int loops, LoopType type);
    static void Relative(const TweenHandle& handle, bool relative);
    static void AutoKill(const TweenHandle& handle, bool autoKill);
    static void Link(const TweenHandle& handle, const Object& object);
    static void Target(const TweenHandle& handle, const void* target);
    static void Unscaled(const TweenHandle& handle, bool unscaled);
    static void Set(const TweenHandle& handle, TweenCallback which, std::function<void()> callback);
};
} // namespace Detail

template <typename Self>
class TweenSettings : public TweenHandle {
public:
    // `overshoot` is Back's overshoot or Elastic's amplitude; other eases ignore it.
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        Detail::TweenSetters::Ease(*this, ease, overshoot);
        return Me();
    }
    // The curve's span of key times stands for one loop; its values are the eased progress.
    Self& SetEase(const AnimationCurve& curve) {
        Detail::TweenSetters::Curve(*this, curve);
        return Me();
    }
    // Maps a loop's linear progress in [0, 1] to the eased progress.
    Self& SetEase(std::function<float(float)> ease) {
        Detail::TweenSetters::Function(*this, std::move(ease));
        return Me();
    }
    // Seconds before it starts; OnStart fires when they have passed.
    Self& SetDelay(float seconds) {
        Detail::TweenSetters::Delay(*this, seconds);
        return Me();
    }
    // The number of plays in all: -1 (any negative) is endless, 0 plays once. Inside a sequence an
    // endless tween plays once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Detail::TweenSetters::Loops(*this, loops, type);
        return Me();
    }
    // The end value becomes the start value plus the given one.
    Self& SetRelative(bool relative = true) {
        Detail::TweenSetters::Relative(*this, relative);
        return Me();
    }
    // False keeps it alive once complete, to Restart or Rewind it, until it is killed.
    Self& SetAutoKill(bool autoKill) {
        Detail::TweenSetters::AutoKill(*this, autoKill);
        return Me();
    }
    // Dies silently (no completion callback) once `object` is destroyed.
    Self& SetLink(const Object& object) {
        Detail::TweenSetters::Link(*this, object);
        return Me();
    }
    // The identity Kill(target) and IsTweening(target) know it by; transform tweens have their transform.
    Self& SetTarget(const void* target) {
        Detail::TweenSetters::Target(*this, target);
        return Me();
    }
    // True plays in real time, whatever the time scale (paused menus); false in game time.
    Self& SetUpdate(bool unscaled) {
        Detail::TweenSetters::Unscaled(*this, unscaled);
        return Me();
    }
    // When it starts playing, after its delay; once.
    Self& OnStart(std::function<void()> callback) {
        Detail::TweenSetters::Set(*this, Detail::TweenCallback::Start, std::move(callback));
        return Me();
    }
    // After every update that wrote its value.
    Self& OnUpdate(std::function<void()> callback) {
        Detail::TweenSetters::Set(*this, Detail::TweenCallback::Update, std::move(callback));
        return Me();
    }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback) {
        Detail::TweenSetters::Set(*this, Detail::TweenCallback::StepComplete, std::move(callback));
        return Me();
    }
    // When it reaches its end; never when it is killed (unless killed with complete).
    Self& OnComplete(std::function<void()> callback) {
        Detail::TweenSetters::Set(*this, Detail::TweenCallback::Complete, std::move(callback));
        return Me();
    }

protected:
    TweenSettings() = default;
    explicit TweenSettings(const TweenHandle& handle) : TweenHandle(handle) {}
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

} // namespace Engine
