#pragma once
// The handle game code keeps for a running tween (or a sequence, seen as a plain tween): set it up
// with the chained settings when it is created, control or kill it later. See TweenHandle for
// what a handle promises.
#include "engine/tween/TweenSettings.h"

namespace Engine {

class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    // Any handle, a Sequence included, kept as a plain tween.
    Tween(const TweenHandle& handle) : TweenSettings<Tween>(handle) {}

private:
    friend class TweenSystem;
    using TweenSettings<Tween>::TweenSettings;
};

} // namespace Engine
