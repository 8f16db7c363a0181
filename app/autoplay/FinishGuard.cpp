/*
 * Look refills the lists of zones and gates when the character changes, and the other calls answer
 * from those lists without searching the scene. KeepClear hands the walking direction from zone to
 * zone through KeepClearOf, so a bend made for one zone is the input for the next.
 */
#include "app/autoplay/FinishGuard.h"

#include <algorithm>

#include "app/autoplay/GroundDistance.h"
#include "engine/core/World.h"
#include "game/gates/LevelGates.h"
#include "game/pets/owner/PetOwner.h"
#include "game/shell/FinishZone.h"

namespace App {

namespace {

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

void FinishGuard::Look(const Engine::World& world, Gameplay::Characters::PetOwner* owner) {
    if (owner == _owner.Get()) return;
    _owner = Engine::Ref<Gameplay::Characters::PetOwner>(owner);
    _zones.clear();
    _gates.clear();
    if (!owner) return;
    for (const auto* zone : world.FindObjectsOfType<Infrastructure::FinishZone>()) {
        _zones.push_back({zone->GetTransform().GetPosition(), zone->GetRadius()});
    }
    for (auto* gate : world.FindObjectsOfType<Gameplay::Objects::LevelGates>()) _gates.emplace_back(gate);
}

bool FinishGuard::WayIsOpen() const {
    if (_zones.empty()) return false;
    // A level without gates counts as open, and so does a gate whose reference has gone empty.
    return std::all_of(_gates.begin(), _gates.end(), [](const auto& gate) { return !gate || gate->IsOpened(); });
}

const FinishGuard::Zone* FinishGuard::NearestZone(Engine::Vector3 from) const {
    NearestPick<const Zone*> nearest(from);
    for (const Zone& zone : _zones) nearest.Offer(&zone, zone.centre);
    return nearest.Nearest();
}

Engine::Vector3 FinishGuard::KeepClear(Engine::Vector3 from, Engine::Vector3 direction) const {
    for (const Zone& zone : _zones) direction = KeepClearOf(zone, from, direction);
    return direction;
}

bool FinishGuard::IsNear(Engine::Vector3 point, float extra) const {
    for (const Zone& zone : _zones) {
        // With a radius of 2 and an extra of 0.5, points closer than 3.7 (2 + 1.2 + 0.5) are near.
        if (Engine::Magnitude(Flat(point - zone.centre)) < zone.radius + kMargin + extra) return true;
    }
    return false;
}

Engine::Vector3 FinishGuard::KeepClearOf(const Zone& zone, Engine::Vector3 from, Engine::Vector3 direction) {
    const Engine::Vector3 away = Flat(from - zone.centre);
    const float distance = Engine::Magnitude(away);
    const float ring = zone.radius + kMargin;
    if (distance >= ring || direction == Engine::Vector3(0.0f)) return direction;
    // Standing on the centre itself any way is out.
    const Engine::Vector3 outward = distance > 1e-4f ? away / distance : Engine::Vector3(1.0f, 0.0f, 0.0f);
    // The part of the direction that points at the centre; zero or less means walking past or out,
    // which needs no change. Example: ring 3, character 2.4 from the centre along +x, direction
    // (-0.6, 0, 0.8). Inward is 0.6, removing it leaves (0, 0, 0.8), the lean adds 0.6 / 3 = 0.2
    // outward, and normalizing gives about (0.24, 0, 0.97).
    const float inward = -glm::dot(direction, outward);
    if (inward <= 0.0f) return direction;
    Engine::Vector3 along = direction + outward * inward;
    // Heading straight in: go round by the right-hand side.
    if (Engine::Magnitude(along) < 1e-3f) along = Engine::Vector3(-outward.z, 0.0f, outward.x);
    // Already inside the ring: lean out of it as well, more the deeper it is.
    along += outward * ((ring - distance) / ring);
    return Engine::Normalized(along);
}

} // namespace App
