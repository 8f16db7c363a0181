#pragma once
// Measures how long the current level has been played: whole seconds of game time since the last
// level start, frozen while the time scale is 0, stopped at the level's finish (win or failure)
// and kept until the next start. It listens while enabled, so it must be enabled before the first
// level starts.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Routine.h"

namespace Zorvane::Scripts::MyAnalytics {

class LevelLengthTimer : public Engine::Component {
public:
    static float Value() { return _value; }
    static void ResetValue() { _value = 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelStarted();
    void LevelFinished();
    Engine::Routine Count();

    static inline float _value = 0.0f;

    Engine::RoutineHandle _counting;
    Engine::Connection _startConnection;
    Engine::Connection _finishConnection;
};

} // namespace Zorvane::Scripts::MyAnalytics
