#pragma once
// A bouncing arrow over a thing in the world ("here"): after its show delay it pops up over the target
// and bobs up and down until the step cleans it, when it shrinks away. Its world rotation is held fixed,
// so it reads the same from any camera angle. Completes at once. The "TutorialArrow" template builds
// the default arrow.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Engine {
class World;
}

namespace Gameplay::Tutorials {

class ArrowTarget : public TargetBase {
public:
    static constexpr std::string_view kDefaultTemplate = "TutorialArrow";

    struct Settings {
        bool setParent = false;                            // the arrow moves with the target
        std::string arrowTemplate = std::string(kDefaultTemplate);
        Engine::Vector3 globalRotation{0.0f, 90.0f, 0.0f};  // Euler degrees held every frame
        float showDelay = 0.5f;                            // seconds
        float startHeight = 2.0f;                          // world units over the target
        float moveHeight = 1.0f;                           // world units of the bob
        float moveDuration = 1.0f;                         // seconds of each half of the bob
    };

    static void RegisterTemplate();
    static Engine::SceneObject& BuildDefaultArrow(Engine::World& world);

    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    Engine::SceneObject* Arrow() const { return _arrow.Get(); }

    void OnStart() override;
    void Clean() override;
    void LateUpdate() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "Arrow"; }

private:
    Engine::Routine ArrowRoutine();

    Settings _settings;
    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::RoutineHandle _routine;
};

} // namespace Gameplay::Tutorials
