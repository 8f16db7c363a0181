#pragma once
// Runs the game for the executable: sets up the save store, randomness and authored data, builds
// the world with the game's scenes, steps it in a window or headless, and shuts it down cleanly.
#include "app/LaunchOptions.h"

namespace App {

// Returns the process exit status.
int RunGame(const LaunchOptions& options);

} // namespace App
