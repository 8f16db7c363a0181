#pragma once
// Shows the pointing hand tapping its target (an interface element, or a thing in the world seen through
// the main camera), or moving from a start point and tapping, or tapping and dragging to a destination.
// Completes at once; the hand keeps looping until the step cleans it.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class TapTarget : public TargetBase {
public:
    enum class TapType { UI = 0, World = 1 };

    struct Settings {
        TapType type = TapType::UI;
        Engine::Vector2 targetOffset{0.0f, 0.0f};        // canvas units, scaled with the hand's canvas
        bool moveBetweenPoints = false;                  // tap, drag to the destination, tap
        Engine::Vector2 destinationOffset{0.0f, 0.0f};
        int tapCount = 1;
        bool moveFromStartPoint = false;                 // move in from the start point, then tap
    };

    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    void SetDestination(Engine::Transform* destination);
    void SetStartPoint(Engine::Transform* start);

    // Where the hand goes for `transform` plus `offset`, in screen pixels: a world thing as the main camera
    // sees it, an interface element's middle.
    Engine::Vector2 ScreenPoint(const Engine::Transform* transform, Engine::Vector2 offset) const;

    void OnStart() override;
    void Clean() override;
    std::string_view Kind() const override { return "Tap"; }

private:
    Settings _settings;
    Engine::Ref<Engine::SceneObject> _destination;
    Engine::Ref<Engine::SceneObject> _startPoint;
};

} // namespace Gameplay::Tutorials
