#pragma once
// The game in a browser (the web build): the same start as a windowed run, then the page's animation frames
// step the world, and main returns while the game goes on. The page reads the game's state through
// leashbound_report(), the run report as JSON. Only in the web build.
#ifdef __EMSCRIPTEN__

#include "app/LaunchOptions.h"

namespace App {

// Where the page (web/pre.js) mounts the browser's persistent storage, and where the authored data lies.
inline constexpr const char* kBrowserSaveFolder = "/save";
inline constexpr const char* kBrowserAssetsFolder = "/assets";

// 0 once the game runs, or the exit status of a start that failed (it says why in the log).
int StartBrowserGame(const LaunchOptions& options);

} // namespace App

#endif
