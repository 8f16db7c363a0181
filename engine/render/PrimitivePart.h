#pragma once
// One coloured primitive shape as a child object: the piece procedural models are built from.
// The primitives are a unit across (capsules and cylinders 2 tall, cones 1), so a scale is a size.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

SceneObject& CreatePrimitivePart(World& world, Transform& parent, std::string name, PrimitiveShape shape,
                                 Vector3 localPosition, Vector3 localScale, Color color,
                                 Vector3 localEulerDegrees = Vector3(0.0f));

} // namespace Engine
