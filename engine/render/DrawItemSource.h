#pragma once
// Something that adds its own draw items each frame besides the mesh renderers: particles and
// ropes, whose pieces are too many and too short-lived to be scene objects.
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class RenderSystem;

class DrawItemSource {
public:
    virtual ~DrawItemSource() = default;
    // Appends this frame's items; mesh ids are the render system's own (RenderSystem::Primitive).
    virtual void AppendDrawItems(RenderSystem& rendering, std::vector<DrawItem>& items) = 0;
};

} // namespace Engine
