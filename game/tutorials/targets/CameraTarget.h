#pragma once
// A short camera show: after its delay the camera blends to the target, stays for the show duration and
// blends back to the player, then the target completes. With blockControl the joystick is off meanwhile.
// A show cut short (the target disabled or destroyed: a restart, a next level) returns the camera and
// control at once and completes. On an inactive object it completes at once without moving the camera.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class CameraTarget : public TargetBase {
public:
    struct Settings {
        float delay = 0.0f;          // seconds before the camera moves
        float blendTime = 1.0f;      // seconds of each blend
        float showDuration = 0.5f;   // seconds the camera stays on the target
        bool blockControl = false;
    };

    void Setup(const Settings& settings) { _settings = settings; }
    // For other components (a camera show of a new object).
    void Init(Engine::Transform* target, float delay, float blendTime, float showDuration);
    void SetShowDuration(float duration) { _settings.showDuration = duration; }
    float Delay() const { return _settings.delay; }
    float BlendTime() const { return _settings.blendTime; }
    float ShowDuration() const { return _settings.showDuration; }
    bool BlockControl() const { return _settings.blockControl; }
    bool IsShowing() const { return _showing; }

    void OnStart() override;
    void OnDisable() override;
    std::string_view Kind() const override { return "Camera"; }

private:
    Engine::Routine CameraRoutine();
    void SetControlBlocked(bool blocked);

    Settings _settings;
    Engine::RoutineHandle _routine;
    bool _showing = false;
    bool _controlBlocked = false;
};

} // namespace Gameplay::Tutorials
