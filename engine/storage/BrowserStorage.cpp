#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserStorage.h"

#include <emscripten.h>

namespace Engine::BrowserStorage {

void Persist() {
    // The page's script (web/pre.js) owns the mount and the write-back queue.
    EM_ASM({
        if (Module.leashboundPersist) Module.leashboundPersist();
    });
}

} // namespace Engine::BrowserStorage

#endif
