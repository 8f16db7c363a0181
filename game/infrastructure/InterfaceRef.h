#pragma once
// A handle to a component seen through one of its interfaces (a pet as an IAlienOpponent, an area as
// an IAlienArea): it reads as none once the component is destroyed, as Engine::Ref does. Something
// that is not a component cannot be held and reads as none at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Infrastructure {

template <typename Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(Interface* target) { Set(target); }
    InterfaceRef(Interface& target) { Set(&target); }

    Interface* Get() const { return _component ? _target : nullptr; }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        _target = nullptr;
        _component.Reset();
    }

    // By target identity, so a destroyed handle still equals itself.
    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a._target == b._target; }

private:
    void Set(Interface* target) {
        auto* component = dynamic_cast<Engine::Component*>(target);
        _target = component ? target : nullptr;
        _component = component;
    }

    Interface* _target = nullptr;
    Engine::Ref<Engine::Component> _component;
};

} // namespace Infrastructure
