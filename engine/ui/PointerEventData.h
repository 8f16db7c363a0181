#pragma once
// One pointer event as interface handlers receive it, in screen pixels with the origin at the
// bottom-left, like every pointer position in the engine.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"

namespace Engine::UI {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};        // where the pointer is now
    Vector2 delta{0.0f};           // moved since this pointer's previous event
    Vector2 pressPosition{0.0f};   // where it went down
    Ref<SceneObject> pointerPress;     // the object that received the pointer down
    Ref<SceneObject> raycastObject;    // the graphic under the pointer when it went down or up
    bool dragging = false;         // moved since it went down
};

} // namespace Engine::UI
