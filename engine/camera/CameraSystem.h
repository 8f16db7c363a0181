#pragma once
// The world's virtual cameras and brains; updates every brain in the camera phase.
#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

class CameraSystem : public WorldSystem {
public:
    explicit CameraSystem(World& world) : WorldSystem(world) {}

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // The live camera of highest priority; the most recently activated among equals.
    VirtualCamera* HighestPriority() const;
    const std::vector<VirtualCamera*>& Cameras() const { return _cameras; }
    std::uint64_t NextStamp() { return ++_stamp; }

    void OnCamera(float deltaTime) override;

private:
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
    std::uint64_t _stamp = 0;
};

} // namespace Engine
