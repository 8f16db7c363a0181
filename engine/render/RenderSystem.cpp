/*
 * Builds one list of draw items each frame from the registered renderers and item sources, then
 * has the attached renderer draw it. A mesh id is an index into four parallel vectors (mesh,
 * bounds, lower detail, uploaded id), which AddMesh grows together. Items carry these ids until
 * OnRender swaps them for the attached renderer's own, uploading a mesh the first time it is
 * drawn. Each registered renderer remembers its slot in the list, so the slots must be renumbered
 * whenever the list is compacted.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItemSource.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"

namespace Engine {

namespace {

// Characters are built of a handful of these, so each keeps to a phone's budget of a few hundred
// triangles per character; the far meshes are for pieces a few pixels tall.
Mesh MakePrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return MeshFactory::Box();
        case PrimitiveShape::Sphere: return MeshFactory::Sphere(0.5f, 12, 8);
        case PrimitiveShape::Capsule: return MeshFactory::Capsule(0.5f, 2.0f, 12, 3);
        case PrimitiveShape::Cylinder: return MeshFactory::Cylinder(0.5f, 2.0f, 12);
        case PrimitiveShape::Cone: return MeshFactory::Cone(0.5f, 1.0f, 12);
        case PrimitiveShape::Plane: return MeshFactory::Plane();
        case PrimitiveShape::Disc: return MeshFactory::Disc(0.5f, 16);
        case PrimitiveShape::Torus: return MeshFactory::Torus(0.5f, 0.1f, 16, 6);
    }
    // Reached only by a value outside the enum; the caller still gets a mesh.
    return MeshFactory::Box();
}

// The radius and height match the detailed shapes, so swapping one for the other does not change
// an object's size. An empty result leaves the shape without a lower detail, and it is then drawn
// the same at any distance.
std::optional<Mesh> MakeFarPrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere: return MeshFactory::Sphere(0.5f, 8, 5);
        case PrimitiveShape::Capsule: return MeshFactory::Capsule(0.5f, 2.0f, 8, 2);
        case PrimitiveShape::Cylinder: return MeshFactory::Cylinder(0.5f, 2.0f, 6);
        case PrimitiveShape::Cone: return MeshFactory::Cone(0.5f, 1.0f, 6);
        case PrimitiveShape::Torus: return MeshFactory::Torus(0.5f, 0.1f, 8, 4);
        case PrimitiveShape::Box:
        case PrimitiveShape::Plane:
        case PrimitiveShape::Disc: break;
    }
    return std::nullopt;
}

} // namespace

void RenderSystem::Attach(Renderer* renderer, Overlay* overlay) {
    // Uploaded ids mean something only to the renderer that gave them, so a different one starts
    // with none and receives each mesh again when it is next drawn.
    if (renderer != _renderer) _uploaded.assign(_meshes.size(), kNoMesh);
    _renderer = renderer;
    _overlay = overlay;
}

MeshId RenderSystem::AddMesh(Mesh mesh) {
    // Measured before the move below empties the mesh.
    _bounds.push_back(mesh.Bounds());
    _meshes.push_back(std::move(mesh));
    _uploaded.push_back(kNoMesh);
    _lowerDetail.push_back(kNoMesh);
    return static_cast<MeshId>(_meshes.size() - 1);
}

// The key alone decides a match: `make` runs only for a new key, and a later call gets the first
// mesh even if its `make` would build another. Whatever changes the shape, such as a size, has to
// be part of the key.
MeshId RenderSystem::SharedMesh(const std::string& key, const std::function<Mesh()>& make) {
    const auto found = _shared.find(key);
    if (found != _shared.end()) return found->second;
    const MeshId mesh = AddMesh(make());
    _shared.emplace(key, mesh);
    return mesh;
}

MeshId RenderSystem::Primitive(PrimitiveShape shape) {
    // A reference into a fixed array, so it stays valid while AddMesh grows the vectors.
    MeshId& primitive = _primitives[static_cast<std::size_t>(shape)];
    if (primitive != kNoMesh) return primitive;
    primitive = AddMesh(MakePrimitive(shape));
    if (std::optional<Mesh> far = MakeFarPrimitive(shape)) SetLowerDetail(primitive, AddMesh(std::move(*far)));
    return primitive;
}

// Unknown ids are ignored. Passing kNoMesh as `lower` takes the replacement away again.
void RenderSystem::SetLowerDetail(MeshId mesh, MeshId lower) {
    if (!GetMesh(mesh) || (lower != kNoMesh && !GetMesh(lower))) return;
    _lowerDetail[static_cast<std::size_t>(mesh)] = lower;
}

MeshId RenderSystem::LowerDetail(MeshId mesh) const {
    return GetMesh(mesh) ? _lowerDetail[static_cast<std::size_t>(mesh)] : kNoMesh;
}

// Indexes by the item's mesh without a check, so draw item sources must append only ids of this
// system. The swap is a single step: a lower mesh's own lower detail is not followed.
MeshId RenderSystem::DetailFor(const DrawItem& item, const CameraView& view) const {
    const MeshId lower = _lowerDetail[static_cast<std::size_t>(item.mesh)];
    if (lower == kNoMesh) return item.mesh;
    const MeshBounds& bounds = _bounds[static_cast<std::size_t>(item.mesh)];
    const glm::mat3 linear(item.world);
    const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    // Absolute values turn the half extents into those of the world box around the rotated mesh,
    // and their length is the radius of a sphere around that box. Extents of 0.5 on each axis at
    // unit scale give 0.866; with a 60 degree view the limit is 0.06 * 0.577 * distance, so the
    // lower mesh appears beyond about 25 units.
    const float radius = glm::length(absolute * bounds.Extents());
    const float distance = glm::length(Vector3(item.world * Vector4(bounds.Center(), 1.0f)) - view.position);
    const float halfHeight = distance * std::tan(glm::radians(view.fieldOfView) * 0.5f);
    return radius < kLowerDetailBelow * halfHeight ? lower : item.mesh;
}

const Mesh* RenderSystem::GetMesh(MeshId mesh) const {
    if (mesh < 0 || mesh >= static_cast<MeshId>(_meshes.size())) return nullptr;
    return &_meshes[static_cast<std::size_t>(mesh)];
}

// When several cameras carry the tag, the first in the list wins.
Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : _cameras) {
        if (camera->GetSceneObject().CompareTag(Camera::kMainCameraTag)) return camera;
    }
    return nullptr;
}

void RenderSystem::GatherDrawItems(std::vector<DrawItem>& items) {
    items.clear();
    // Closes the holes first, because the loop below follows each pointer without a null check.
    CompactRenderers();
    for (const MeshRenderer* renderer : _renderers) {
        // Leaves out renderers with no valid mesh, since DetailFor and UploadedMesh index by the
        // id directly.
        if (GetMesh(renderer->GetMesh()) == nullptr) continue;
        items.push_back({renderer->GetMesh(), renderer->GetTransform().LocalToWorldMatrix(), renderer->GetColor(),
                         renderer->GetEmission(), renderer->GetCastsShadow()});
    }
    for (DrawItemSource* source : _sources) source->AppendDrawItems(*this, items);
}

void RenderSystem::Register(MeshRenderer& renderer) {
    if (renderer._renderIndex >= 0) return;
    // Headless runs never walk the list: its holes are closed before it would grow.
    if (_renderersHaveHoles && _renderers.size() == _renderers.capacity()) CompactRenderers();
    // Read after the compaction above, which may have shortened the list.
    renderer._renderIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderSystem::Unregister(MeshRenderer& renderer) {
    if (renderer._renderIndex < 0) return;
    // Leaves null instead of erasing, so the indices held by the other renderers stay right.
    _renderers[static_cast<std::size_t>(renderer._renderIndex)] = nullptr;
    renderer._renderIndex = -1;
    _renderersHaveHoles = true;
}

// Keeps the registration order and gives each survivor its new index: A, null, B, C becomes A, B,
// C, with B moving from 2 to 1 and C from 3 to 2.
void RenderSystem::CompactRenderers() {
    if (!_renderersHaveHoles) return;
    _renderersHaveHoles = false;
    std::erase(_renderers, nullptr);
    for (std::size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->_renderIndex = static_cast<int>(i);
}
void RenderSystem::Register(Camera& camera) { AddOnce(_cameras, camera); }
void RenderSystem::Register(DrawItemSource& source) { AddOnce(_sources, source); }
void RenderSystem::Unregister(DrawItemSource& source) { RemoveFrom(_sources, source); }
void RenderSystem::Unregister(Camera& camera) { RemoveFrom(_cameras, camera); }

void RenderSystem::OnRender() {
    if (_renderer == nullptr || !_renderer->IsInitialized()) return;
    CameraView view;
    if (const Camera* camera = MainCamera()) {
        view = camera->View();
        GatherDrawItems(_items);
        // The detail is chosen before the id is swapped, because bounds and lower details are
        // looked up by the world's id. Afterwards `_items` holds renderer ids, which must not be
        // passed to GetMesh.
        for (DrawItem& item : _items) item.mesh = UploadedMesh(DetailFor(item, view));
    } else {
        // Nothing to look through: show an empty screen rather than last frame's picture.
        view.viewport = {0.0f, 0.0f, static_cast<float>(_screenSize.x), static_cast<float>(_screenSize.y)};
        // The viewport set above matters too: Render returns without clearing when the width or
        // height is zero.
        view.clearColor = Color::Black;
        _items.clear();
    }
    _renderer->Render(view, _items);
    // Runs with or without a main camera, so the interface stays visible over the black screen.
    if (_overlay == nullptr || !_overlayPass) return;
    _overlay->Begin(_screenSize);
    _overlayPass(*_overlay);
    _overlay->End();
}

// If the renderer returns kNoMesh the slot stays unset, and the upload is tried again at the next
// draw.
MeshId RenderSystem::UploadedMesh(MeshId mesh) {
    MeshId& uploaded = _uploaded[static_cast<std::size_t>(mesh)];
    if (uploaded == kNoMesh) uploaded = _renderer->AddMesh(_meshes[static_cast<std::size_t>(mesh)]);
    return uploaded;
}

} // namespace Engine
