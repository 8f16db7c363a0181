#pragma once
// A gate that blocks a passage until the pet owner reaches a level. While locked, the owner's
// approach shows the required level and shakes the lock with a failure pulse. A gate whose level was
// reached in an earlier run opens silently at load; reaching the level in play opens it through a
// short show: the camera flies to the gate, the door opens, OnOpen lets the window manager show the
// gate window, and once that window reports back (SetOpenComplete) the camera returns. Nothing is
// saved by the gate: its state follows from the stored owner level.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class Collider;
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Gameplay::Objects {

class BossDoorAnimation;
class LevelRequiredShow;

class LevelGates : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "LevelGate";

    // A gate opening in play, before its window; not raised for a gate restored open at load.
    static inline Engine::Event<LevelGates&> OnOpen;

    struct Settings {
        int levelToOpen = 1;          // the owner level (from 0, as stored) that opens it
        bool canOpen = true;          // false: the sign goes at the level, the gate stays shut
        float lockShakeTime = 0.5f;   // seconds
        float delay = 0.0f;           // seconds before the camera moves
        float blendTime = 1.0f;       // seconds of the camera's flight, both ways
        bool blockControl = false;    // the joystick is off during the show
        float width = 3.0f;           // world units of passage the gate closes
        bool barrier = true;          // false: no posts and bar of its own (a door stands in the way)
    };
    struct Parts {
        Engine::Collider* collider = nullptr;          // what blocks the way; its object goes on opening
        Engine::Transform* lock = nullptr;             // shaken on approach
        LevelRequiredShow* levelRequiredShow = nullptr;
        Engine::Transform* showTargetPoint = nullptr;  // what the camera looks at; the gate itself when missing
        BossDoorAnimation* bossDoorAnimation = nullptr;
        // The barrier's look, sized to the width at the first frame.
        Engine::Transform* leftPost = nullptr;
        Engine::Transform* rightPost = nullptr;
        Engine::Transform* bar = nullptr;
    };

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    // Before the creation call.
    void Setup(const Parts& parts, Settings settings);
    const Settings& GetSettings() const { return _settings; }
    // The level's "door" parameter names a BossDoor beside the gate; it is looked up at the first frame.
    void SetDoorId(std::string doorId) { _doorId = std::move(doorId); }

    bool IsOpened() const { return _opened; }
    bool IsShowRunning() const { return _cameraRoutine.IsRunning(); }
    // Called from an OnOpen handler that shows the gate window: the show waits for SetOpenComplete.
    void WaitForWindow() { _waitForWindow = true; }
    // The gate window was closed: the show's camera may return.
    void SetOpenComplete() { _openComplete = true; }
    bool OpenComplete() const { return _openComplete; }

    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckLevel(int level);
    void Unblock(bool force);
    void Open(bool force);
    void ShowBlock();
    void ListenToLevel(bool on);
    void BlockControl(bool blocked);
    Engine::Routine CameraCor();
    void FindDoor();
    void FitBarrier();

    Settings _settings;
    std::string _doorId;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::SceneObject> _lock;
    Engine::Ref<LevelRequiredShow> _levelRequiredShow;
    Engine::Ref<Engine::SceneObject> _showTargetPoint;
    Engine::Ref<BossDoorAnimation> _bossDoorAnimation;
    Engine::Ref<Engine::SceneObject> _leftPost;
    Engine::Ref<Engine::SceneObject> _rightPost;
    Engine::Ref<Engine::SceneObject> _bar;
    Engine::RoutineHandle _cameraRoutine;
    bool _started = false;
    bool _waitingForLevel = false;
    Engine::Connection _levelChanged;   // while waiting for the level and enabled
    Engine::Connection _signShown;      // until unblocked
    bool _opened = false;
    bool _openComplete = false;
    bool _waitForWindow = false;
    bool _controlBlocked = false;
};

} // namespace Gameplay::Objects
