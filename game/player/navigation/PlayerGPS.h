#pragma once
// The guidance arrow at the character's feet: points along the walkable route (or straight) towards
// a target, shows the distance left, fades out close to the target and slides forward and back to
// draw the eye. The pet owner points it at the home circle; the tutorial may point it elsewhere.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Gameplay::Characters {

class GpsArrow;

class PlayerGPS : public Engine::Component {
public:
    static constexpr float kTargetSampleDistance = 10.0f;   // world units the target may lie off the mesh
    static constexpr char kDistanceText[] = "{0}M.";

    struct Settings {
        bool activateAtStart = false;
        bool useNavMesh = false;                       // along the mesh's route instead of straight
        bool isHidable = true;
        Engine::Vector2 hideDistance{1.0f, 5.0f};      // fade start and fade length, world units
        bool isMovable = true;
        Engine::Vector2 moveDistance{1.0f, 2.0f};      // rest offset and farthest slide, world units
        float moveDuration = 1.0f;                     // seconds of each slide
        bool showDistance = true;
        std::string text;                              // the label when the distance is not shown
        std::string arrowTemplate = "GpsArrow";
    };
    struct Parts {
        Engine::Transform* parent = nullptr;           // where the arrow stands; the own transform when missing
        Engine::Transform* startTarget = nullptr;      // with activateAtStart
    };

    // Before the creation call.
    void Setup(const Parts& parts, Settings settings);
    const Settings& GetSettings() const { return _settings; }

    // A fresh arrow towards `target`; an earlier arrow is destroyed first.
    void Activate(Engine::Transform& target);
    // Removes the arrow and forgets the target.
    void Stop();

    GpsArrow* Arrow() const { return _arrow.Get(); }
    bool IsActive() const { return _target.IsAlive(); }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ArrowRoutine();
    // One frame of the routine: false while the arrow must stay hidden.
    bool Point(GpsArrow& arrow);
    Engine::Transform& Parent() const;
    float FadeAlpha(float distance) const;
    void ShowDistance(GpsArrow& arrow, float distance);
    void Slide(Engine::Transform& inner, float towards);
    Engine::SceneObject* CreateArrowObject();
    void DestroyArrow();

    Settings _settings;
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Ref<Engine::SceneObject> _startTarget;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<GpsArrow> _arrow;
    Engine::RoutineHandle _routine;
    Engine::NavMeshPath _path;   // kept, so routing each frame reuses its corners
    int _shownDistance = -1;
};

} // namespace Gameplay::Characters
