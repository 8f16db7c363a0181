/*
 * Lays heap objects out in a grid by turning an index into column, row and layer. Grid::Read
 * reports sizes below 1 in the level data, while SetGrid raises them to 1, so the divisions in the
 * position code never meet a zero.
 */
#include "game/economy/heaps/CubicHeap.h"

#include <algorithm>

#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/objects/Resource.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Heaps {

using Engine::Vector3;

CubicHeap::Grid CubicHeap::Grid::Read(const Engine::JsonReader& reader) {
    Grid grid;
    if (!reader.Exists()) return grid;
    Infrastructure::RejectUnknownFields(reader, {"heapSize", "padding", "resourceRotation"});
    reader.Read("heapSize", grid.heapSize).Read("padding", grid.padding).Read("resourceRotation", grid.resourceRotation);
    if (reader.Ok() && (grid.heapSize.x < 1 || grid.heapSize.y < 1)) {
        reader.Field("heapSize").Fail("expected at least 1 column and 1 row");
    }
    return grid;
}

void CubicHeap::SetGrid(const Grid& grid) {
    _grid = grid;
    _grid.heapSize = glm::max(_grid.heapSize, Engine::Vector2Int(1));
}

Vector3 CubicHeap::GetNewResourceRotation() const { return _grid.resourceRotation; }

Vector3 CubicHeap::GetNewResourcePosition(const Resource& resource) const {
    // The heap asks before it lists the object, so Count() is the index the object is about to
    // get.
    return GetNewResourcePosition(resource.Bounds(), Count());
}

Vector3 CubicHeap::GetNewResourcePosition(Vector3 meshSize, int index) const {
    const int columns = _grid.heapSize.x;
    const int rows = _grid.heapSize.y;
    // In a 2 by 2 grid, index 5 is column 1, row 0 of layer 1.
    const int column = index % columns;
    const int row = (index % (columns * rows)) / columns;
    const int layer = index / (columns * rows);
    const Vector3 size = GetSettings().resourceSize;
    const Vector3 step = meshSize + _grid.padding;
    // Subtracting half the span centres the block: two columns sit at -0.5 and +0.5 steps, three
    // at -1, 0 and +1. Layers are not centred and grow from 0.
    return Vector3(size.x * (step.x * (static_cast<float>(column) - (columns - 1) * 0.5f)),
                   size.y * (step.y * static_cast<float>(layer)),
                   size.z * (step.z * (static_cast<float>(row) - (rows - 1) * 0.5f)));
}

} // namespace Gameplay::Heaps
