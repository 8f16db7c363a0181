#pragma once
// The render phase of a world: draws the enabled mesh renderers of active objects through the
// main camera, then lets the interface draw its overlay. It keeps the world's meshes on the CPU,
// so templates can make renderers in headless runs too; with no renderer attached it draws nothing.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class DrawItemSource;
class MeshRenderer;
class Overlay;

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Plane, Disc, Torus };
inline constexpr int kPrimitiveShapeCount = 8;

class RenderSystem : public WorldSystem {
public:
    // The window's default size: headless runs see the same screen, so screen-space logic
    // (what a tap hits, where a pointer is drawn) runs alike with and without a window.
    static constexpr Vector2Int kDefaultScreenSize{540, 960};

    explicit RenderSystem(World& world) : WorldSystem(world) {}

    // Not owned; either may be null. Detach (attach nulls) before they are destroyed.
    void Attach(Renderer* renderer, Overlay* overlay);
    // Pixels; the frame loop sets it from the window each frame.
    void SetScreenSize(Vector2Int size) { _screenSize = size; }
    Vector2Int ScreenSize() const { return _screenSize; }

    MeshId AddMesh(Mesh mesh);
    // One mesh per key for the world's life: what every level load builds alike (a ground of one
    // size, the home circle's ring) is made and uploaded once instead of once per load.
    MeshId SharedMesh(const std::string& key, const std::function<Mesh()>& make);
    // The engine's standard shape at its default size, made on first request.
    MeshId Primitive(PrimitiveShape shape);
    const Mesh* GetMesh(MeshId mesh) const;
    int MeshCount() const { return static_cast<int>(_meshes.size()); }

    Camera* MainCamera() const;
    // Runs after the scene is drawn, between the overlay's Begin and End.
    void SetOverlayPass(std::function<void(Overlay&)> pass) { _overlayPass = std::move(pass); }

    // What would be drawn now, with the world's mesh ids, in registration order.
    void GatherDrawItems(std::vector<DrawItem>& items);

    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    // Sources add their items after the mesh renderers', in registration order.
    void Register(DrawItemSource& source);
    void Unregister(DrawItemSource& source);

    void OnRender() override;

private:
    static std::array<MeshId, kPrimitiveShapeCount> MakeUnset() {
        std::array<MeshId, kPrimitiveShapeCount> ids{};
        ids.fill(kNoMesh);
        return ids;
    }
    MeshId UploadedMesh(MeshId mesh);

    Renderer* _renderer = nullptr;
    Overlay* _overlay = nullptr;
    Vector2Int _screenSize = kDefaultScreenSize;
    std::vector<Mesh> _meshes;
    std::vector<MeshId> _uploaded;   // the attached renderer's id for each mesh, once uploaded
    std::array<MeshId, kPrimitiveShapeCount> _primitives = MakeUnset();
    std::unordered_map<std::string, MeshId> _shared;
    std::vector<MeshRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<DrawItemSource*> _sources;
    std::vector<DrawItem> _items;
    std::function<void(Overlay&)> _overlayPass;
};

} // namespace Engine
