/*
 * Builds a world-space canvas and, late in each frame, gives it the main camera's rotation. Build
 * attaches the component itself, so a caller only adds widgets.
 */
#include "game/widgets/FacingCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Gameplay::Objects {

Engine::UI::Canvas& FacingCanvas::Build(Engine::World& world, Engine::Transform& parent, std::string name,
                                        Engine::Vector3 localPosition, Engine::Vector2 size,
                                        float worldUnitsPerCanvasUnit) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::WorldSpace);
    Engine::UI::RectTransform& rect = canvas.GetRectTransform();
    rect.SetSizeDelta(size);
    object.GetTransform().SetLocalPosition(localPosition);
    // The size stays in canvas units and the scale shrinks it: 200 units at 0.01 are 2 world units
    // wide under an unscaled parent.
    object.GetTransform().SetLocalScale(Engine::Vector3(worldUnitsPerCanvasUnit));
    object.AddComponent<FacingCanvas>();
    return canvas;
}

void FacingCanvas::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera) return;
    // Copying the rotation, rather than aiming at the camera's position, keeps canvases parallel
    // to the screen even at its edges.
    GetTransform().SetRotation(camera->GetTransform().GetRotation());
}

} // namespace Gameplay::Objects
