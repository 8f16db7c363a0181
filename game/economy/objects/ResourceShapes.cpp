/*
 * Builds the meshes of the resource kinds from cylinders, spheres and a swept tube, and keeps six
 * named shapes: three looks and a simpler collider hull for each. Parts are joined with Append,
 * then the finished mesh is moved onto its origin; each hull is fitted to the box of a look that
 * already stands there. Find and All read one catalogue, built on the first call and constant
 * afterwards. CoinStack, MeatLump and AlienBody bypass it and build a new mesh on each call.
 */
#include "game/economy/objects/ResourceShapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "engine/math/Rotation.h"
#include "engine/render/MeshFactory.h"

namespace Gameplay::Resources {

namespace {

using Engine::Mesh;
using Engine::MeshBounds;
using Engine::MeshVertex;
using Engine::Quaternion;
using Engine::Vector3;

// A float copy of pi keeps the angle arithmetic below in single precision.
constexpr float kPi = std::numbers::pi_v<float>;

// Applies the scale first, then the rotation, then the move, because the rightmost matrix acts on
// the point first. In another order the scale would also stretch the offset, or skew a turned
// part.
Engine::Matrix4 Placement(Vector3 position, Quaternion rotation = Engine::Rotations::Identity,
                          Vector3 scale = Engine::Vectors::One) {
    return glm::translate(Engine::Matrix4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Engine::Matrix4(1.0f), scale);
}

// Copies `part`, placed, onto the end of `into`. The two must be different meshes, since `into`
// grows while `part` is being read.
void Append(Mesh& into, const Mesh& part, const Engine::Matrix4& placement) {
    // Read before anything is added: the part's index 0 has to become the first new vertex. With
    // 50 vertices already there, index 3 turns into 53.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    // The inverse transpose keeps normals at right angles to the surface when the axes are scaled
    // differently, as for the hulls. It needs an invertible placement, so no axis may have a scale
    // of zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (MeshVertex vertex : part.vertices) {
        vertex.position = Vector3(placement * Engine::Vector4(vertex.position, 1.0f));
        vertex.normal = Engine::Normalized(normalMatrix * vertex.normal);
        into.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : part.indices) into.indices.push_back(base + index);
}

// Vertices closer than this count as one place.
using PlaceKey = std::array<long, 3>;
// Rounds to a grid of 0.0001 units, so 0.22 gives key 2200. Integer keys can be compared exactly
// and sorted, which raw float positions that differ in their last bits would not do usefully.
PlaceKey PlaceOf(Vector3 position) {
    constexpr float kWeld = 1e4f;
    return {std::lround(position.x * kWeld), std::lround(position.y * kWeld), std::lround(position.z * kWeld)};
}

// Vertices at one place (a sphere's seam) share a normal, or the seam would show in the light.
void RecomputeNormals(Mesh& mesh) {
    std::map<PlaceKey, Vector3> sums;
    // Each triangle adds its normal to the places of its three corners, so triangles that use
    // different vertices at the same place still add to one sum. The bound i + 2 skips an
    // incomplete triple at the end.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position;
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vector3 normal = glm::cross(b - a, c - a);   // area-weighted
        for (const Vector3 corner : {a, b, c}) sums[PlaceOf(corner)] += normal;
    }
    for (MeshVertex& vertex : mesh.vertices) {
        const Vector3 normal = Engine::Normalized(sums[PlaceOf(vertex.position)]);
        // A sum of zero gives no direction, so such a vertex keeps the normal it had.
        if (normal != Engine::Vectors::Zero) vertex.normal = normal;
    }
}

// Centred over the origin on the ground plane: its base at y = 0.
void StandOnOrigin(Mesh& mesh) {
    // The box is measured once, before any vertex moves. If it spans y from -0.2 to 0.3,
    // everything rises by 0.2. Sideways it is the middle of the box that lands on the origin, not
    // the average of the vertices. A pure shift leaves the normals valid.
    const MeshBounds bounds = mesh.Bounds();
    const Vector3 shift(-bounds.Center().x, -bounds.min.y, -bounds.Center().z);
    for (MeshVertex& vertex : mesh.vertices) vertex.position += shift;
}

std::vector<Vector3> DistinctPoints(const Mesh& mesh) {
    std::map<PlaceKey, Vector3> places;
    // emplace keeps the first vertex found at a place and ignores later ones. The points come out
    // sorted by x, then y, then z key, not in mesh order, so they can't be matched with the mesh's
    // indices.
    for (const MeshVertex& vertex : mesh.vertices) places.emplace(PlaceOf(vertex.position), vertex.position);
    std::vector<Vector3> points;
    points.reserve(places.size());
    for (const auto& [key, point] : places) points.push_back(point);
    return points;
}

