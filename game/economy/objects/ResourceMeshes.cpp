/*
 * Registers resource shapes with the renderer on first request and keeps each mesh id with its
 * size, so objects with the same mesh name share one mesh. Get goes through Shape, which finds the
 * authored shape or logs the failure, while SizeOf answers from the entries that Get has stored
 * and otherwise measures the renderer's mesh.
 */
#include "game/economy/objects/ResourceMeshes.h"

#include <algorithm>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/economy/objects/ResourceShapes.h"

namespace Gameplay::Resources {

Engine::MeshId ResourceMeshes::Get(std::string_view name) {
    for (const Entry& entry : _entries) {
        if (entry.shape->name == name) return entry.mesh;
    }
    const ResourceShape* shape = Shape(name);
    // Failures are not stored, so an unknown name is looked up again on each call.
    if (!shape) return Engine::kNoMesh;
    Entry entry;
    entry.shape = shape;
    entry.mesh = GetWorld().System<Engine::RenderSystem>().AddMesh(shape->mesh);
    const Engine::MeshBounds bounds = shape->mesh.Bounds();
    entry.size = bounds.max - bounds.min;
    _entries.push_back(entry);
    return entry.mesh;
}

const ResourceShape* ResourceMeshes::Shape(std::string_view name) {
    if (const ResourceShape* shape = ResourceShapes::Find(name)) return shape;
    // Each unknown name is logged once, however many objects ask for it.
    if (std::find(_reportedNames.begin(), _reportedNames.end(), name) == _reportedNames.end()) {
        _reportedNames.emplace_back(name);
        Engine::Log::Error(
            Engine::Format("[Resources] Check Resource Mesh {0}: no resource shape has that name", std::string(name)));
    }
    return nullptr;
}

Engine::Vector3 ResourceMeshes::SizeOf(Engine::MeshId mesh) const {
    if (mesh == Engine::kNoMesh) return Engine::Vectors::Zero;
    for (const Entry& entry : _entries) {
        if (entry.mesh == mesh) return entry.size;
    }
    // Covers meshes that were not registered through Get; a missing render system, mesh or
    // vertices gives zero.
    const Engine::RenderSystem* render = GetWorld().FindSystem<Engine::RenderSystem>();
    const Engine::Mesh* found = render ? render->GetMesh(mesh) : nullptr;
    if (!found || found->vertices.empty()) return Engine::Vectors::Zero;
    const Engine::MeshBounds bounds = found->Bounds();
    return bounds.max - bounds.min;
}

} // namespace Gameplay::Resources
