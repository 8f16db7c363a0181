/*
 * Keeps duplicate-free lists of cameras and brains, finds the winning camera by priority and then
 * activation stamp, and passes each frame's delta and the world's time on to the brains.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace Engine {

void CameraSystem::Add(VirtualCamera& camera) { AddOnce(_cameras, camera); }
void CameraSystem::Remove(VirtualCamera& camera) { RemoveFrom(_cameras, camera); }
void CameraSystem::Add(CameraBrain& brain) { AddOnce(_brains, brain); }
void CameraSystem::Remove(CameraBrain& brain) { RemoveFrom(_brains, brain); }

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _cameras) {
        // Stamps only grow, so the larger one is newer: priorities 10, 10, 5 with stamps 3, 7, 9
        // select the second camera.
        if (!best || camera->GetPriority() > best->GetPriority() ||
            (camera->GetPriority() == best->GetPriority() && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

void CameraSystem::OnCamera(float deltaTime) {
    const double time = GetWorld().GetTime().time;
    // Indexing stays valid if an update adds a brain and the vector reallocates.
    for (size_t i = 0; i < _brains.size(); ++i) {
        CameraBrain* brain = _brains[i];
        GetWorld().SafeCall(*brain, "CameraBrain", [&] { brain->UpdateBrain(deltaTime, time); });
    }
}

} // namespace Engine
