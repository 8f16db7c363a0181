/*
 * Turns triangles and solid boxes into a ready NavMesh by voxelising the level and refining the
 * result step by step. Settings, indices and extent are checked first, since the later steps
 * divide by the cell sizes and index the vertices without looking again. The data then passes from
 * a solid voxel grid to a compact one, to regions, contours, polygons and height detail, and is
 * finally packed into one Detour tile with a query object on top. Each stage reads the one before,
 * so the order is fixed, and failures leave through one helper that logs the reason and returns
 * null.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Rotation.h"

namespace Engine {

namespace {

// dtCreateNavMeshData refuses polygons with more vertices than Detour's own limit, which is also
// six, so this cannot be raised here alone.
constexpr int kVerticesPerPolygon = 6;
// Size of the node pool a path search works in; a search that runs out of nodes can end before it
// reaches its target.
constexpr int kQueryNodes = 8192;
constexpr unsigned short kWalkableFlag = 1;   // the default query filter skips polygons without flags

// Forwards Recast's own error lines (they say which buffer or limit failed) to the engine log.
class RecastLog : public rcContext {
protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Warnings and progress lines are dropped. The text is built from the given length instead
        // of relying on a terminator.
        if (category == RC_LOG_ERROR) Log::Error("[Navigation] " + std::string(message, static_cast<size_t>(length)));
    }
};

// One deleter serves all five Recast types: overload resolution picks the matching free function,
// so memory from Recast's allocator goes back to it and never through delete.
struct RecastDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

// Lets Build return early at any stage without freeing the earlier ones by hand.
template <typename T>
using RecastPointer = std::unique_ptr<T, RecastDeleter>;

// Has Build's return type, so a failing step can log and leave in a single return statement.
std::unique_ptr<NavMesh> Fail(const std::string& why) {
    Log::Error("[Navigation] Cannot bake the navigation mesh: " + why);
    return nullptr;
}

// Empty when the settings make sense; otherwise what is wrong with them.
std::string CheckSettings(const NavMeshBuildSettings& settings) {
    // The tests are written as a negated "good" condition because every comparison with NaN is
    // false: a NaN setting fails here, while `cellSize <= 0` would let it through.
    if (!(settings.cellSize > 0.0f)) return "cell size must be positive";
    if (!(settings.cellHeight > 0.0f)) return "cell height must be positive";
    if (!(settings.agentRadius >= 0.0f)) return "agent radius must not be negative";
    // Recast needs a walkable height of at least three cells. With the default cell height of 0.1
    // the shortest accepted agent is 0.3 units tall.
    if (!(settings.agentHeight >= settings.cellHeight * 3.0f)) return "agent height must be at least three cell heights";
    if (!(settings.agentMaxClimb >= 0.0f)) return "agent max climb must not be negative";
    if (!(settings.agentMaxSlope >= 0.0f && settings.agentMaxSlope < 90.0f)) return "agent max slope must be in [0, 90)";
    return {};
}

// Returns an empty string when all is well, like CheckSettings. Passing also proves there is at
// least one vertex, because an index exists and lies in range; MakeConfig and Build rely on that
// when they take the address of vertices[0].
std::string CheckGeometry(std::span<const Vector3> vertices, std::span<const int> indices) {
    if (indices.empty()) return "no triangles";
    if (indices.size() % 3 != 0) return "the index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    for (size_t i = 0; i < indices.size(); ++i) {
        // The sign is tested first, as a negative index cast to size_t would become a huge number
        // and lose its meaning.
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices.size()) {
            return "index " + std::to_string(i) + " points at vertex " + std::to_string(indices[i]) + " of " +
                   std::to_string(vertices.size());
        }
    }
    return {};
}

// The voxel grid is allocated whole: beyond this many cells a side the bake would take more memory and
// time than a level can spend (and far beyond, Recast's integer sizes overflow).
constexpr float kMaxCellsPerSide = 4096.0f;

// Must run after CheckSettings, since it divides by the cell size. At the default 0.2 the limit is
// 4096 * 0.2 = 819.2 units a side; halving the cell size halves it. Vertices that no triangle uses
// count too, as they also widen the grid's bounds.
std::string CheckExtent(const NavMeshBuildSettings& settings, std::span<const Vector3> vertices) {
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const Vector3& vertex : vertices) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z)) {
            return "a vertex is not a finite number";
        }
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const float across = (high.x - low.x) / settings.cellSize;
    const float along = (high.z - low.z) / settings.cellSize;
    if (across <= kMaxCellsPerSide && along <= kMaxCellsPerSide) return {};
    return "the geometry spans " + std::to_string(high.x - low.x) + " by " + std::to_string(high.z - low.z) +
           " world units, more than " + std::to_string(static_cast<int>(kMaxCellsPerSide)) + " cells a side";
}

rcConfig MakeConfig(const NavMeshBuildSettings& settings, std::span<const Vector3> vertices) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Rounding goes against the agent: height and radius up, climb down, so voxels never grant
    // more than the settings allow. The defaults give ceil(1.8 / 0.1) = 18 cells of clearance,
    // floor(0.4 / 0.1) = 4 of climb and ceil(0.4 / 0.2) = 2 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(settings.edgeMaxLength / config.cs);
    config.maxSimplificationError = settings.edgeMaxError;
    // The settings give the side of a square, Recast wants an area in cells: 8 becomes 64 and 20
    // becomes 400.
    config.minRegionArea = static_cast<int>(settings.regionMinSize * settings.regionMinSize);
    config.mergeRegionArea = static_cast<int>(settings.regionMergeSize * settings.regionMergeSize);
    config.maxVertsPerPoly = kVerticesPerPolygon;
    // Recast accepts either zero or at least 0.9 cells here, so smaller values switch sampling
    // off. The default becomes 6 * 0.2 = 1.2 units.
    config.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : config.cs * settings.detailSampleDistance;
    config.detailSampleMaxError = config.ch * settings.detailSampleMaxError;

    // Only the triangles' vertices set the bounds; solid boxes do not enlarge the grid, and
    // FillSolids clips them to it.
    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), config.bmin, config.bmax);
    // Room above the highest surface, so a flat level still has a clearance to measure.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Adds, in every cell column a box covers, a solid span from its underside to its top. The
// rasterised top face keeps its walkable flag when the spans merge; enclosed ground loses it.
bool FillSolids(rcContext& context, rcHeightfield& field, std::span<const NavMeshSolidBox> solids, int mergeThreshold) {
    const float inverseHeight = 1.0f / field.ch;
    for (const NavMeshSolidBox& box : solids) {
        const Quaternion toLocal = Inverse(box.rotation);
        // World up seen from the box's own axes. Working in that frame turns a rotated box into
        // three pairs of axis-aligned planes.
        const Vector3 up = Rotate(toLocal, Vectors::Up);
        Vector3 low(std::numeric_limits<float>::max());
        Vector3 high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner number picks the sign of one axis: corner 5 (binary 101) is
            // (+1, -1, +1).
            const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
            const Vector3 point = box.center + Rotate(box.rotation, box.halfSize * sign);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // Columns under the box's world bounds, clipped to the grid. A box wholly outside leaves
        // first greater than last, so the loops do not run.
        const int firstX = std::max(0, static_cast<int>(std::floor((low.x - field.bmin[0]) / field.cs)));
        const int lastX = std::min(field.width - 1, static_cast<int>(std::floor((high.x - field.bmin[0]) / field.cs)));
        const int firstZ = std::max(0, static_cast<int>(std::floor((low.z - field.bmin[2]) / field.cs)));
        const int lastZ = std::min(field.height - 1, static_cast<int>(std::floor((high.z - field.bmin[2]) / field.cs)));

        for (int z = firstZ; z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) {
                // Where the vertical line through the cell's centre enters and leaves the box.
                const Vector3 cellCenter(field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs, box.center.y,
                                         field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs);
                // The line starts at the height of the box's centre, and rotation keeps lengths,
                // so enter and leave come out as world-unit offsets from box.center.y.
                const Vector3 origin = Rotate(toLocal, cellCenter - box.center);
                float enter = std::numeric_limits<float>::lowest();
                float leave = std::numeric_limits<float>::max();
                bool inside = true;
                for (int axis = 0; axis < 3 && inside; ++axis) {
                    // The vertical line runs parallel to this pair of faces: dividing would blow
                    // up, and the line is either between them for its whole length or never.
                    if (std::abs(up[axis]) < 1e-6f) {
                        inside = std::abs(origin[axis]) <= box.halfSize[axis];
                        continue;
                    }
                    // Distances to the two opposite faces. Up may point against the axis, so
                    // either can come first, hence the min and max below. The line is inside the
                    // box only where all three intervals overlap.
                    const float a = (-box.halfSize[axis] - origin[axis]) / up[axis];
                    const float b = (box.halfSize[axis] - origin[axis]) / up[axis];
                    enter = std::max(enter, std::min(a, b));
                    leave = std::min(leave, std::max(a, b));
                    inside = enter <= leave;
                }
                if (!inside) continue;
                const float bottom = (box.center.y + enter - field.bmin[1]) * inverseHeight;
                const float top = (box.center.y + leave - field.bmin[1]) * inverseHeight;
                // The box ends below the grid's floor in this column; clamping would otherwise
                // turn it into a false span at the bottom.
                if (top < 0.0f) continue;
                // Bottom rounds down and top up, with at least one cell between them. For a box
                // centred at y = 1 with half height 1, a grid floor at 0 and cells of 0.1, enter =
                // -1 and leave = 1 give the span 0 to 20.
                const int spanMin = std::clamp(static_cast<int>(std::floor(bottom)), 0, RC_SPAN_MAX_HEIGHT);
                const int spanMax = std::clamp(static_cast<int>(std::ceil(top)), spanMin + 1, RC_SPAN_MAX_HEIGHT);
                // The span itself is unwalkable; within mergeThreshold cells of a walkable top,
                // the merged span keeps the walkable area.
                if (!rcAddSpan(&context, field, x, z, static_cast<unsigned short>(spanMin),
                               static_cast<unsigned short>(spanMax), RC_NULL_AREA, mergeThreshold)) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    return Build(geometry.Vertices(), geometry.Indices(), geometry.Solids(), settings);
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                               std::span<const NavMeshSolidBox> solids,
                                               const NavMeshBuildSettings& settings) {
    if (std::string fault = CheckSettings(settings); !fault.empty()) return Fail(fault);
    if (std::string fault = CheckGeometry(vertices, indices); !fault.empty()) return Fail(fault);
    if (std::string fault = CheckExtent(settings, vertices); !fault.empty()) return Fail(fault);

    RecastLog context;
    // Safe to compute only now: it divides by the cell sizes and reads the first vertex.
    const rcConfig config = MakeConfig(settings, vertices);
    const float* vertexData = &vertices[0].x;
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(indices.size() / 3);

    RecastPointer<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return Fail("out of memory for the " + std::to_string(config.width) + "x" + std::to_string(config.height) +
                    " voxel grid");
    }

    // Everything starts unwalkable and only triangles within the slope limit are marked. Steep
    // ones are still rasterised, so walls remain as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertexData, vertexCount, indices.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertexData, vertexCount, indices.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb)) {
        return Fail("rasterizing the triangles failed");
    }
    // Has to come before the filters, which judge ledges and headroom from the spans present at
    // that moment.
    if (!FillSolids(context, *solid, solids, config.walkableClimb)) return Fail("filling the solid boxes failed");

    // This filter adds walkable spans, such as kerbs within climbing height; the next two take
    // away ledges and places with too little headroom, so they must see its result.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPointer<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return Fail("building the compact heightfield failed");
    }
    solid.reset();

    // Shrinks the area by the agent's radius, which lets paths treat the agent as a point. Regions
    // are built from the distance field, so erosion has to precede both.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return Fail("eroding the walkable area failed");
    if (!rcBuildDistanceField(&context, *compact)) return Fail("building the distance field failed");
    // The border size is 0 because a single tile has no neighbours to match up with.
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Fail("building regions failed");
    }

    RecastPointer<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Fail("tracing contours failed");
    }

    RecastPointer<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return Fail("building polygons failed");
    }
    if (polygons->npolys == 0) return Fail("no walkable surface: no face looks up within the slope limit with room above");

    RecastPointer<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return Fail("building the height detail failed");
    }
    // Kept until here because the height detail samples the compact field.
    compact.reset();
    contours.reset();

    // Voxels round a surface up into the cell above it; lowering by a cell puts the mesh on
    // ground that lies on a cell boundary (a floor at y = 0) and never above the real surface.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= config.ch;

    // Recast leaves the flags at zero, so without this pass queries would find no polygon at all.
    for (int i = 0; i < polygons->npolys; ++i) {
        if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kWalkableFlag;
    }

    // Holds borrowed pointers into polygons and detail; both must stay alive until
    // dtCreateNavMeshData has copied them into its own block.
    dtNavMeshCreateParams parameters{};
    parameters.verts = polygons->verts;
    parameters.vertCount = polygons->nverts;
    parameters.polys = polygons->polys;
    parameters.polyAreas = polygons->areas;
    parameters.polyFlags = polygons->flags;
    parameters.polyCount = polygons->npolys;
    parameters.nvp = polygons->nvp;
    parameters.detailMeshes = detail->meshes;
    parameters.detailVerts = detail->verts;
    parameters.detailVertsCount = detail->nverts;
    parameters.detailTris = detail->tris;
    parameters.detailTriCount = detail->ntris;
    // Detour takes the agent's size in world units, so these come from the settings and not from
    // the rounded cell counts in config.
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.agentMaxClimb;
    rcVcopy(parameters.bmin, polygons->bmin);
    rcVcopy(parameters.bmax, polygons->bmax);
    // Polygon vertices are stored as cell steps from bmin, so moving the bounds lowers them by the
    // same one cell as the detail vertices above. The two shifts must stay equal.
    parameters.bmin[1] -= config.ch;
    parameters.bmax[1] -= config.ch;
    parameters.cs = config.cs;
    parameters.ch = config.ch;
    parameters.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    // Detour indexes a tile's vertices with 16 bits, so a large or very detailed level can fail
    // here; larger cells or a looser outline reduce the count.
    if (!dtCreateNavMeshData(&parameters, &data, &dataSize)) {
        return Fail("the polygon mesh does not fit one tile (" + std::to_string(polygons->nverts) + " vertices)");
    }

    std::unique_ptr<dtNavMesh, NavMesh::DetourDeleter> mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return Fail("out of memory for the navigation mesh");
    }
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds. On failure ownership
    // stays here, so it is freed by hand; after success that would be a double free.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return Fail("the navigation mesh rejected its own data");
    }

    std::unique_ptr<dtNavMeshQuery, NavMesh::DetourDeleter> query(dtAllocNavMeshQuery());
    // The query keeps a plain pointer to the mesh, so the mesh must outlive it. Moving the
    // unique_ptr below does not change that address.
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return Fail("out of memory for queries");

    return std::unique_ptr<NavMesh>(new NavMesh(std::move(mesh), std::move(query), settings));
}

} // namespace Engine
