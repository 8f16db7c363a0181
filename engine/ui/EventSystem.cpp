/*
 * Tracks each pointer from press to release and turns raw input into handler calls on scene
 * objects. A press raycasts through CanvasSystem, walks up from the hit object to choose the press
 * and drag objects, and stores them in the pointer's slot. Later moves and the release go to those
 * stored objects. Handlers receive a copy of the slot's state, so the slot has to be updated
 * before the copy is made.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

namespace {

// The handler interfaces do not derive from Component, so dynamic_cast crosses over to them from
// the component's actual type. Disabled components do not count, which lets FindHandler go on to a
// parent.
template <typename Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) return true;
    }
    return false;
}

// The object itself or the nearest parent with an enabled Handler.
template <typename Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (Transform* node = start != nullptr ? &start->GetTransform() : nullptr; node != nullptr; node = node->GetParent()) {
        if (HasHandler<Handler>(node->GetSceneObject())) return &node->GetSceneObject();
    }
    return nullptr;
}

// Every enabled Handler on the object, each guarded like any other component call.
template <typename Handler, typename Call>
void Execute(SceneObject* object, const char* hookName, Call call) {
    // Callers pass stored references unchecked, so a press that found no handler ends here.
    if (object == nullptr || !object->IsAlive()) return;
    World& world = object->GetWorld();
    const auto& components = object->Components();
    // Indexing keeps no iterator across a handler call, and the size is read again on each pass.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(&component)) world.SafeCall(component, hookName, [&] { call(*handler); });
    }
}

// Ids index _pointers directly, so anything outside the array, negative ids included, must be
// turned away first.
bool IsKnownPointer(int pointerId) { return pointerId >= 0 && pointerId < Input::kMaxPointers; }

} // namespace

EventSystem* EventSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? world->FindSystem<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    if (!IsKnownPointer(pointerId)) return false;
    const Pointer& pointer = _pointers[static_cast<std::size_t>(pointerId)];
    // Raycasts afresh at the stored position instead of using pointer.hit, which only changes on a
    // press or release.
    return pointer.known && HitObject(pointer.position) != nullptr;
}

SceneObject* EventSystem::GetPressedObject(int pointerId) const {
    if (!IsKnownPointer(pointerId)) return nullptr;
    const Pointer& pointer = _pointers[static_cast<std::size_t>(pointerId)];
    return pointer.down ? pointer.press.Get() : nullptr;
}

void EventSystem::OnInputEvent(const InputEvent& event) {
    if (!IsKnownPointer(event.pointerId)) return;
    switch (event.type) {
        case InputEventType::PointerDown: PointerDown(event.pointerId, event.position); break;
        case InputEventType::PointerMove: PointerMove(event.pointerId, event.position); break;
        case InputEventType::PointerUp: PointerUp(event.pointerId, event.position); break;
        default: break;
    }
}

SceneObject* EventSystem::HitObject(Vector2 position) {
    Graphic* graphic = GetWorld().System<CanvasSystem>().Raycast(position);
    return graphic != nullptr ? &graphic->GetSceneObject() : nullptr;
}

PointerEventData EventSystem::EventData(int pointerId, Vector2 delta) const {
    const Pointer& pointer = _pointers[static_cast<std::size_t>(pointerId)];
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = pointer.position;
    data.delta = delta;
    data.pressPosition = pointer.pressPosition;
    data.pointerPress = pointer.press;
    data.raycastObject = pointer.hit;
    data.dragging = pointer.dragging;
    return data;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    Pointer& pointer = _pointers[static_cast<std::size_t>(pointerId)];
    // A down without the previous up (a lost event): finish the old press first.
    if (pointer.down) PointerUp(pointerId, pointer.position);
    SceneObject* hit = HitObject(position);
    // The click search runs only when no object up the chain takes pointer downs. It makes a
    // click-only object the press, which PointerUp needs for its click test.
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press == nullptr) press = FindHandler<IPointerClickHandler>(hit);
    pointer.known = true;
    pointer.down = true;
    pointer.dragging = false;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.hit = hit;
    pointer.press = press;
    // Searched separately from the press, so a child can take the press while its parent takes the
    // drags.
    pointer.drag = FindHandler<IDragHandler>(hit);
    const PointerEventData data = EventData(pointerId, Vector2(0.0f));
    Execute<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    Pointer& pointer = _pointers[static_cast<std::size_t>(pointerId)];
    // Must be taken before the stored position is overwritten, or it would always be zero.
    const Vector2 delta = position - pointer.position;
    pointer.known = true;
    pointer.position = position;
    if (!pointer.down || delta == Vector2(0.0f)) return;
    // There is no distance threshold: one non-zero move while held counts as dragging.
    pointer.dragging = true;
    const PointerEventData data = EventData(pointerId, delta);
    Execute<IDragHandler>(pointer.drag.Get(), "OnDrag", [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    Pointer& pointer = _pointers[static_cast<std::size_t>(pointerId)];
    if (!pointer.down) {
        pointer.known = true;
        pointer.position = position;
        return;
    }
    // A release away from the last move still reaches the drag handler first.
    PointerMove(pointerId, position);
    // Cleared only after the PointerMove above, which sends no drag once the pointer is up, and
    // before the handlers run, so GetPressedObject already returns null inside OnPointerUp.
    pointer.down = false;
    SceneObject* hit = HitObject(position);
    pointer.hit = hit;
    SceneObject* press = pointer.press.Get();
    // Copied before the resets below, so the up and click handlers still see the pressed object
    // and whether the pointer was dragged.
    const PointerEventData data = EventData(pointerId, Vector2(0.0f));
    Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Compares handler objects, not hit graphics: pressing a button's label and releasing on its
    // icon still clicks when both lead up to that button.
    if (press != nullptr && FindHandler<IPointerClickHandler>(hit) == press) {
        Execute<IPointerClickHandler>(press, "OnPointerClick", [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    pointer.press.Reset();
    pointer.drag.Reset();
    pointer.dragging = false;
}

} // namespace Engine::UI
