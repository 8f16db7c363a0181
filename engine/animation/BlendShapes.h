#pragma once
// The blend-shape weights of a model's mesh, 0..100 each (the backpack's swell is shape 0). The
// renderer will deform or scale the model by them; gameplay and tweens only set and read them.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class BlendShapes : public Component {
public:
    static constexpr float kMaxWeight = 100.0f;

    explicit BlendShapes(int shapeCount = 1);

    int GetBlendShapeCount() const { return static_cast<int>(_weights.size()); }
    // Shapes added start at weight 0.
    void SetBlendShapeCount(int shapeCount);

    // Clamped to 0..100; an index the mesh lacks is ignored, and reads 0.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    std::vector<float> _weights;
};

} // namespace Engine
