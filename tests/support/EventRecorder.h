#pragma once
// Records every value an event raises while the recorder lives, and unsubscribes when it dies, so a failed
// assertion never leaves a handler on a static event.
#include "engine/core/Event.h"

#include <vector>

namespace Testing {

template <typename T>
class EventRecorder {
public:
    explicit EventRecorder(Engine::Event<T>& event) : _event(event) {
        _token = _event.Subscribe([this](T value) { Values.push_back(value); });
    }
    ~EventRecorder() { _event.Unsubscribe(_token); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<T> Values;

private:
    Engine::Event<T>& _event;
    Engine::EventToken _token = 0;
};

} // namespace Testing
