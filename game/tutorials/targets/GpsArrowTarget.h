#pragma once
// A guidance arrow for one step: it stands at its parent (usually the character's feet, through the
// parent binding), points along the walkable route towards the target, fades out close to it and slides
// forward and back to draw the eye. Its label is the authored text, or the distance left when there is
// none. It completes at once; the arrow stays until the step cleans it. A target the route cannot reach
// keeps the arrow hidden and is tried again every frame.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Characters {
class GpsArrow;
}

namespace Gameplay::Tutorials {

class GpsArrowTarget : public TargetBase {
public:
    static constexpr float kTargetSampleDistance = 10.0f;   // world units the target may lie off the mesh

    struct Settings {
        bool useNavMesh = true;
        bool getParent = false;                        // ask GetParentEvent for the parent at every start
        bool isHidable = true;
        Engine::Vector2 hideDistance{1.0f, 5.0f};      // fade start and fade length, world units
        Engine::Vector2 moveDistance{1.0f, 2.0f};      // rest offset and farthest slide, world units
        float moveDuration = 1.0f;                     // seconds of each slide
        std::string text;                              // the label; empty shows the distance
        std::string arrowTemplate = "GpsArrow";
    };

    Engine::Event<GpsArrowTarget&> GetParentEvent;

    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    // Where the arrow stands and the route starts; the target's own object when none.
    void SetParent(Engine::Transform* parent);
    Characters::GpsArrow* Arrow() const { return _arrow.Get(); }

    void OnStart() override;
    void Clean() override;
    void OnDestroy() override;
    std::string_view Kind() const override { return "GpsArrow"; }

private:
    Engine::Routine ArrowRoutine();
    bool Point(Characters::GpsArrow& arrow);
    Engine::Transform& Parent() const;
    float FadeAlpha(float distance) const;
    void ShowDistance(Characters::GpsArrow& arrow, float distance);
    void Slide(Engine::Transform& inner, float towards);
    void DestroyArrow();

    Settings _settings;
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Ref<Characters::GpsArrow> _arrow;
    Engine::RoutineHandle _routine;
    Engine::NavMeshPath _path;   // kept, so routing each frame reuses its corners
    int _shownDistance = -1;
};

} // namespace Gameplay::Tutorials
