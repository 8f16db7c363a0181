#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawItemSource.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"

namespace Engine {

namespace {

Mesh MakePrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return MeshFactory::Box();
        case PrimitiveShape::Sphere: return MeshFactory::Sphere();
        case PrimitiveShape::Capsule: return MeshFactory::Capsule();
        case PrimitiveShape::Cylinder: return MeshFactory::Cylinder();
        case PrimitiveShape::Cone: return MeshFactory::Cone();
        case PrimitiveShape::Plane: return MeshFactory::Plane();
        case PrimitiveShape::Disc: return MeshFactory::Disc();
        case PrimitiveShape::Torus: return MeshFactory::Torus();
    }
    return MeshFactory::Box();
}

} // namespace

void RenderSystem::Attach(Renderer* renderer, Overlay* overlay) {
    if (renderer != _renderer) _uploaded.assign(_meshes.size(), kNoMesh);
    _renderer = renderer;
    _overlay = overlay;
}

MeshId RenderSystem::AddMesh(Mesh mesh) {
    _meshes.push_back(std::move(mesh));
    _uploaded.push_back(kNoMesh);
    return static_cast<MeshId>(_meshes.size() - 1);
}

MeshId RenderSystem::SharedMesh(const std::string& key, const std::function<Mesh()>& make) {
    const auto found = _shared.find(key);
    if (found != _shared.end()) return found->second;
    const MeshId mesh = AddMesh(make());
    _shared.emplace(key, mesh);
    return mesh;
}

MeshId RenderSystem::Primitive(PrimitiveShape shape) {
    MeshId& primitive = _primitives[static_cast<std::size_t>(shape)];
    if (primitive == kNoMesh) primitive = AddMesh(MakePrimitive(shape));
    return primitive;
}

const Mesh* RenderSystem::GetMesh(MeshId mesh) const {
    if (mesh < 0 || mesh >= static_cast<MeshId>(_meshes.size())) return nullptr;
    return &_meshes[static_cast<std::size_t>(mesh)];
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : _cameras) {
        if (camera->GetSceneObject().CompareTag(Camera::kMainCameraTag)) return camera;
    }
    return nullptr;
}

void RenderSystem::GatherDrawItems(std::vector<DrawItem>& items) {
    items.clear();
    for (const MeshRenderer* renderer : _renderers) {
        if (GetMesh(renderer->GetMesh()) == nullptr) continue;
        items.push_back({renderer->GetMesh(), renderer->GetTransform().LocalToWorldMatrix(), renderer->GetColor(),
                         renderer->GetEmission(), renderer->GetCastsShadow()});
    }
    for (DrawItemSource* source : _sources) source->AppendDrawItems(*this, items);
}

void RenderSystem::Register(MeshRenderer& renderer) { AddOnce(_renderers, renderer); }
void RenderSystem::Unregister(MeshRenderer& renderer) { RemoveFrom(_renderers, renderer); }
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
        for (DrawItem& item : _items) item.mesh = UploadedMesh(item.mesh);
    } else {
        // Nothing to look through: show an empty screen rather than last frame's picture.
        view.viewport = {0.0f, 0.0f, static_cast<float>(_screenSize.x), static_cast<float>(_screenSize.y)};
        view.clearColor = Color::Black;
        _items.clear();
    }
    _renderer->Render(view, _items);
    if (_overlay == nullptr || !_overlayPass) return;
    _overlay->Begin(_screenSize);
    _overlayPass(*_overlay);
    _overlay->End();
}

MeshId RenderSystem::UploadedMesh(MeshId mesh) {
    MeshId& uploaded = _uploaded[static_cast<std::size_t>(mesh)];
    if (uploaded == kNoMesh) uploaded = _renderer->AddMesh(_meshes[static_cast<std::size_t>(mesh)]);
    return uploaded;
}

} // namespace Engine
