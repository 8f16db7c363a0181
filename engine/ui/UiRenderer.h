#pragma once
// Replays the interface's draw list on the render module's overlay: uploads the sprite atlas and
// the game's pictures (UiTextures) to the overlay on first use, maps interface texture ids to overlay textures, and turns masks into
// the overlay's stencil masks. The canvas system owns one and runs it in the overlay pass.
#include <vector>

#include "engine/render/Overlay.h"

namespace Engine::UI {

class UiDrawList;

class UiRenderer {
public:
    // Needs the overlay's context current and its Begin called: inside the overlay pass.
    void Submit(Overlay& overlay, const UiDrawList& list);
    // Quads of interface texture `texture` draw with the overlay's `overlayTexture`; the atlas
    // (kAtlasTexture) is registered by itself.
    void RegisterTexture(int texture, TextureId overlayTexture);

private:
    TextureId OverlayTexture(Overlay& overlay, int texture);

    const Overlay* _overlay = nullptr;
    std::vector<TextureId> _textures;   // by interface texture id
};

} // namespace Engine::UI
