#pragma once
// The gate in front of a boss: two wings on hinges and a few loose pieces (a bar, its brackets, a
// padlock). The level gate that owns it calls Open when it opens: the pieces burst off in a blast and
// the wings swing inwards; a gate restored as already open calls Open(true), which removes the pieces
// and shows the wings open at once. Level layouts place it as the "BossDoor" template; its parameters
// are the tuning below, and "open": true stands it open from the start where no gate owns it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class NavMeshSource;
class Transform;
} // namespace Engine

namespace Gameplay::Objects {

class BossDoorPhysicPart;

class BossDoorAnimation : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "BossDoor";

    struct Settings {
        float explodeForce = 300.0f;                       // newtons at the blast's centre
        float explodeRadius = 5.0f;                        // world units the blast reaches
        Engine::Vector3 doorAngle{0.0f, 90.0f, 0.0f};      // the right wing's open local rotation; the left's is its negation
        float doorOpenTime = 0.5f;                         // seconds of the wings' swing
        float doorOpenDelay = 0.2f;                        // seconds before the wings start to swing
    };

    struct Parts {
        Engine::Transform* leftDoor = nullptr;             // hinges: rotating them swings the wings
        Engine::Transform* rightDoor = nullptr;
        std::vector<BossDoorPhysicPart*> physicParts;
        Engine::Transform* explodePoint = nullptr;         // the door's own transform when missing
        Engine::Transform* particlePoint = nullptr;        // the door's own transform when missing
        // Unit boxes scaled to the frame's posts: the walkable mesh goes round them.
        std::vector<Engine::Transform*> frame;
        Engine::NavMeshSource* navigation = nullptr;
    };

    // Before the creation call; the template builder wires the parts and the level's parameters tune it.
    void Setup(const Parts& parts, const Settings& settings);
    const Settings& GetSettings() const { return _settings; }

    // Opens the door once; later calls do nothing. `force` is for a door that should already stand
    // open: no blast, no debris, and the wings turn in no time once the delay has passed.
    void Open(bool force);
    bool IsOpened() const { return _opened; }

    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Awake() override;
    void Start() override;

private:
    Engine::Vector3 PointOf(const Engine::Ref<Engine::SceneObject>& point) const;
    void AddFrameToNavigation();

    Settings _settings;
    Engine::Ref<Engine::SceneObject> _leftDoor;
    Engine::Ref<Engine::SceneObject> _rightDoor;
    std::vector<Engine::Ref<BossDoorPhysicPart>> _physicParts;
    Engine::Ref<Engine::SceneObject> _explodePoint;
    Engine::Ref<Engine::SceneObject> _particlePoint;
    std::vector<Engine::Ref<Engine::SceneObject>> _frame;
    Engine::Ref<Engine::NavMeshSource> _navigation;
    bool _openAtStart = false;
    bool _opened = false;
};

} // namespace Gameplay::Objects