// A low upright cylinder filling the box of `shape` (an ellipse across when the box is not square).
Mesh CylinderHull(const Mesh& shape, int segments) {
    const MeshBounds bounds = shape.Bounds();
    Mesh hull;
    const Vector3 size = bounds.max - bounds.min;
    // The source cylinder has diameter 1 and height 1, so scaling it by the box size gives exactly
    // the width, height and depth wanted.
    Append(hull, Engine::MeshFactory::Cylinder(0.5f, 1.0f, segments), Placement(bounds.Center(), Engine::Rotations::Identity, size));
    return hull;
}

// A low ellipsoid filling the box of `shape`.
Mesh EllipsoidHull(const Mesh& shape, int segments, int rings) {
    const MeshBounds bounds = shape.Bounds();
    Mesh hull;
    // A sphere of diameter 1, scaled by the box size, reaches the same extent as the box along
    // each axis.
    Append(hull, Engine::MeshFactory::Sphere(0.5f, segments, rings),
           Placement(bounds.Center(), Engine::Rotations::Identity, bounds.max - bounds.min));
    return hull;
}

// Three coins, each a little off the one below and the top one tipped, so it reads as a pile, not a can.
Mesh BuildCoinStack() {
    constexpr float kRadius = 0.22f;
    constexpr float kThickness = 0.06f;
    struct Coin {
        float x, z, tilt;
    };
    // Offsets from the stack's axis in x and z, then the tilt about x; the coins are listed from
    // the bottom up.
    constexpr Coin kCoins[] = {{0.0f, 0.0f, 0.0f}, {0.02f, -0.014f, 0.0f}, {-0.016f, 0.02f, 4.0f}};
    const Mesh coin = Engine::MeshFactory::Cylinder(kRadius, kThickness, 24);
    Mesh stack;
    // `y` is the middle of a coin, so the first starts half a thickness up: the centres lie at
    // 0.03, 0.09 and 0.15.
    float y = 0.5f * kThickness;
    for (const Coin& placed : kCoins) {
        Append(stack, coin, Placement(Vector3(placed.x, y, placed.z), Engine::Euler(placed.tilt, 0.0f, 0.0f)));
        y += kThickness;
    }
    // The sideways offsets and the tipped coin pull the box off centre, so the pile is centred
    // only once it is complete.
    StandOnOrigin(stack);
    return stack;
}

// A squashed ball with bumps: the bumps fade towards the poles so the pole vertices stay together.
Mesh BuildMeatLump() {
    Mesh lump = Engine::MeshFactory::Sphere(0.5f, 20, 14);
    // These act as half extents, since they multiply a direction of length 1: before the bumps the
    // lump is 0.72 wide, 0.46 high and 0.6 deep.
    const Vector3 size(0.36f, 0.23f, 0.3f);
    for (MeshVertex& vertex : lump.vertices) {
        // Only the direction from the centre is used, so the 0.5 radius given to the sphere has no
        // effect on the size.
        const Vector3 direction = Engine::Normalized(vertex.position);
        const float longitude = std::atan2(direction.z, direction.x);
        const float latitude = std::asin(std::clamp(direction.y, -1.0f, 1.0f));
        // The longitude is multiplied by whole numbers, so the waves close after a full turn and
        // both sides of the seam get the same bump. The sum stays within 0.15 either way, which
        // keeps the radius between 0.85 and 1.15.
        const float bumps = 0.09f * std::sin(3.0f * longitude + 0.7f) +
                            0.06f * std::sin(5.0f * longitude) * std::sin(2.0f * latitude + 0.4f);
        const float radius = 1.0f + std::cos(latitude) * bumps;
        vertex.position = direction * radius * size;
    }
    // Has to follow the displacement, because the normals from the factory still describe a round
    // ball.
    RecomputeNormals(lump);
    StandOnOrigin(lump);
    return lump;
}

// A body curled on its side in a tightening spiral, tapering from the head to the tail tip.
struct Curl {
    // Radius of the spiral at the head; it shrinks by 35 percent to 0.1235 at the tail.
    static constexpr float kRadius = 0.19f;
    static constexpr float kDegrees = 300.0f;
    // Both thicknesses are radii of the tube, not diameters.
    static constexpr float kHeadThickness = 0.1f;
    static constexpr float kTailThickness = 0.028f;

    static constexpr float kHeadRadius = 0.125f;

