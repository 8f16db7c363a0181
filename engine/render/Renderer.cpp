/*
 * Draws a frame's items with instanced OpenGL calls: opaque meshes first, then blob shadows on a
 * flat plane, then see-through meshes from back to front. Order culls and sorts the items into
 * `_order`, which the instance upload, the shadows and the batches all read, so it has to run
 * before them. A position in `_order` is also the position in the instance buffer. Initialize
 * needs a current OpenGL context and must succeed before AddMesh, whose ids last until Shutdown.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {

// Attribute slots shared by the mesh shader's layout qualifiers and the vertex arrays.
constexpr GLuint kPositionSlot = 0;
constexpr GLuint kNormalSlot = 1;
constexpr GLuint kUvSlot = 2;
constexpr GLuint kWorldSlot = 3;   // four columns: 3..6
constexpr GLuint kColorSlot = 7;
// Last of the instance slots: AddMesh enables the whole range from kWorldSlot to here, so a new
// per-instance attribute must keep the range unbroken.
constexpr GLuint kEmissionSlot = 8;

// Slots of the shadow quad. They may reuse the mesh slots' numbers because each vertex array keeps
// its own attribute setup.
constexpr GLuint kCornerSlot = 0;
constexpr GLuint kFootprintSlot = 1;
constexpr GLuint kOpacitySlot = 2;

// Lifts shadows off the ground they lie on, together with a polygon offset, so they never flicker
// against the floor.
constexpr float kShadowLift = 0.01f;

// With a buffer bound, OpenGL reads the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The limit sits just below 1, so a colour that rounding leaves at 0.9995 still counts as opaque
// and keeps writing depth.
bool IsTransparent(const DrawItem& item) { return item.color.a < 0.999f; }

void SetColorUniform(GLint location, const Color& color) { glUniform3f(location, color.r, color.g, color.b); }

} // namespace

Renderer::~Renderer() { Shutdown(); }

bool Renderer::Initialize() {
    // Releases what an earlier call made, so initialising again starts afresh; mesh ids from
    // before are then void.
    Shutdown();
    if (!_meshProgram.Build("Mesh", ShaderSources::kMeshVertex, ShaderSources::kMeshFragment) ||
        !_shadowProgram.Build("Shadow", ShaderSources::kShadowVertex, ShaderSources::kShadowFragment)) {
        Shutdown();
        return false;
    }
    _viewProjectionUniform = _meshProgram.Uniform("uViewProjection");
    _lightDirectionUniform = _meshProgram.Uniform("uLightDirection");
    _lightColorUniform = _meshProgram.Uniform("uLightColor");
    _ambientSkyUniform = _meshProgram.Uniform("uAmbientSky");
    _ambientGroundUniform = _meshProgram.Uniform("uAmbientGround");
    _shadowViewProjectionUniform = _shadowProgram.Uniform("uViewProjection");
    _shadowPlaneUniform = _shadowProgram.Uniform("uPlaneHeight");
    _shadowColorUniform = _shadowProgram.Uniform("uShadowColor");
    _shadowSoftnessUniform = _shadowProgram.Uniform("uSoftness");

    // Only the name is made here; Upload gives the buffer its storage each frame.
    glGenBuffers(1, &_instanceBuffer);

    // Corners in order around the square, as the triangle fan in DrawShadows needs: it draws 0-1-2
    // and 0-2-3.
    constexpr float kCorners[] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    glGenVertexArrays(1, &_shadowArray);
    glBindVertexArray(_shadowArray);
    glGenBuffers(1, &_shadowCornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowCornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kCornerSlot);
    glVertexAttribPointer(kCornerSlot, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), Offset(0));
    glGenBuffers(1, &_shadowBuffer);
    // Each attribute pointer records the buffer bound at the time of the call, so this bind must
    // come before the two below. Upload later replaces the storage but keeps the buffer's name, so
    // the pointers stay good.
    glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
    glEnableVertexAttribArray(kFootprintSlot);
    glVertexAttribPointer(kFootprintSlot, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                          Offset(offsetof(ShadowInstance, footprint)));
    // Advances once per shadow rather than once per vertex, so the four corners share one
    // footprint.
    glVertexAttribDivisor(kFootprintSlot, 1);
    glEnableVertexAttribArray(kOpacitySlot);
    glVertexAttribPointer(kOpacitySlot, 1, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                          Offset(offsetof(ShadowInstance, opacity)));
    glVertexAttribDivisor(kOpacitySlot, 1);
    glBindVertexArray(0);

    _initialized = true;
    return true;
}

// Deletes OpenGL objects, so the context must still be current. A second call does nothing, which
// lets the destructor follow an explicit shutdown.
void Renderer::Shutdown() {
    if (!_initialized) return;
    for (GpuMesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
    _meshes.clear();
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_shadowArray);
    glDeleteBuffers(1, &_shadowCornerBuffer);
    glDeleteBuffers(1, &_shadowBuffer);
    _instanceBuffer = _shadowArray = _shadowCornerBuffer = _shadowBuffer = 0;
    _instanceCapacity = _shadowCapacity = 0;
    _meshProgram.Destroy();
    _shadowProgram.Destroy();
    _initialized = false;
}

// Copies the vertices and indices to the GPU and keeps only the bounds and index count, so the CPU
// mesh need not outlive the call. The id is the place in `_meshes`.
MeshId Renderer::AddMesh(const Mesh& mesh) {
    if (!_initialized) {
        Log::Error("[Render] A mesh was added before the renderer was initialised");
        return kNoMesh;
    }
    GpuMesh gpu;
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    gpu.bounds = mesh.Bounds();
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    // The index buffer binding is stored in the bound vertex array, so DrawBatches later needs to
    // bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    constexpr GLsizei kStride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(MeshVertex, uv)));
    // Instance slots point into the shared instance buffer; each batch re-aims them at its range.
    for (GLuint slot = kWorldSlot; slot <= kEmissionSlot; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    glBindVertexArray(0);
    _meshes.push_back(gpu);
    return static_cast<MeshId>(_meshes.size() - 1);
}

// Sets the OpenGL state it relies on itself, because the overlay draws in the same context between
// frames. An empty viewport draws nothing and leaves the stats at zero.
void Renderer::Render(const CameraView& camera, std::span<const DrawItem> items) {
    _stats = {};
    if (!_initialized || camera.viewport.width <= 0.0f || camera.viewport.height <= 0.0f) return;

    const auto x = static_cast<GLint>(camera.viewport.x);
    const auto y = static_cast<GLint>(camera.viewport.y);
    const auto width = static_cast<GLsizei>(camera.viewport.width);
    const auto height = static_cast<GLsizei>(camera.viewport.height);
    glViewport(x, y, width, height);
    if (camera.clear) {
        // A clear ignores the viewport but obeys the scissor, so this keeps it inside the camera's
        // part of the screen.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        // Clears obey the write masks: with depth or stencil writes left off by earlier drawing,
        // old values would survive into this frame.
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    Order(camera, items);
    UploadInstances(items);
    GatherShadows(items);
    const Matrix4 viewProjection = camera.ViewProjection();

    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind clockwise seen from the front, as left-handed coordinates make them.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    _meshProgram.Use();
    glUniformMatrix4fv(_viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vector3 lightDirection = Normalized(_lighting.direction);
    glUniform3fv(_lightDirectionUniform, 1, glm::value_ptr(lightDirection));
    SetColorUniform(_lightColorUniform, _lighting.color);
    SetColorUniform(_ambientSkyUniform, _lighting.ambientSky);
    SetColorUniform(_ambientGroundUniform, _lighting.ambientGround);
    DrawBatches(0, _opaqueCount);

    glEnable(GL_BLEND);
    // Colour blends by the source's alpha, while alpha itself adds up as coverage: 0.5 drawn over
    // 1 gives 0.5 + 1 * 0.5 = 1. Using the source alpha for both would leave 0.75 in the target.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here on things are tested against the opaque depth but do not write their own, so
    // shadows and see-through meshes never hide one another.
    glDepthMask(GL_FALSE);
    DrawShadows(viewProjection);

    // DrawShadows may have switched programs. Uniform values stay with their program, so those set
    // for the opaque pass still hold.
    _meshProgram.Use();
    DrawBatches(_opaqueCount, _order.size());

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

namespace {

// The six planes of the camera's view, each (normal, distance) pointing inwards, from the combined matrix
// (Gribb and Hartmann); OpenGL clip space: -w <= x, y, z <= w.
void ViewPlanes(const Matrix4& viewProjection, Vector4 (&planes)[6]) {
    // Indexing a glm matrix gives a column, so the transpose makes rows[i] the matrix's i-th row.
    const glm::mat4 rows = glm::transpose(viewProjection);
    // Left, right, bottom, top, near, far. For the left plane, -w <= x is the same as w + x >= 0,
    // which is row 3 plus row 0 applied to the point.
    planes[0] = rows[3] + rows[0];
    planes[1] = rows[3] - rows[0];
    planes[2] = rows[3] + rows[1];
    planes[3] = rows[3] - rows[1];
    planes[4] = rows[3] + rows[2];
    planes[5] = rows[3] - rows[2];
    // Unit normals make the plane test a true distance that can be compared with a radius; the
    // lower limit avoids dividing by zero.
    for (Vector4& plane : planes) plane /= std::max(glm::length(Vector3(plane)), 1e-12f);
}

// Blob shadows reach past their caster's box; a caster just outside the view still shades the ground inside.
constexpr float kCullMargin = 1.5f;

} // namespace

bool Renderer::InView(const DrawItem& item, const Vector4 (&planes)[6]) const {
    const MeshBounds& bounds = _meshes[static_cast<std::size_t>(item.mesh)].bounds;
    const Vector3 center(item.world * Vector4(bounds.Center(), 1.0f));
    const glm::mat3 linear(item.world);
    const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    const float radius = glm::length(absolute * bounds.Extents()) * kCullMargin;
    for (const Vector4& plane : planes) {
        if (glm::dot(Vector3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}

void Renderer::Order(const CameraView& camera, std::span<const DrawItem> items) {
    _order.clear();
    // Normalising keeps a rotation that has drifted from unit length from scaling the depths.
    const Vector3 forward = glm::normalize(camera.rotation) * Vectors::Forward;
    Vector4 planes[6];
    ViewPlanes(camera.ViewProjection(), planes);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        // Must come before InView, which indexes `_meshes` by this id. Such items are not counted
        // as culled.
        if (item.mesh < 0 || item.mesh >= MeshCount()) continue;
        if (!InView(item, planes)) {
            ++_stats.culled;
            continue;
        }
        // Distance along the view direction to the object's origin, not to its nearest surface.
        // Only the see-through sort uses it.
        const float depth = glm::dot(Vector3(item.world[3]) - camera.position, forward);
        _order.push_back({static_cast<std::uint32_t>(index), item.mesh, depth});
    }
    // The partition need not keep the items in order; the two sorts below settle it.
    const auto transparentBegin = std::partition(_order.begin(), _order.end(),
                                                 [&](const Ordered& entry) { return !IsTransparent(items[entry.item]); });
    _opaqueCount = static_cast<std::size_t>(transparentBegin - _order.begin());
    // Item order breaks ties, so a frame draws the same way every time.
    std::sort(_order.begin(), transparentBegin, [](const Ordered& a, const Ordered& b) {
        // Grouping by mesh gives DrawBatches long runs: meshes 2, 0, 2, 0 become 0, 0, 2, 2 and
        // take two draw calls instead of four.
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.item < b.item;
    });
    std::sort(transparentBegin, _order.end(), [](const Ordered& a, const Ordered& b) {
        // Farthest first, so nearer surfaces blend over those behind them. Depth outranks the mesh
        // here, so equal meshes share a call only when they happen to be neighbours.
        return a.depth != b.depth ? a.depth > b.depth : a.item < b.item;
    });
}

// Writes the instances in `_order`'s sequence, which lets DrawBatches use an index into `_order`
// as an instance offset.
void Renderer::UploadInstances(std::span<const DrawItem> items) {
    _instances.clear();
    for (const Ordered& entry : _order) {
        const DrawItem& item = items[entry.item];
        _instances.push_back({item.world, item.color, item.emission});
    }
    Upload(_instanceBuffer, _instances.size() * sizeof(Instance), _instances.data(), _instanceCapacity);
}

// Draws the entries from `begin` up to but not including `end`, one call per run of equal meshes.
// Meshes 0, 0, 0, 2, 2 give a call for 3 instances starting at 0 and one for 2 starting at 3.
// Render passes the opaque and see-through parts separately, so no run spans both.
void Renderer::DrawBatches(std::size_t begin, std::size_t end) {
    std::size_t first = begin;
    while (first < end) {
        std::size_t last = first + 1;
        while (last < end && _order[last].mesh == _order[first].mesh) ++last;
        const GpuMesh& mesh = _meshes[static_cast<std::size_t>(_order[first].mesh)];
        glBindVertexArray(mesh.vertexArray);
        // Has to follow the vertex array bind, since the instance pointers are stored in the bound
        // array.
        BindInstances(first);
        const auto count = static_cast<GLsizei>(last - first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, Offset(0), count);
        ++_stats.drawCalls;
        _stats.instances += count;
        // Widened before multiplying, so a large batch does not overflow an int.
        _stats.triangles += static_cast<long long>(mesh.indexCount / 3) * count;
        first = last;
    }
}

void Renderer::BindInstances(std::size_t first) {
    // OpenGL ES 3.0 has no base instance, so each batch points the instance slots at its range.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t base = first * sizeof(Instance);
    constexpr GLsizei kStride = sizeof(Instance);
    // A matrix attribute takes one slot per column: column 2, for example, goes to slot 5 and
    // starts two Vector4s into the matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kWorldSlot + column, 4, GL_FLOAT, GL_FALSE, kStride,
                              Offset(base + offsetof(Instance, world) + column * sizeof(Vector4)));
    }
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(Instance, color)));
    glVertexAttribPointer(kEmissionSlot, 4, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(Instance, emission)));
}

// Makes one shadow per caster in `_order`, so culled items cast none; kCullMargin keeps casters
// just outside the view in that list.
void Renderer::GatherShadows(std::span<const DrawItem> items) {
    _shadowInstances.clear();
    for (const Ordered& entry : _order) {
        const DrawItem& item = items[entry.item];
        if (!item.castsShadow) continue;
        const MeshBounds& bounds = _meshes[static_cast<std::size_t>(item.mesh)].bounds;
        const Vector3 center(item.world * Vector4(bounds.Center(), 1.0f));
        // The world box around the rotated, scaled mesh box.
        const glm::mat3 linear(item.world);
        const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
        const Vector3 extents = absolute * bounds.Extents();
        // Judged by the centre, so a caster partly sunk into the plane keeps its shadow, and the
        // height below is held at 0 for it.
        if (center.y < _shadows.planeHeight) continue;
        const float height = std::max(center.y - extents.y - _shadows.planeHeight, 0.0f);
        // Falls from 1 on the plane to 0 at fadeHeight, with a floor on the divisor for a
        // fadeHeight of 0. With fadeHeight 4 and the box's underside 1 above the plane, fade is
        // 0.75, the spread is 1.125 times sizeScale and the opacity is three quarters of the
        // setting.
        const float fade = 1.0f - std::min(height / std::max(_shadows.fadeHeight, 1e-3f), 1.0f);
        if (fade <= 0.0f) continue;
        // A higher caster throws a wider, fainter shadow.
        const float spread = _shadows.sizeScale * (1.0f + 0.5f * (1.0f - fade));
        // Centre on X and Z, then the half sizes on those axes, to go with quad corners that run
        // from -1 to 1.
        const Vector4 footprint(center.x, center.z, extents.x * spread, extents.z * spread);
        _shadowInstances.push_back({footprint, _shadows.opacity * fade});
    }
}

// Relies on Render having turned blending on and depth writes off. With no shadows it returns
// before changing any state.
void Renderer::DrawShadows(const Matrix4& viewProjection) {
    if (_shadowInstances.empty()) return;
    Upload(_shadowBuffer, _shadowInstances.size() * sizeof(ShadowInstance), _shadowInstances.data(), _shadowCapacity);
    _shadowProgram.Use();
    glUniformMatrix4fv(_shadowViewProjectionUniform, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(_shadowPlaneUniform, _shadows.planeHeight + kShadowLift);
    SetColorUniform(_shadowColorUniform, _shadows.color);
    glUniform1f(_shadowSoftnessUniform, std::clamp(_shadows.softness, 0.01f, 1.0f));
    // The quad is drawn whichever way it winds, unlike the meshes.
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A negative offset pulls the shadow's depth towards the viewer, so it passes the test against
    // the floor it lies on.
    glPolygonOffset(-1.0f, -1.0f);
    glBindVertexArray(_shadowArray);
    const auto count = static_cast<GLsizei>(_shadowInstances.size());
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, count);
    ++_stats.drawCalls;
    _stats.shadows = count;
    // Restores what Render set, because the see-through meshes are drawn next with the same depth
    // test and culling.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Replaces a stream buffer's contents and leaves it bound. Capacity only grows, at least doubling
// when it does: from 1000 bytes, a need for 1200 makes it 2000 and a need for 5000 makes it 5000.
void Renderer::Upload(unsigned int buffer, std::size_t bytes, const void* data, std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Orphaning the old storage lets the driver keep drawing last frame's data meanwhile.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

} // namespace Engine
