#pragma once
// The animator controller every pet plays, built in code and shared: locomotion by "Speed", the long
// idle with its random variant, the appearing hop, straining at the leash, the leap, the bite, the
// caged pet's pleading and the fall. Its clips carry only the timing gameplay waits on.
#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Gameplay::Characters {

class PetAnimatorController {
public:
    // Clip lengths in seconds.
    static constexpr float kRunLength = 0.5f;        // one stride cycle
    static constexpr float kIdleLength = 3.0f;
    static constexpr float kAppearLength = 0.6f;     // "AppearComplete" at its end
    static constexpr float kResistLength = 0.8f;     // one tug at the leash
    static constexpr float kStartResistanceMoveTime = 0.3f;   // the tug begins: braking smoke may show
    static constexpr float kLongJumpLength = 0.3f;   // the default leap's duration
    static constexpr float kJumpLength = 0.4f;
    static constexpr float kBiteLength = 0.35f;
    static constexpr float kSalvationLength = 1.0f;
    static constexpr float kDeathLength = 0.5f;      // the default shrink time

    static std::shared_ptr<const Engine::AnimatorController> Controller();
};

} // namespace Gameplay::Characters
