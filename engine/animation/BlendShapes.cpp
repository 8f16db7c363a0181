/*
 * Keeps the weights in a vector whose size is the shape count, so resizing it decides which
 * indices the setter and getter accept.
 */
#include "engine/animation/BlendShapes.h"

#include "engine/math/Mathf.h"

namespace Engine {

BlendShapes::BlendShapes(int shapeCount) { SetBlendShapeCount(shapeCount); }

void BlendShapes::SetBlendShapeCount(int shapeCount) {
    // Shrinking drops the weights past the new end; a negative count empties the list.
    _weights.resize(static_cast<size_t>(shapeCount > 0 ? shapeCount : 0), 0.0f);
}

void BlendShapes::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= GetBlendShapeCount()) return;
    // NaN is the one value unequal to itself, and it is stored as 0.
    _weights[static_cast<size_t>(index)] = weight == weight ? Clamp(weight, 0.0f, kMaxWeight) : 0.0f;
}

float BlendShapes::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= GetBlendShapeCount()) return 0.0f;
    return _weights[static_cast<size_t>(index)];
}

} // namespace Engine
