#pragma once
// The page around the web build: the browser calls the game once per animation frame (a page cannot loop
// on its own), and says when the page is hidden (another tab, the phone's home screen) or shown again.
// Only in the web build.
#ifdef __EMSCRIPTEN__

#include <functional>

namespace Engine::BrowserPage {

// Calls `frame` at every animation frame from now on; returns at once. The browser sends no frames
// while the page is hidden.
void RunFrames(std::function<void()> frame);
// Calls `changed(hidden)` each time the page is hidden or shown again.
void OnVisibilityChange(std::function<void(bool hidden)> changed);
bool Hidden();

} // namespace Engine::BrowserPage

#endif
