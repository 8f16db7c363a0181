#pragma once
// The shape a rope is built from: a path of control points (a Hermite curve), named particle
// groups, and the rope's thickness and resolution. Built at run time and handed to a Rope.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

// Collision filter in the usual rope encoding: mask in the upper 16 bits, category bit in the lower 16.
struct RopeFilter {
    static constexpr std::uint32_t kCollideWithEverything = 0xFFFFu;
    static std::uint32_t Make(int category, std::uint32_t mask) {
        return (mask << 16) | ((1u << static_cast<unsigned>(category)) & 0xFFFFu);
    }
    static std::uint32_t Mask(std::uint32_t filter) { return filter >> 16; }
    static std::uint32_t Category(std::uint32_t filter) { return filter & 0xFFFFu; }
};

struct RopeControlPoint {
    Vector3 position{0.0f};
    Vector3 inTangent{0.0f};
    Vector3 outTangent{0.0f};
    Vector3 normal = Vectors::Up;
    float mass = 1.0f;
    float rotationalMass = 1.0f;
    float thickness = 1.0f;
    Color color = Color::White;
    std::string name;
    std::uint32_t filter = 0;
};

class RopeBlueprint {
public:
    float thickness = 0.05f;           // world units: the rope's radius
    float resolution = 4.0f;           // particles per world unit of rest length
    int pooledParticles = 64;          // most particles a rope built from it may use

    std::vector<std::string> groups;   // particle groups in order; a group pins to one control point
    std::vector<RopeControlPoint> path;

    void AddGroup(std::string name) { groups.push_back(std::move(name)); }
    void ClearPath() { path.clear(); }
    void AddControlPoint(const RopeControlPoint& point) { path.push_back(point); }

    // Samples the path: the curve point at parameter t in [0, 1] over all segments.
    Vector3 Evaluate(float t) const;
    float PathLength(int samplesPerSegment = 16) const;
};

} // namespace Engine
