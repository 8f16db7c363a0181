#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
} // namespace

void CameraSystem::Add(VirtualCamera& camera) { AddOnce(_cameras, camera); }
void CameraSystem::Remove(VirtualCamera& camera) { RemoveFrom(_cameras, camera); }
void CameraSystem::Add(CameraBrain& brain) { AddOnce(_brains, brain); }
void CameraSystem::Remove(CameraBrain& brain) { RemoveFrom(_brains, brain); }

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _cameras) {
        if (!best || camera->GetPriority() > best->GetPriority() ||
            (camera->GetPriority() == best->GetPriority() && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

void CameraSystem::OnCamera(float deltaTime) {
    const double time = GetWorld().GetTime().time;
    for (size_t i = 0; i < _brains.size(); ++i) {
        CameraBrain* brain = _brains[i];
        GetWorld().SafeCall(*brain, "CameraBrain", [&] { brain->UpdateBrain(deltaTime, time); });
    }
}

} // namespace Engine
