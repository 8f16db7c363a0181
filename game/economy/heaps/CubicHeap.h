#pragma once
// A heap laid out as a grid: each layer is a centred X-by-Z block of columns and rows, layers stack
// upward, and every object takes the same turn. Storage piles and machine outputs use it.
#include "engine/math/Vector.h"
#include "game/economy/heaps/Heap.h"

namespace Gameplay::Heaps {

class CubicHeap : public Heap {
public:
    struct Grid {
        Engine::Vector2Int heapSize{2, 2};           // columns along X, rows along Z, per layer; each at least 1
        Engine::Vector3 padding{0.0f};             // gap added to the mesh size on each axis
        Engine::Vector3 resourceRotation{0.0f};    // Euler degrees every object takes

        // Strict, as Heap::Settings::Read: {"heapSize": [x, z], "padding", "resourceRotation"}, all optional.
        static Grid Read(const Engine::JsonReader& reader);
    };
    void SetGrid(const Grid& grid);
    const Grid& GetGrid() const { return _grid; }

    Engine::Vector3 GetNewResourceRotation() const override;
    // The slot of the object's own index (the count before it was received), with its mesh.
    Engine::Vector3 GetNewResourcePosition(const Resource& resource) const override;
    Engine::Vector3 GetNewResourcePosition(Engine::Vector3 meshSize, int index) const override;

private:
    Grid _grid;
};

} // namespace Gameplay::Heaps
