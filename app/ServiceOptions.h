#pragma once
// Hands the services what the command line says about them, before the game scene is built: the
// device for links and the save folder (links only logged without a window), the local ad
// adapter's behaviour (its placeholder stays a few seconds in a window and none headless), and
// developer mode with its panel and keys.
#include "app/LaunchOptions.h"

namespace Engine {
class Device;
}

namespace App {

// `device` must outlive the run; EndServiceOptions forgets it.
void ApplyServiceOptions(const LaunchOptions& options, bool headless, Engine::Device& device);
void EndServiceOptions();

} // namespace App
