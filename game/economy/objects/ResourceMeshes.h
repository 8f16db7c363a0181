#pragma once
// The resource shapes as one world's meshes: each is handed to the world's render system once, on first
// request, and its size kept, so resource objects swap meshes and heaps read sizes without building anything.
//   _renderer->SetMesh(world.System<ResourceMeshes>().Get(data.ResourceMesh()));
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace Gameplay::Resources {

struct ResourceShape;

class ResourceMeshes : public Engine::WorldSystem {
public:
    explicit ResourceMeshes(Engine::World& world) : WorldSystem(world) {}

    // The mesh of that shape name; kNoMesh, with one logged line per name, for a name no shape has.
    Engine::MeshId Get(std::string_view name);
    // The shape of that name; null, logged the same way, for a name no shape has.
    const ResourceShape* Shape(std::string_view name);
    // The size of the mesh's box; zero for kNoMesh or a mesh the render system does not have.
    Engine::Vector3 SizeOf(Engine::MeshId mesh) const;

private:
    struct Entry {
        const ResourceShape* shape = nullptr;
        Engine::MeshId mesh = Engine::kNoMesh;
        Engine::Vector3 size{0.0f};
    };
    std::vector<Entry> _entries;
    std::vector<std::string> _reportedNames;
};

} // namespace Gameplay::Resources
