#pragma once
// The forward renderer of the 3D scene: lit, coloured meshes drawn instanced by mesh, soft blob
// shadows on the ground plane under casters, then see-through items from far to near. The render
// system hands it a camera and a list of draw items each frame; tests call it directly.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderProgram.h"

namespace Engine {

using MeshId = int;
inline constexpr MeshId kNoMesh = -1;

struct DrawItem {
    MeshId mesh = kNoMesh;
    Matrix4 world{1.0f};
    Color color = Color::White;     // alpha below 1 draws in the blended pass
    Color emission = Color::Clear;  // RGB added after lighting
    bool castsShadow = false;
};

struct Lighting {
    Vector3 direction{0.32f, -0.85f, 0.42f};    // the way the light travels; normalised on use
    Color color{0.8f, 0.78f, 0.72f};
    Color ambientSky{0.5f, 0.55f, 0.62f};       // lights faces that look up
    Color ambientGround{0.3f, 0.28f, 0.26f};    // lights faces that look down
};

struct BlobShadowSettings {
    float planeHeight = 0.0f;    // world height of the ground the shadows lie on
    float opacity = 0.5f;        // darkness under a caster that touches the ground, 0..1
    float fadeHeight = 4.0f;     // world units above the plane at which a shadow has faded out
    float softness = 0.5f;       // fraction of the radius over which the edge fades, 0..1
    float sizeScale = 1.4f;      // shadow radius over the caster's footprint
    Color color = Color::Black;
};

// What the last frame drew, for tests and the developer panel.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int shadows = 0;
    long long triangles = 0;   // of the meshes drawn, shadows not counted
    int culled = 0;            // items outside the camera's view, not drawn
};

class Renderer {
public:
    Renderer() = default;
    // Frees GPU objects, so it must go before the window's context does.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs the window's context current; false with a log line when shaders do not build.
    bool Initialize();
    void Shutdown();
    bool IsInitialized() const { return _initialized; }

    // Uploads a copy of the mesh; the id stays valid until Shutdown.
    MeshId AddMesh(const Mesh& mesh);
    int MeshCount() const { return static_cast<int>(_meshes.size()); }

    void SetLighting(const Lighting& lighting) { _lighting = lighting; }
    const Lighting& GetLighting() const { return _lighting; }
    void SetShadows(const BlobShadowSettings& shadows) { _shadows = shadows; }
    const BlobShadowSettings& GetShadows() const { return _shadows; }

    // Clears the camera's viewport (when it asks) and draws the items; items with an unknown
    // mesh are skipped, and so are items whose mesh box lies outside the camera's view. Allocates
    // nothing once the buffers have grown to the scene's size.
    void Render(const CameraView& camera, std::span<const DrawItem> items);
    const RenderStats& Stats() const { return _stats; }

private:
    struct GpuMesh {
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
        MeshBounds bounds;
    };
    struct Instance {
        Matrix4 world;
        Color color;
        Color emission;
    };
    struct ShadowInstance {
        Vector4 footprint;   // centre x, centre z, radius x, radius z
        float opacity;
    };
    struct Ordered {
        std::uint32_t item;
        MeshId mesh;
        float depth;   // along the camera's forward
    };

    void Order(const CameraView& camera, std::span<const DrawItem> items);
    bool InView(const DrawItem& item, const Vector4 (&planes)[6]) const;
    void UploadInstances(std::span<const DrawItem> items);
    void DrawBatches(std::size_t begin, std::size_t end);
    void BindInstances(std::size_t first);
    void GatherShadows(std::span<const DrawItem> items);
    void DrawShadows(const Matrix4& viewProjection);
    static void Upload(unsigned int buffer, std::size_t bytes, const void* data, std::size_t& capacity);

    bool _initialized = false;
    Lighting _lighting;
    BlobShadowSettings _shadows;
    RenderStats _stats;

    ShaderProgram _meshProgram;
    ShaderProgram _shadowProgram;
    std::vector<GpuMesh> _meshes;
    unsigned int _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;   // bytes on the GPU
    unsigned int _shadowArray = 0;
    unsigned int _shadowCornerBuffer = 0;
    unsigned int _shadowBuffer = 0;
    std::size_t _shadowCapacity = 0;

    // Reused every frame so drawing allocates nothing in steady state.
    std::vector<Ordered> _order;
    std::size_t _opaqueCount = 0;
    std::vector<Instance> _instances;
    std::vector<ShadowInstance> _shadowInstances;

    int _viewProjectionUniform = -1;
    int _lightDirectionUniform = -1;
    int _lightColorUniform = -1;
    int _ambientSkyUniform = -1;
    int _ambientGroundUniform = -1;
    int _shadowViewProjectionUniform = -1;
    int _shadowPlaneUniform = -1;
    int _shadowColorUniform = -1;
    int _shadowSoftnessUniform = -1;
};

} // namespace Engine
