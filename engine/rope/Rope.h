#pragma once
// A simulated rope: a chain of Verlet particles with distance constraints, built from a
// blueprint, with named particle groups that attachments pin to moving transforms. The rest
// length of each link is its built length times the stretching scale, so a small scale pulls the
// rope taut between its pinned ends. Stepped by the RopeSystem after navigation has moved agents.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rope/RopeBlueprint.h"

namespace Engine {

class Rope : public Component {
public:
    static constexpr int kMinParticles = 2;

    // Builds the particles along the blueprint's path; the blueprint is copied.
    void SetBlueprint(const RopeBlueprint& blueprint);
    const RopeBlueprint& Blueprint() const { return _blueprint; }
    bool IsBuilt() const { return !_positions.empty(); }

    float GetStretchingScale() const { return _stretchingScale; }
    void SetStretchingScale(float scale) { _stretchingScale = scale > 0.0f ? scale : 0.0f; }

    // Particle indices of a named group, empty when there is no such group.
    const std::vector<int>& GroupParticles(std::string_view groupName) const;
    void PinGroup(std::string_view groupName, Vector3 worldPosition);

    const std::vector<Vector3>& Positions() const { return _positions; }
    float RestLength() const;       // sum of the links' rest lengths
    float CurrentLength() const;    // sum of the links' current lengths
    bool CollidesWithGround() const { return RopeFilter::Mask(_filter) != 0; }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float damping = 0.02f;          // fraction of velocity lost per step
    int solverIterations = 8;
    float groundHeight = 0.0f;      // the world the rope collides with: a ground plane

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One simulation step of `deltaTime` seconds.
    void Simulate(float deltaTime);

private:
    void SolveConstraints();

    RopeBlueprint _blueprint;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _previous;
    std::vector<float> _inverseMass;      // 0 for a pinned particle
    std::vector<float> _linkRest;         // built length of each link
    std::vector<std::vector<int>> _groupParticles;
    std::vector<bool> _pinned;
    float _stretchingScale = 1.0f;
    std::uint32_t _filter = 0;
};

} // namespace Engine
