/*
 * Builds the view matrix as the inverse of the pose, and a left-handed perspective with OpenGL's
 * depth range of -1 to 1.
 */
#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {

Matrix4 CameraView::View() const {
    return glm::mat4_cast(glm::conjugate(glm::normalize(rotation))) * glm::translate(Matrix4(1.0f), -position);
}

Matrix4 CameraView::Projection() const {
    // A viewport without height gets a square aspect instead of a division by zero.
    const float aspect = viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

} // namespace Engine
