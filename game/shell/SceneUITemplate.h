#pragma once
// Builds the game scene's level windows: the play HUD (level title, progress bar, restart and
// settings buttons, tap-to-play prompt), the victory window and the losing window, each on its own
// overlay canvas laid out for a 1080 × 1920 portrait screen, with the SceneUI that drives them.
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace UI {

class SceneUI;

class SceneUITemplate {
public:
    static constexpr Engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
    // Over the resource HUD, so the settings panel unfolds over the backpack counter under it.
    static constexpr int kGameWindowOrder = 12;
    static constexpr int kResultWindowOrder = 20;

    struct Timings {
        float showDelay = 0.0f;
        float fadeInDuration = 0.3f;
        float fadeOutDuration = 0.3f;
        float resultShowDelay = 0.5f;          // the victory and losing windows, after the outcome
        float hideLevelTextInterval = 1.0f;
        float hideViewTime = 0.5f;
        bool blockedControl = false;
    };

    // The SceneUI's object holds the three windows as children. Nothing is wired to the level
    // manager until SceneUI::Init.
    static SceneUI& Build(Engine::World& world, const Timings& timings);
    static SceneUI& Build(Engine::World& world) { return Build(world, Timings{}); }
};

} // namespace UI