    static float Thickness(float along) { return kHeadThickness + (kTailThickness - kHeadThickness) * along; }
    // `along` runs from 0 at the head to 1 at the tail tip. At 0.5 the angle is 150 degrees, the
    // spiral radius 0.19 * 0.825 = 0.157 and the height 0.064.
    static Vector3 Centre(float along) {
        const float angle = along * kDegrees * kPi / 180.0f;
        const float radius = kRadius * (1.0f - 0.35f * along);
        // Each ring rests on the ground.
        return Vector3(radius * std::cos(angle), Thickness(along), radius * std::sin(angle));
    }
    // A central difference, pointing from head to tail. At the ends it samples slightly outside 0
    // to 1, which works because the formulas in Centre and Thickness simply continue there.
    static Vector3 Tangent(float along) {
        constexpr float kStep = 1e-3f;
        return Engine::Normalized(Centre(along + kStep) - Centre(along - kStep));
    }
    // The head rests on the ground at the thick end, a little past it.
    static Vector3 Head() {
        // The tube's centre is 0.1 high at this end; raising the head by 0.025 brings its centre
        // to about its own radius of 0.125.
        return Centre(0.0f) - Tangent(0.0f) * 0.04f + Vector3(0.0f, kHeadRadius - kHeadThickness, 0.0f);
    }
};

// Callers may give the corners in either order: when the face points against `outward`, two
// corners are swapped. Only the sign of the dot product counts, so `outward` needs neither unit
// length nor precision.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    const Vector3 pa = mesh.vertices[a].position;
    const Vector3 normal = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// An end of the tube closed by a fan around its centre.
void AddCap(Mesh& mesh, std::uint32_t ringStart, int sides, Vector3 centre, Vector3 outward) {
    // The rim reuses the tube's own ring vertices, with their sideways normals, and only the
    // middle vertex is new. The modulo joins the last rim vertex back to the first.
    const auto middle = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({centre, outward, {0.5f, 0.5f}});
    for (int side = 0; side < sides; ++side) {
        const auto a = ringStart + static_cast<std::uint32_t>(side);
        const auto b = ringStart + static_cast<std::uint32_t>((side + 1) % sides);
        AddTriangle(mesh, middle, a, b, outward);
    }
}

Mesh BuildCurledTorso() {
    constexpr int kRings = 36;
    constexpr int kSides = 12;
    Mesh body;
    // The loop includes kRings, so 36 segments get 37 rings and 444 vertices; the last ring starts
    // at index 432.
    for (int ring = 0; ring <= kRings; ++ring) {
        const float along = static_cast<float>(ring) / static_cast<float>(kRings);
        const Vector3 centre = Curl::Centre(along);
        const Vector3 tangent = Curl::Tangent(along);
        // Each ring takes its frame from the world's up, so step 0 stays on the same side and the
        // tube does not twist. This relies on the tangent never being vertical, or the cross
        // product would vanish.
        const Vector3 side = Engine::Normalized(glm::cross(Engine::Vectors::Up, tangent));
        const Vector3 up = Engine::Normalized(glm::cross(tangent, side));
        for (int step = 0; step < kSides; ++step) {
            const float angle = 2.0f * kPi * static_cast<float>(step) / static_cast<float>(kSides);
            const Vector3 normal = std::cos(angle) * side + std::sin(angle) * up;
            body.vertices.push_back({centre + Curl::Thickness(along) * normal, normal,
                                     {static_cast<float>(step) / kSides, along}});
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int step = 0; step < kSides; ++step) {
            // a and b are neighbours on one ring, c and d the same two on the next. In ring 0,
            // step 11 gives a = 11, b = 0, c = 23 and d = 12.
            const auto a = static_cast<std::uint32_t>(ring * kSides + step);
            const auto b = static_cast<std::uint32_t>(ring * kSides + (step + 1) % kSides);
            const auto c = a + kSides;
            const auto d = b + kSides;
            // The normals at opposite corners of the quad, added up, point away from the tube's
            // axis, which is enough for AddTriangle to choose the winding.
            const Vector3 outward = body.vertices[a].normal + body.vertices[d].normal;
            AddTriangle(body, a, c, b, outward);
            AddTriangle(body, b, c, d, outward);
        }
    }
    AddCap(body, 0, kSides, Curl::Centre(0.0f), -Curl::Tangent(0.0f));
    AddCap(body, static_cast<std::uint32_t>(kRings * kSides), kSides, Curl::Centre(1.0f), Curl::Tangent(1.0f));

    // The head is a separate sphere overlapping the thick end; the surfaces are not merged.
    Append(body, Engine::MeshFactory::Sphere(Curl::kHeadRadius, 18, 12), Placement(Curl::Head()));
    return body;
}

