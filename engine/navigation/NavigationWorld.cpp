/*
 * Keeps lists of sources and agents, turns the active sources' geometry into one mesh, and answers
 * queries from that mesh. Agents hold a raw pointer to the mesh this system owns, so both
 * replacing and removing it deal with the agents first. Queries without a mesh fill their output
 * with a defined result instead of leaving old values in it.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"

namespace Engine {

NavigationWorld::NavigationWorld(World& world) : WorldSystem(world) {}

NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::Build(const NavMeshBuildSettings& settings) {
    NavMeshGeometry geometry;
    for (const NavMeshSource* source : _sources) {
        if (source->IsActiveAndEnabled()) geometry.Append(source->GetGeometry());
    }
    std::unique_ptr<NavMesh> mesh = NavMeshBuilder::Build(geometry, settings);
    if (!mesh) return false;
    // Active agents move to the new mesh while the old one still exists; assigning _mesh first
    // would destroy the mesh they were attached to. Moving the unique_ptr afterwards leaves the
    // NavMesh at the same address, so their pointers hold.
    for (NavMeshAgent* agent : _agents) {
        if (agent->IsActiveAndEnabled()) agent->AttachTo(mesh.get());
    }
    _mesh = std::move(mesh);
    return true;
}

void NavigationWorld::RemoveAllData() {
    // Inactive agents are detached too, since none may keep a pointer to the mesh freed next.
    for (NavMeshAgent* agent : _agents) agent->_motion.Detach();
    _mesh.reset();
}

bool NavigationWorld::SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const {
    if (_mesh) return _mesh->SamplePosition(point, maxDistance, hit);
    hit = NavMeshHit{};
    hit.position = point;
    return false;
}

bool NavigationWorld::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    if (_mesh) return _mesh->CalculatePath(from, to, path);
    path.Clear();
    return false;
}

bool NavigationWorld::Raycast(Vector3 from, Vector3 to, NavMeshHit& hit) const {
    if (_mesh) return _mesh->Raycast(from, to, hit);
    // Without a mesh nothing is walkable, as off the mesh.
    hit = NavMeshHit{};
    hit.position = from;
    hit.distance = 0.0f;
    hit.hit = true;
    return true;
}

void NavigationWorld::OnNavigation(float deltaTime) {
    for (NavMeshAgent* agent : _agents) {
        if (agent->IsActiveAndEnabled()) agent->Step(deltaTime);
    }
}

void NavigationWorld::Register(NavMeshAgent& agent) { _agents.push_back(&agent); }

void NavigationWorld::Unregister(NavMeshAgent& agent) { std::erase(_agents, &agent); }

void NavigationWorld::Register(NavMeshSource& source) { _sources.push_back(&source); }

void NavigationWorld::Unregister(NavMeshSource& source) { std::erase(_sources, &source); }

} // namespace Engine
