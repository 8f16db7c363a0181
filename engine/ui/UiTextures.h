#pragma once
// Pictures the interface draws besides the built-in atlas: a game hands in its RGBA pixels once and
// gets the texture id its sprites name (Sprite::texture); the interface renderer uploads each one
// on first use on every overlay it draws with. The pixels are kept for the whole run.
#include <cstdint>
#include <vector>

namespace Engine::UI {

class UiTextures {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;   // rows from the top, four bytes a texel
        bool smooth = true;               // filtered when scaled
    };

    // The new texture's id, above the atlas's; -1 when the size does not match the pixels.
    static int Add(Picture picture);
    // Null for an id that was never added (the atlas's among them).
    static const Picture* Find(int texture);
};

} // namespace Engine::UI
