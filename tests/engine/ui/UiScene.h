#pragma once
// A world with one overlay canvas on a portrait screen, text measured with fixed advances, and
// helpers to place elements by their bottom-left corner and to touch the screen.
#include <string>
#include <type_traits>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasure.h"

namespace Engine::UI::Testing {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr Vector2Int kScreen{1080, 1920};

class UiScene {
public:
    explicit UiScene(Vector2Int screen = kScreen) {
        Screen::SetSize(world, screen);
        world.System<CanvasSystem>().SetTextMeasure(&measure);
        canvas = &MakeCanvas("Canvas");
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& made = world.CreateObject(name).AddComponent<Canvas>();
        made.SetSortingOrder(sortingOrder);
        return made;
    }

    Transform& Root() { return canvas->GetTransform(); }

    // An element of `size` whose bottom-left corner sits at `corner` in its parent's rectangle,
    // measured from the parent's bottom-left corner.
    template <typename T = RectTransform>
    T& Add(const std::string& name, Transform& parent, Vector2 corner, Vector2 size) {
        SceneObject& object = world.CreateObject(name, &parent);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        if constexpr (std::is_same_v<T, RectTransform>) {
            return rect;
        } else {
            return object.AddComponent<T>();
        }
    }

    template <typename T = RectTransform>
    T& Add(const std::string& name, Vector2 corner, Vector2 size) {
        return Add<T>(name, Root(), corner, size);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    void Touch(InputEventType type, Vector2 position, int pointerId = 0) {
        InputEvent event;
        event.type = type;
        event.pointerId = pointerId;
        event.position = position;
        world.InjectInput(event);
        Step();
    }
    void Down(Vector2 position, int pointerId = 0) { Touch(InputEventType::PointerDown, position, pointerId); }
    void Move(Vector2 position, int pointerId = 0) { Touch(InputEventType::PointerMove, position, pointerId); }
    void Up(Vector2 position, int pointerId = 0) { Touch(InputEventType::PointerUp, position, pointerId); }
    void Tap(Vector2 position) {
        Down(position);
        Up(position);
    }

    const UiDrawList& Draw() {
        CanvasSystem& system = world.System<CanvasSystem>();
        system.UpdateLayout();
        return system.BuildDrawList();
    }

    FixedAdvanceTextMeasure measure;   // before the world, so it outlives the canvases
    World world;
    Canvas* canvas = nullptr;
};

} // namespace Engine::UI::Testing
