/*
 * Hands a link to the current device and passes back its answer, or logs the link and returns
 * false when there is none.
 */
#include "game/services/Links.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

namespace Zorvane::Scripts {

bool OpenLink(std::string_view url) {
    if (Engine::Device* device = Engine::Device::Current()) return device->OpenUrl(url);
    Engine::Log::Info("[Links] No device to open " + std::string(url));
    return false;
}

} // namespace Zorvane::Scripts
