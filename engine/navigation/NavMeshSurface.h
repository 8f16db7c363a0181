#pragma once
// The level's navigation surface: the bake settings and the run-time (re)bake of the world's
// navigation mesh from its NavMeshSource objects. Level start-up code holds one and calls
// RemoveData(), then BuildNavMesh() a frame later.
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshSurface : public Component {
public:
    const NavMeshBuildSettings& GetSettings() const { return _settings; }
    void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

    // False, with the old mesh kept and a log line, when the bake fails.
    bool BuildNavMesh();
    // Removes the world's navigation mesh; agents wait off the mesh for the next build.
    void RemoveData();

private:
    NavMeshBuildSettings _settings;
};

} // namespace Engine
