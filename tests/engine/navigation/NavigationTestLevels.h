#pragma once
// Small baked levels the navigation tests walk on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavMeshBuilder.h"

namespace Engine::Testing {

inline constexpr float kFrameStep = 1.0f / 60.0f;
// The bake's agent radius: walls and drops are kept this far, plus up to a cell where voxels
// round an edge outwards (a drop always loses its last cell).
inline constexpr float kAgentRadius = 0.4f;
inline constexpr float kEdgeTolerance = 0.15f;

// A 20 x 20 m floor centred on the origin with a 4 x 2 x 4 m box standing in its middle.
inline constexpr Vector3 kBoxCenter{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kBoxSize{4.0f, 2.0f, 4.0f};
// Where the walkable floor ends (within kEdgeTolerance): beside the floor's rim and beside a box face.
inline constexpr float kFloorEdge = 10.0f - kAgentRadius - 0.1f;
inline constexpr float kBoxWall = 2.0f + kAgentRadius + 0.1f;

inline NavMeshGeometry FloorWithBox(Vector3 boxCenter = kBoxCenter, Vector3 boxSize = kBoxSize) {
    NavMeshGeometry geometry;
    geometry.AddGround(Vector3(0.0f), Vector2(20.0f, 20.0f));
    geometry.AddBox(boxCenter, boxSize);
    return geometry;
}

inline std::unique_ptr<NavMesh> Bake(const NavMeshGeometry& geometry) {
    std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(geometry);
    EXPECT_NE(mesh, nullptr);
    return mesh;
}

// Inside the box's footprint shrunk by `margin`, where no walker may stand.
inline bool InsideBox(Vector3 point, float margin = 0.0f, Vector3 boxCenter = kBoxCenter, Vector3 boxSize = kBoxSize) {
    return std::abs(point.x - boxCenter.x) < boxSize.x * 0.5f - margin &&
           std::abs(point.z - boxCenter.z) < boxSize.z * 0.5f - margin;
}

} // namespace Engine::Testing
