/*
 * Builds simple solids and flat shapes as indexed triangle meshes centred on the origin, with
 * normals and texture coordinates. Spheres and capsules are lists of latitude rows handed to
 * RevolveRows, cylinders, cones and discs share AddCap for their flat ends, and the box, plane and
 * torus lay out their own grids. Triangles are wound so that cross(b - a, c - a) points outward.
 * Vertices are duplicated wherever a normal or texture coordinate has to jump, and too small
 * segment counts are raised to the least that still forms the shape.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

struct LatitudeRow {
    float polarAngle;   // radians from +Y
    float height;       // added to y: splits a sphere into a capsule's two caps
};

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Returns the new vertex's index, which AddCap and Cone use to refer to a vertex without counting
// what came before it.
std::uint32_t AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Rows of a sphere-like surface from the north pole down, joined by quads; the pole rows get one
// triangle per segment since their quads collapse to triangles.
Mesh RevolveRows(const std::vector<LatitudeRow>& rows, float radius, int segments) {
    // Needs at least three rows, the first and last at the poles. With two rows both triangles of
    // the single band would be skipped and the mesh would have no faces.
    Mesh mesh;
    // One column more than there are segments: the last repeats the first position with u = 1.
    // Sharing the vertices instead would run the texture backwards across the closing segment.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const float sinPolar = std::sin(rows[row].polarAngle);
        const float cosPolar = std::cos(rows[row].polarAngle);
        for (int column = 0; column <= segments; ++column) {
            const float azimuth = 2.0f * kPi * static_cast<float>(column) / static_cast<float>(segments);
            const Vector3 normal(sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth));
            // v counts rows, not distance along the surface, so a capsule's long side gets the
            // same share of the texture as one ring of a cap.
            const Vector2 uv(static_cast<float>(column) / static_cast<float>(segments),
                             static_cast<float>(row) / static_cast<float>(rows.size() - 1));
            // The height shifts the position but not the normal, so a cap keeps the normals of a
            // sphere around its own centre.
            AddVertex(mesh, normal * radius + Vector3(0.0f, rows[row].height, 0.0f), normal, uv);
        }
    }
    const std::size_t last = rows.size() - 1;
    for (std::size_t row = 0; row < last; ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(segments); ++column) {
            // a and b are neighbours on this row, with c and d below them on the next.
            const auto a = static_cast<std::uint32_t>(row) * columns + column;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + columns;
            const std::uint32_t d = c + 1;
            // On the first band a and b are both the pole, and on the last band c and d are, so
            // the triangle using both is dropped. A sphere of 8 segments and 4 rings gets 2 * 8 *
            // 4 - 16 = 48 triangles.
            if (row != 0) AddTriangle(mesh, a, b, c);
            if (row + 1 != last) AddTriangle(mesh, b, d, c);
        }
    }
    return mesh;
}

// A flat ring of `segments` triangles around `center`, facing up or down.
void AddCap(Mesh& mesh, float y, float radius, int segments, bool up) {
    const Vector3 normal = up ? Vectors::Up : Vectors::Down;
    // The cap has its own rim vertices even where a side already has some at the same place,
    // because the edge needs both the flat and the side normal. Indices count from the centre, so
    // a cap can be appended to a mesh that already has vertices.
    const std::uint32_t center = AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int column = 0; column <= segments; ++column) {
        const float azimuth = 2.0f * kPi * static_cast<float>(column) / static_cast<float>(segments);
        const Vector2 direction(std::cos(azimuth), std::sin(azimuth));
        // Maps the unit circle into the 0 to 1 square, so the cap shows a round cut-out of the
        // texture whatever its radius.
        AddVertex(mesh, {direction.x * radius, y, direction.y * radius}, normal, direction * 0.5f + 0.5f);
    }
    for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(segments); ++column) {
        const std::uint32_t current = center + 1 + column;
        // Rim vertices run from +X towards +Z. Taken in that order they face down, so the upper
        // cap swaps them.
        if (up) {
            AddTriangle(mesh, center, current + 1, current);
        } else {
            AddTriangle(mesh, center, current, current + 1);
        }
    }
}

} // namespace

Mesh MeshFactory::Box(Vector3 size) {
    struct Face {
        // The triangles below rely on this order of u and v; swapping them in one row would turn
        // that face inward.
        Vector3 normal, u, v;   // cross(u, v) == normal
    };
    constexpr Face kFaces[] = {
        {Vectors::Right, Vectors::Up, Vectors::Forward}, {Vectors::Left, Vectors::Forward, Vectors::Up},
        {Vectors::Up, Vectors::Forward, Vectors::Right}, {Vectors::Down, Vectors::Right, Vectors::Forward},
        {Vectors::Forward, Vectors::Right, Vectors::Up}, {Vectors::Back, Vectors::Up, Vectors::Right},
    };
    const Vector3 half = size * 0.5f;
    Mesh mesh;
    // Six faces with four corners each, not eight shared corners, since a corner needs a different
    // normal on each of its three faces. The indices are 6 faces * 2 triangles * 3.
    mesh.vertices.reserve(24);
    mesh.indices.reserve(36);
    for (const Face& face : kFaces) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        constexpr Vector2 kCorners[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
        for (Vector2 corner : kCorners) {
            // The sum is a corner of a cube from -1 to 1, which half then scales per axis. For
            // size (2, 4, 6) the corner (1, 1) of the right face becomes (1, 2, 3).
            const Vector3 position = (face.normal + face.u * corner.x + face.v * corner.y) * half;
            AddVertex(mesh, position, face.normal, corner * 0.5f + 0.5f);
        }
        AddTriangle(mesh, first, first + 1, first + 2);
        AddTriangle(mesh, first, first + 2, first + 3);
    }
    return mesh;
}

Mesh MeshFactory::Sphere(float radius, int segments, int rings) {
    // Three segments and two rings are the fewest that enclose a volume, and the limits also keep
    // the divisions from meeting zero.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<LatitudeRow> rows;
    for (int row = 0; row <= rings; ++row) {
        // The polar angle runs from 0 at the top to pi at the bottom in equal steps.
        rows.push_back({kPi * static_cast<float>(row) / static_cast<float>(rings), 0.0f});
    }
    return RevolveRows(rows, radius, segments);
}

Mesh MeshFactory::Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // The height includes both caps. Radius 0.5 and height 2 leave 0.5 on each side of the centre;
    // a height below twice the radius gives 0, and the result is a full sphere, taller than asked.
    const float halfSide = std::max(height * 0.5f - radius, 0.0f);
    std::vector<LatitudeRow> rows;
    for (int row = 0; row <= capRings; ++row) {
        rows.push_back({0.5f * kPi * static_cast<float>(row) / static_cast<float>(capRings), halfSide});
    }
    // Without a straight part the two equators coincide; a second copy would only add flat quads.
    for (int row = halfSide > 0.0f ? 0 : 1; row <= capRings; ++row) {
        // The lower cap continues from the equator to the south pole. With four rings per cap and
        // a straight part there are 5 + 5 rows, and the band between the two equators forms the
        // side; without one there are 5 + 4.
        rows.push_back({0.5f * kPi * (1.0f + static_cast<float>(row) / static_cast<float>(capRings)), -halfSide});
    }
    return RevolveRows(rows, radius, segments);
}

Mesh MeshFactory::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    Mesh mesh;
    for (int column = 0; column <= segments; ++column) {
        const float azimuth = 2.0f * kPi * static_cast<float>(column) / static_cast<float>(segments);
        const Vector3 normal(std::cos(azimuth), 0.0f, std::sin(azimuth));
        const float u = static_cast<float>(column) / static_cast<float>(segments);
        // Top and bottom vertices alternate, so column n has its top at 2n and its bottom at 2n +
        // 1. This holds because the side is built first, in an empty mesh; the caps must come
        // after it.
        AddVertex(mesh, normal * radius + Vector3(0.0f, half, 0.0f), normal, {u, 0.0f});
        AddVertex(mesh, normal * radius - Vector3(0.0f, half, 0.0f), normal, {u, 1.0f});
    }
    for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(segments); ++column) {
        const std::uint32_t top = column * 2;
        const std::uint32_t bottom = top + 1;
        AddTriangle(mesh, top, top + 2, bottom);
        AddTriangle(mesh, top + 2, bottom + 2, bottom);
    }
    AddCap(mesh, half, radius, segments, true);
    AddCap(mesh, -half, radius, segments, false);
    return mesh;
}

Mesh MeshFactory::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    Mesh mesh;
    // The side leans in by the slope, so its normal tilts up by radius / height.
    const auto sideNormal = [&](float azimuth) {
        // For radius 3 and height 4 at azimuth 0 this is (0.8, 0.6, 0), at right angles to the
        // slope (3, -4, 0).
        return Normalized({height * std::cos(azimuth), radius, height * std::sin(azimuth)});
    };
    for (int column = 0; column <= segments; ++column) {
        const float azimuth = 2.0f * kPi * static_cast<float>(column) / static_cast<float>(segments);
        const Vector3 rim(radius * std::cos(azimuth), -half, radius * std::sin(azimuth));
        // The rim goes in first, so a rim vertex's index is its column number.
        AddVertex(mesh, rim, sideNormal(azimuth), {static_cast<float>(column) / static_cast<float>(segments), 1.0f});
    }
    // One tip vertex per segment, so each face has its own tip normal instead of a pinched one.
    for (int column = 0; column < segments; ++column) {
        // The half step aims the tip's normal at the middle of its face: with four segments the
        // first tip points to 45 degrees.
        const float azimuth = 2.0f * kPi * (static_cast<float>(column) + 0.5f) / static_cast<float>(segments);
        const std::uint32_t tip = AddVertex(mesh, {0.0f, half, 0.0f}, sideNormal(azimuth),
                                            {(static_cast<float>(column) + 0.5f) / static_cast<float>(segments), 0.0f});
        const auto rim = static_cast<std::uint32_t>(column);
        AddTriangle(mesh, tip, rim + 1, rim);
    }
    AddCap(mesh, -half, radius, segments, false);
    return mesh;
}

Mesh MeshFactory::Plane(Vector2 size, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    const auto columns = static_cast<std::uint32_t>(subdivisions + 1);
    Mesh mesh;
    // x is the outer loop and z the inner one, so a vertex's index is x * columns + z. The size's
    // y component runs along z.
    for (int x = 0; x <= subdivisions; ++x) {
        for (int z = 0; z <= subdivisions; ++z) {
            const Vector2 fraction(static_cast<float>(x) / static_cast<float>(subdivisions),
                                   static_cast<float>(z) / static_cast<float>(subdivisions));
            AddVertex(mesh, {(fraction.x - 0.5f) * size.x, 0.0f, (fraction.y - 0.5f) * size.y}, Vectors::Up, fraction);
        }
    }
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(subdivisions); ++x) {
        for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(subdivisions); ++z) {
            const std::uint32_t a = x * columns + z;   // the corner at the lowest x and z
            const std::uint32_t towardsZ = a + 1;
            const std::uint32_t towardsX = a + columns;
            // Both triangles share the diagonal from a to the opposite corner and face up. With
            // two subdivisions, the cell at x = 1, z = 0 has a = 3, towardsX = 6 and the opposite
            // corner at 7.
            AddTriangle(mesh, a, towardsZ, towardsX + 1);
            AddTriangle(mesh, a, towardsX + 1, towardsX);
        }
    }
    return mesh;
}

Mesh MeshFactory::Disc(float radius, int segments) {
    Mesh mesh;
    // A single cap, so the disc has a front on its upper side and none below.
    AddCap(mesh, 0.0f, radius, std::max(segments, 3), true);
    return mesh;
}

Mesh MeshFactory::Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    segments = std::max(segments, 3);
    tubeSegments = std::max(tubeSegments, 3);
    const auto columns = static_cast<std::uint32_t>(tubeSegments + 1);
    Mesh mesh;
    // Both loops repeat their first position at the end, so the texture has a clean seam around
    // the ring as well as around the tube.
    for (int around = 0; around <= segments; ++around) {
        const float azimuth = 2.0f * kPi * static_cast<float>(around) / static_cast<float>(segments);
        const Vector3 outward(std::cos(azimuth), 0.0f, std::sin(azimuth));
        for (int tube = 0; tube <= tubeSegments; ++tube) {
            const float angle = 2.0f * kPi * static_cast<float>(tube) / static_cast<float>(tubeSegments);
            // The angle starts at the outer edge and rises over the top. At half a turn the normal
            // points to the axis, so radius 1 with a tube of 0.25 reaches from 0.75 to 1.25.
            const Vector3 normal = outward * std::cos(angle) + Vectors::Up * std::sin(angle);
            const Vector2 uv(static_cast<float>(around) / static_cast<float>(segments),
                             static_cast<float>(tube) / static_cast<float>(tubeSegments));
            AddVertex(mesh, outward * radius + normal * tubeRadius, normal, uv);
        }
    }
    for (std::uint32_t around = 0; around < static_cast<std::uint32_t>(segments); ++around) {
        for (std::uint32_t tube = 0; tube < static_cast<std::uint32_t>(tubeSegments); ++tube) {
            const std::uint32_t a = around * columns + tube;
            const std::uint32_t nextAround = a + columns;
            // The step along the tube comes before the step around the ring; the other order would
            // turn the surface inside out.
            AddTriangle(mesh, a, a + 1, nextAround);
            AddTriangle(mesh, nextAround, a + 1, nextAround + 1);
        }
    }
    return mesh;
}

} // namespace Engine
