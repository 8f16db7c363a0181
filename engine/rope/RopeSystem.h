#pragma once
// Steps every enabled rope once per frame in the animation phase, after navigation has moved the
// agents the ropes are pinned to, with fixed sub-steps so the simulation does not depend on frame time;
// and draws each rope as a chain of thin cylinders in the rope's colour.
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/DrawItemSource.h"

namespace Engine {

class Rope;
class RopeAttachment;

class RopeSystem : public WorldSystem, public DrawItemSource {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 4;

    explicit RopeSystem(World& world);
    ~RopeSystem() override;

    void Add(Rope& rope);
    void Remove(Rope& rope);
    void Add(RopeAttachment& attachment);
    void Remove(RopeAttachment& attachment);
    const std::vector<Rope*>& Ropes() const { return _ropes; }

    void OnAnimation(float deltaTime) override;
    void StepOnce();
    void AppendDrawItems(RenderSystem& rendering, std::vector<DrawItem>& items) override;

private:
    std::vector<Rope*> _ropes;
    std::vector<RopeAttachment*> _attachments;
    float _accumulator = 0.0f;
};

} // namespace Engine
