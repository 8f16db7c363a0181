#pragma once
// Opens a web page or store link through the device's URL opener; a run without a device (or one
// that only logs links, as headless runs do) logs the link instead.
#include <string_view>

namespace Zorvane::Scripts {

// False when the platform could not hand the link over.
bool OpenLink(std::string_view url);

} // namespace Zorvane::Scripts
