#pragma once
// Device settings applied at start-up (authored).
namespace Zorvane::GameData {

struct QualitySettingsData {
    bool NeverSleep = false;   // the screen never dims during play
};

} // namespace Zorvane::GameData
