#pragma once
// The web build keeps its files in the browser's memory; the page mounts the save folder on the browser's
// persistent storage (IndexedDB) and loads it before the game starts. After the store commits, the folder
// is written back, so progress survives a reload. Only in the web build.
#ifdef __EMSCRIPTEN__

namespace Engine::BrowserStorage {

// Starts writing the save folder to persistent storage; a request while one is under way runs after it.
void Persist();

} // namespace Engine::BrowserStorage

#endif
