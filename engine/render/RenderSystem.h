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
    // The engine's standard shape at its default size, made on first request, tessellated for phones (a
    // sphere 168 triangles, a capsule 144), with a coarser mesh drawn in its place when it looks small.
    MeshId Primitive(PrimitiveShape shape);
    // Draws `lower` instead of `mesh` where an item of `mesh` covers less than kLowerDetailBelow of the
    // screen's half height. Both are this system's ids.
    void SetLowerDetail(MeshId mesh, MeshId lower);
    MeshId LowerDetail(MeshId mesh) const;
    static constexpr float kLowerDetailBelow = 0.06f;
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
    // The mesh to draw for an item seen through `view`: its own, or its lower detail when it looks small.
    MeshId DetailFor(const DrawItem& item, const CameraView& view) const;
    void CompactRenderers();

    Renderer* _renderer = nullptr;
    Overlay* _overlay = nullptr;
    Vector2Int _screenSize = kDefaultScreenSize;
    std::vector<Mesh> _meshes;
    std::vector<MeshId> _uploaded;   // the attached renderer's id for each mesh, once uploaded
    std::vector<MeshId> _lowerDetail;   // per mesh, what replaces it when small; kNoMesh for none
    std::vector<MeshBounds> _bounds;      // per mesh
    std::array<MeshId, kPrimitiveShapeCount> _primitives = MakeUnset();
    std::unordered_map<std::string, MeshId> _shared;
    // Registration order; a renderer leaving leaves a hole, closed before the next walk, so objects that
    // show and hide parts every frame cost each change a constant, not a search of every renderer.
    std::vector<MeshRenderer*> _renderers;
    bool _renderersHaveHoles = false;
    std::vector<Camera*> _cameras;
    std::vector<DrawItemSource*> _sources;
    std::vector<DrawItem> _items;
    std::function<void(Overlay&)> _overlayPass;
};

} // namespace Engine
