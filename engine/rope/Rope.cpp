/*
 * Builds a particle chain from a blueprint curve and advances it by Verlet integration, where
 * velocity is the difference between current and previous positions. SetBlueprint must run first,
 * since it sizes the per-particle arrays that the other methods index in step. In each step,
 * PinGroup places the held particles and zeroes their inverse mass, then Simulate integrates the
 * free ones, repeats SolveConstraints and clamps to the ground. RopeSystem drives the rope while
 * it is enabled.
 */
#include "engine/rope/Rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/rope/RopeSystem.h"

namespace Engine {

namespace {
// GroupParticles returns a reference, so its empty result needs storage that outlives the call.
const std::vector<int> kNoParticles;
}

void Rope::SetBlueprint(const RopeBlueprint& blueprint) {
    _blueprint = blueprint;
    const float length = _blueprint.PathLength();
    // One particle more than links: a path of length 5 at resolution 4 wants 20 links and 21
    // particles. A zero length still yields kMinParticles, which keeps count - 1 above zero below.
    const int wanted = static_cast<int>(std::ceil(length * std::max(_blueprint.resolution, 0.0f))) + 1;
    const int count = std::clamp(wanted, kMinParticles, std::max(kMinParticles, _blueprint.pooledParticles));

    _positions.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        _positions[static_cast<size_t>(i)] = _blueprint.Evaluate(static_cast<float>(i) / static_cast<float>(count - 1));
    }
    // Equal previous and current positions mean the rope starts at rest.
    _previous = _positions;
    _inverseMass.assign(_positions.size(), 1.0f);
    _pinned.assign(_positions.size(), false);
    _linkRest.resize(_positions.size() - 1);
    // Particles are evenly spaced in curve parameter, not in distance, so each link keeps its own
    // built length.
    for (size_t i = 0; i + 1 < _positions.size(); ++i) _linkRest[i] = glm::length(_positions[i + 1] - _positions[i]);

    // Group k pins to control point k: the first group is the rope's first particle, the last group its last.
    _groupParticles.assign(_blueprint.groups.size(), {});
    const size_t points = std::max<size_t>(_blueprint.path.size(), 2);
    for (size_t group = 0; group < _blueprint.groups.size(); ++group) {
        // With 3 control points and 21 particles, group 1 maps to 1/2 * 20 = particle 10. Groups
        // beyond the last control point share the last particle.
        const size_t point = std::min(group, points - 1);
        const int particle = static_cast<int>(std::lround(static_cast<double>(point) / static_cast<double>(points - 1) *
                                                          static_cast<double>(count - 1)));
        _groupParticles[group].push_back(particle);
    }
    // A filter of 0 has an empty mask, which turns ground collision off.
    _filter = _blueprint.path.empty() ? 0 : _blueprint.path.front().filter;
}

const std::vector<int>& Rope::GroupParticles(std::string_view groupName) const {
    for (size_t i = 0; i < _blueprint.groups.size() && i < _groupParticles.size(); ++i) {
        if (_blueprint.groups[i] == groupName) return _groupParticles[i];
    }
    return kNoParticles;
}

void Rope::PinGroup(std::string_view groupName, Vector3 worldPosition) {
    for (int particle : GroupParticles(groupName)) {
        const auto index = static_cast<size_t>(particle);
        _positions[index] = worldPosition;
        // Moving the previous position too leaves the particle without velocity when it is
        // released.
        _previous[index] = worldPosition;
        _inverseMass[index] = 0.0f;
        _pinned[index] = true;
    }
}

float Rope::RestLength() const {
    float total = 0.0f;
    for (float rest : _linkRest) total += rest * _stretchingScale;
    return total;
}

float Rope::CurrentLength() const {
    float total = 0.0f;
    for (size_t i = 0; i + 1 < _positions.size(); ++i) total += glm::length(_positions[i + 1] - _positions[i]);
    return total;
}

void Rope::OnEnable() { GetWorld().System<RopeSystem>().Add(*this); }

void Rope::OnDisable() {
    if (auto* system = GetWorld().FindSystem<RopeSystem>()) system->Remove(*this);
}

void Rope::OnDestroy() { OnDisable(); }

void Rope::Simulate(float deltaTime) {
    if (_positions.empty() || deltaTime <= 0.0f) return;
    const Vector3 acceleration = gravity * (deltaTime * deltaTime);
    // The clamp stops damping above 1 from reversing the velocity.
    const float keep = 1.0f - std::clamp(damping, 0.0f, 1.0f);
    for (size_t i = 0; i < _positions.size(); ++i) {
        if (_inverseMass[i] == 0.0f) continue;
        const Vector3 current = _positions[i];
        _positions[i] += (current - _previous[i]) * keep + acceleration;
        _previous[i] = current;
    }
    // Correcting one link disturbs its neighbours, so repeated sweeps bring the whole chain closer
    // to its rest lengths.
    for (int iteration = 0; iteration < solverIterations; ++iteration) SolveConstraints();
    if (CollidesWithGround()) {
        // Particles are centre points, so they stop one rope radius above the ground.
        const float floor = groundHeight + _blueprint.thickness;
        for (size_t i = 0; i < _positions.size(); ++i) {
            if (_inverseMass[i] != 0.0f && _positions[i].y < floor) _positions[i].y = floor;
        }
    }
    // Pins hold only for the step they were set in; attachments set them again every step.
    std::fill(_inverseMass.begin(), _inverseMass.end(), 1.0f);
}

void Rope::SolveConstraints() {
    for (size_t i = 0; i + 1 < _positions.size(); ++i) {
        Vector3& a = _positions[i];
        Vector3& b = _positions[i + 1];
        const float wa = _inverseMass[i];
        const float wb = _inverseMass[i + 1];
        const float total = wa + wb;
        // Two pinned ends cannot move, and their zero weight would be a division by zero.
        if (total == 0.0f) continue;
        const Vector3 delta = b - a;
        const float length = glm::length(delta);
        if (length < 1e-6f) continue;
        const float rest = _linkRest[i] * _stretchingScale;
        if (length <= rest) continue;   // a rope pulls but never pushes
        // The excess is shared by inverse mass. At length 1.5 and rest 1, two free ends move 0.25
        // each; if one is pinned, the other moves the full 0.5.
        const Vector3 correction = delta * ((length - rest) / (length * total));
        a += correction * wa;
        b -= correction * wb;
    }
}

} // namespace Engine