// Two feelers with knobs on the head, leaning apart: what tells an alien from a sausage.
void AddFeelers(Mesh& body) {
    const Vector3 head = Curl::Head();
    const float headRadius = Curl::kHeadRadius;
    const Vector3 tangent = Curl::Tangent(0.0f);
    const Vector3 side = Engine::Normalized(glm::cross(Engine::Vectors::Up, tangent));
    constexpr float kLength = 0.12f;
    const Mesh stalk = Engine::MeshFactory::Cylinder(0.012f, kLength, 8);
    const Mesh knob = Engine::MeshFactory::Sphere(0.026f, 10, 8);
    for (const float lean : {-0.45f, 0.45f}) {
        // The tangent points towards the tail, so subtracting a quarter of it tips the feelers
        // forward over the head; `lean` spreads them to the two sides.
        const Vector3 direction = Engine::Normalized(Engine::Vectors::Up - 0.25f * tangent + lean * side);
        const Quaternion turn = Engine::FromToRotation(Engine::Vectors::Up, direction);
        // The stalk's middle is 0.175 from the head's centre, so it runs from 0.115 to 0.235 and
        // its foot sinks 0.01 into the head. The knob, centred at 0.245 with radius 0.026, covers
        // its tip.
        Append(body, stalk, Placement(head + direction * (headRadius + 0.5f * kLength - 0.01f), turn));
        Append(body, knob, Placement(head + direction * (headRadius + kLength)));
    }
}

Mesh BuildAlienBody(bool withFeelers) {
    Mesh body = BuildCurledTorso();
    // The feelers are placed in the coordinates of Curl, so they must be added before the body is
    // shifted onto the origin.
    if (withFeelers) AddFeelers(body);
    StandOnOrigin(body);
    return body;
}

ResourceShape MakeShape(std::string_view name, Mesh mesh, Engine::Color color) {
    // Only a view of the name is stored, so its text must outlive the shape; the constants passed
    // in last for the whole program. The points are taken from shape.mesh because `mesh` has been
    // moved from by then.
    ResourceShape shape{name, std::move(mesh), color, {}};
    shape.points = DistinctPoints(shape.mesh);
    return shape;
}

std::vector<ResourceShape> BuildCatalogue() {
    constexpr Engine::Color kGold{0.98f, 0.78f, 0.22f, 1.0f};
    constexpr Engine::Color kMeat{0.78f, 0.26f, 0.24f, 1.0f};
    constexpr Engine::Color kAlien{0.46f, 0.84f, 0.36f, 1.0f};
    std::vector<ResourceShape> shapes;
    Mesh coins = BuildCoinStack();
    Mesh meat = BuildMeatLump();
    // The feelers are too thin to bump into anything: the hull wraps the body and head only.
    Mesh torso = BuildAlienBody(false);
    // The hulls come first because they measure `coins` and `meat`, which are moved into their own
    // shapes further down.
    shapes.push_back(MakeShape(ResourceShapes::kCoinStackCollider, CylinderHull(coins, 12), kGold));
    shapes.push_back(MakeShape(ResourceShapes::kMeatLumpCollider, EllipsoidHull(meat, 8, 6), kMeat));
    shapes.push_back(MakeShape(ResourceShapes::kAlienBodyCollider, CylinderHull(torso, 12), kAlien));
    shapes.push_back(MakeShape(ResourceShapes::kCoinStack, std::move(coins), kGold));
    shapes.push_back(MakeShape(ResourceShapes::kMeatLump, std::move(meat), kMeat));
    shapes.push_back(MakeShape(ResourceShapes::kAlienBody, BuildAlienBody(true), kAlien));
    return shapes;
}

const std::vector<ResourceShape>& Catalogue() {
    // A local static is initialised once, even when several threads make the first call. The
    // vector never changes afterwards, so pointers and spans into it stay valid until the program
    // ends its statics.
    static const std::vector<ResourceShape> catalogue = BuildCatalogue();
    return catalogue;
}

} // namespace

const ResourceShape* ResourceShapes::Find(std::string_view name) {
    // A linear search for the exact name, which is enough for six entries.
    for (const ResourceShape& shape : Catalogue()) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

// In catalogue order, the three colliders before the three looks.
std::span<const ResourceShape> ResourceShapes::All() { return Catalogue(); }

Mesh ResourceShapes::CoinStack() { return BuildCoinStack(); }
Mesh ResourceShapes::MeatLump() { return BuildMeatLump(); }
Mesh ResourceShapes::AlienBody() { return BuildAlienBody(true); }

} // namespace Gameplay::Resources
