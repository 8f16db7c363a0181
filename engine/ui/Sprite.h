#pragma once
// A picture for images: a region of an interface texture. The sprite atlas holds the built-in
// ones; game code may describe regions of textures it registers with the interface renderer.
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/ScreenRect.h"

namespace Engine::UI {

// The texture id of the built-in sprite atlas.
inline constexpr int kAtlasTexture = 0;

struct Sprite {
    std::string_view name;
    int texture = kAtlasTexture;
    ScreenRect uv;                  // 0..1 from the texture's top-left, as the overlay samples it
    Vector2 size{0.0f, 0.0f};       // pixels: the sprite's native size
    Vector4 border{0.0f};           // pixels kept unstretched by sliced images: left, bottom, right, top
};

} // namespace Engine::UI
