/*
 * Implements four of the pointer handler interfaces, which lets the event system deliver to it,
 * and appends one record per call to a shared list, so the list holds the order as well as the
 * content. Names() boils it down for comparing whole sequences. The list is never cleared here; a
 * test that reuses a probe does that itself.
 */
#pragma once
// A component that records the pointer events it receives, with their positions.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Engine::UI::Testing {

class HandlerProbe : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    // Holds copies of the values, so a record stays valid after the handler has returned.
    struct Received {
        std::string event;
        Vector2 position;
        Vector2 delta;
    };

    void OnPointerDown(const PointerEventData& data) override { events.push_back({"down", data.position, data.delta}); }
    void OnDrag(const PointerEventData& data) override { events.push_back({"drag", data.position, data.delta}); }
    void OnPointerUp(const PointerEventData& data) override { events.push_back({"up", data.position, data.delta}); }
    void OnPointerClick(const PointerEventData& data) override { events.push_back({"click", data.position, data.delta}); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Received& received : events) names.push_back(received.event);
        return names;
    }

    std::vector<Received> events;
};

} // namespace Engine::UI::Testing
