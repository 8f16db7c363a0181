#pragma once
// The pointer events interface components receive. A component implements the ones it needs
// alongside Component; the event system finds them on the touched graphic's object or its
// parents, the nearest object with an enabled handler receiving the event.
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Every move of a pointer that went down on this object, wherever it is now.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

// Sent to the object that received the pointer down, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// A pointer went down and up over the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
