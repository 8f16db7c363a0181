/*
 * Lays a rope between two transforms: Init fills a fresh blueprint with the stored tuning and a
 * two-point path, gives it to the rope, and then ties each named end group to its transform. Setup
 * has to supply the rope first, since Init changes nothing without one. SetZeroStretching relies
 * on Init as well, which records the scale to go back to.
 */
#include "game/pets/spawn/RopeLeash.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"

namespace Gameplay::Characters {

void RopeLeash::Setup(const Parts& parts) {
    // A null part leaves the earlier wiring in place, so parts can be supplied over several calls.
    if (parts.rope) _rope = parts.rope;
    if (parts.startAttachment) _startRopeAttachment = parts.startAttachment;
    if (parts.endAttachment) _endRopeAttachment = parts.endAttachment;
}

void RopeLeash::Init(Engine::Transform& startPoint, Engine::Transform& endPoint) {
    Engine::RopeBlueprint blueprint;
    blueprint.thickness = _ropeBlueprint.thickness;
    blueprint.resolution = _ropeBlueprint.resolution;
    blueprint.pooledParticles = _ropeBlueprint.pooledParticles;
    blueprint.AddGroup(StartGroupName);
    blueprint.AddGroup(EndGroupName);

    blueprint.ClearPath();
    const Engine::Vector3 start = startPoint.GetPosition();
    const Engine::Vector3 end = endPoint.GetPosition();
    // Points 2 units apart give tangents 0.3 long; both control points share the same pair.
    const Engine::Vector3 tangent = (start - end) * kTangentShare;
    const std::uint32_t filter = Engine::RopeFilter::Make(
        std::clamp(_category, 0, 15), _hasCollision ? Engine::RopeFilter::kCollideWithEverything : 0u);
    Engine::RopeControlPoint point;
    point.inTangent = -tangent;
    point.outTangent = tangent;
    point.normal = Engine::Vectors::Up;
    point.mass = 1.0f;
    point.rotationalMass = 1.0f;
    point.thickness = 1.0f;
    point.color = Engine::Color::White;
    point.filter = filter;
    point.position = start;
    point.name = StartGroupName;
    blueprint.AddControlPoint(point);
    point.position = end;
    point.name = EndGroupName;
    blueprint.AddControlPoint(point);

    if (Engine::Rope* rope = _rope.Get()) {
        // The blueprint goes in before the attachments, which look up their groups by the names it
        // defines.
        rope->SetBlueprint(blueprint);
        if (_startRopeAttachment) _startRopeAttachment->Set(*rope, StartGroupName, startPoint);
        if (_endRopeAttachment) _endRopeAttachment->Set(*rope, EndGroupName, endPoint);
        _defaultStretching = rope->GetStretchingScale();
    }
}

void RopeLeash::SetZeroStretching(bool value) {
    if (Engine::Rope* rope = _rope.Get()) rope->SetStretchingScale(value ? kZeroStretching : _defaultStretching);
}

} // namespace Gameplay::Characters
