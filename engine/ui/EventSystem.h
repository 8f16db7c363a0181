#pragma once
// Turns the world's pointer events into interface events. A pointer down goes to the topmost
// graphic under it (see CanvasSystem::Raycast), then up its parents to the first object with an
// enabled handler; that object gets the pointer up wherever the pointer is released, every move
// in between goes to the nearest drag handler found at the down, and a click follows when the
// pointer is released over the same object. Created with the first canvas.
#include <array>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"

namespace Engine::UI {

struct PointerEventData;

class EventSystem : public WorldSystem {
public:
    explicit EventSystem(World& world) : WorldSystem(world) {}

    // The current world's, or null before any canvas exists.
    static EventSystem* Current();

    // Whether the pointer's last known position is over a graphic that catches touches, so game
    // code can ignore touches meant for the interface.
    bool IsPointerOverUI(int pointerId);
    // The object that received this pointer's down while it is held, or null.
    SceneObject* GetPressedObject(int pointerId) const;

    void OnInputEvent(const InputEvent& event) override;

private:
    struct Pointer {
        bool known = false;
        bool down = false;
        bool dragging = false;
        Vector2 position{0.0f};
        Vector2 pressPosition{0.0f};
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        Ref<SceneObject> hit;
    };

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    SceneObject* HitObject(Vector2 position);
    PointerEventData EventData(int pointerId, Vector2 delta) const;

    std::array<Pointer, Input::kMaxPointers> _pointers{};
};

} // namespace Engine::UI
