#pragma once
// Procedural meshes for the game's simple shapes, each centred on its origin with Y up, and
// sized like the engine's primitives so a unit scale gives a sensible object.
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFactory {
public:
    static Mesh Box(Vector3 size = Vectors::One);
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Along Y; `height` is the whole length including both caps, at least twice the radius.
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Base at -height/2, tip at +height/2.
    static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // In the XZ plane, facing up.
    static Mesh Plane(Vector2 size = {10.0f, 10.0f}, int subdivisions = 1);
    static Mesh Disc(float radius = 0.5f, int segments = 32);
    // A ring lying in the XZ plane: the tube's centre line has radius `radius`.
    static Mesh Torus(float radius = 0.5f, float tubeRadius = 0.1f, int segments = 32, int tubeSegments = 12);
};

} // namespace Engine
