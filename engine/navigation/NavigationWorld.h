#pragma once
// The world's navigation: the baked mesh, the sources it is baked from and the agents walking
// on it. Game code reaches it with GetWorld().System<NavigationWorld>(); the frame loop steps
// every active agent in the navigation phase, in creation order.
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshAgent;
class NavMeshSource;

class NavigationWorld : public WorldSystem {
public:
    explicit NavigationWorld(World& world);
    ~NavigationWorld() override;

    // Bakes a mesh from every active and enabled NavMeshSource and puts every active agent on the
    // point of it nearest to where it stands. On failure (logged) the previous mesh stays.
    bool Build(const NavMeshBuildSettings& settings = {});
    // Drops the mesh; agents stay where they are, off the mesh, until the next Build.
    void RemoveAllData();
    // Null until a Build succeeds.
    NavMesh* GetMesh() const { return _mesh.get(); }

    // The mesh queries (see NavMesh); all false without a mesh.
    bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const;
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const;
    bool Raycast(Vector3 from, Vector3 to, NavMeshHit& hit) const;

    void OnNavigation(float deltaTime) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshSource;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void Register(NavMeshSource& source);
    void Unregister(NavMeshSource& source);

    std::unique_ptr<NavMesh> _mesh;
    std::vector<NavMeshAgent*> _agents;     // creation order
    std::vector<NavMeshSource*> _sources;   // creation order
};

} // namespace Engine
