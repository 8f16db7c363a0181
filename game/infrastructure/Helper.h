#pragma once
// Shared waiting helpers: one cached wait object per distinct duration, so routines that wait the
// same time every loop do not make a new one each time, and a routine that runs a callback later.
#include <functional>

#include "engine/core/Routine.h"

namespace Utils {

class Helper {
public:
    // The same object for the same number of seconds, for the whole run. NaN counts as 0.
    static const Engine::WaitForSeconds& GetWait(float seconds);

    // Waits `seconds` of game time, then runs `callback` if it is set. Start it on the component
    // that owns the wait:  StartRoutine(Helper::Wait(0.5f, [this] { Close(); }));
    static Engine::Routine Wait(float seconds, std::function<void()> callback);
};

} // namespace Utils
