/*
 * Applies the device settings in one pass; without a current device the model is logged as
 * "unknown" and the screen setting is skipped, but the frame rate still applies.
 */
#include "game/services/settings/MyProjectQuality.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace Zorvane::Scripts::Settings {

void MyProjectQuality::Start() {
    GetWorld().GetTime().targetFrameRate = kTargetFrameRate;
    Engine::Device* device = Engine::Device::Current();
    Engine::Log::Info("[Quality] SystemInfo.deviceModel = " + (device ? device->Model() : std::string("unknown")));
    if (_data.NeverSleep && device) device->SetKeepScreenOn(true);
}

} // namespace Zorvane::Scripts::Settings
