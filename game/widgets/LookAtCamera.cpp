/*
 * Builds world-space canvases and turns them with the main camera late in each frame, fully or
 * about the vertical alone. The camera is kept between calls and looked up again only when the
 * reference is empty.
 */
#include "game/widgets/LookAtCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace UI {

Engine::UI::Canvas& LookAtCamera::BuildCanvas(Engine::World& world, Engine::Transform* parent, std::string name,
                                              Engine::Vector3 localPosition, Engine::Vector2 size,
                                              float worldUnitsPerCanvasUnit) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), parent);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::WorldSpace);
    canvas.GetRectTransform().SetSizeDelta(size);
    object.GetTransform().SetLocalPosition(localPosition);
    object.GetTransform().SetLocalScale(Engine::Vector3(worldUnitsPerCanvasUnit));
    object.AddComponent<LookAtCamera>();
    return canvas;
}

void LookAtCamera::LateUpdate() {
    const Engine::Camera* camera = _mainCamera.Get();
    if (!camera) {
        _mainCamera = Engine::Camera::Main(GetWorld());
        // The call that finds the camera does not turn the object; turning starts with the next
        // one. With no camera, the lookup repeats on each call.
        return;
    }
    const Engine::Vector3 angles = camera->GetTransform().GetEulerAngles();
    if (_yOnly) {
        // Only the heading is kept: a camera at pitch 40 and heading 90 gives (0, 90, 0), so the
        // label stays upright.
        GetTransform().SetEulerAngles(Engine::Vector3(0.0f, angles.y, 0.0f));
    } else {
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
    }
}

} // namespace UI
