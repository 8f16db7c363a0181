/*
 * Creates the child object, places it in its parent's space, then gives it a MeshRenderer. The
 * mesh comes from the world's RenderSystem, so parts of one shape share a single mesh and differ
 * by transform and colour.
 */
#include "engine/render/PrimitivePart.h"

#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

SceneObject& CreatePrimitivePart(World& world, Transform& parent, std::string name, PrimitiveShape shape,
                                 Vector3 localPosition, Vector3 localScale, Color color, Vector3 localEulerDegrees) {
    SceneObject& part = world.CreateObject(std::move(name), &parent);
    Transform& transform = part.GetTransform();
    transform.SetLocalPositionAndRotation(localPosition, Euler(localEulerDegrees));
    transform.SetLocalScale(localScale);
    auto& renderer = part.AddComponent<MeshRenderer>();
    renderer.SetMesh(world.System<RenderSystem>().Primitive(shape));
    renderer.SetColor(color);
    return part;
}

} // namespace Engine
