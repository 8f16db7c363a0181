/*
 * Draws a finished list in its own order, so that masks open and close around the right quads and
 * text. Each quad's texture id is turned into an overlay texture through a table indexed by id,
 * which is filled as ids turn up. The table holds for one overlay at a time, and an id with
 * nothing behind it draws with the white texture.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextures.h"

namespace Engine::UI {

void UiRenderer::RegisterTexture(int texture, TextureId overlayTexture) {
    if (texture < 0) return;
    // Ids index the table directly: registering id 5 in an empty table makes six entries, and 0 to
    // 4 hold kNoTexture until they get a texture of their own.
    if (static_cast<std::size_t>(texture) >= _textures.size()) _textures.resize(static_cast<std::size_t>(texture) + 1, kNoTexture);
    _textures[static_cast<std::size_t>(texture)] = overlayTexture;
}

TextureId UiRenderer::OverlayTexture(Overlay& overlay, int texture) {
    // Another overlay holds none of the textures registered for the first one.
    if (_overlay != nullptr && _overlay != &overlay) _textures.clear();
    _overlay = &overlay;
    if (texture == kAtlasTexture && (_textures.empty() || _textures[0] == kNoTexture)) {
        const SpriteAtlas& atlas = SpriteAtlas::Default();
        RegisterTexture(kAtlasTexture,
                        overlay.CreateTexture(SpriteAtlas::kWidth, SpriteAtlas::kHeight, atlas.Pixels().data()));
    }
    const bool known = texture >= 0 && static_cast<std::size_t>(texture) < _textures.size() &&
                       _textures[static_cast<std::size_t>(texture)] != kNoTexture;
    // An id that is still unknown is looked up again for every quad, so a picture added between
    // two frames is found.
    if (!known) {
        if (const UiTextures::Picture* picture = UiTextures::Find(texture)) {
            RegisterTexture(texture, overlay.CreateTexture(picture->width, picture->height, picture->rgba.data(),
                                                           picture->smooth));
        }
    }
    // Checked again, since the registrations above may have grown the table, while an id found
    // nowhere can still lie outside it.
    if (texture < 0 || static_cast<std::size_t>(texture) >= _textures.size()) return kWhiteTexture;
    const TextureId found = _textures[static_cast<std::size_t>(texture)];
    return found != kNoTexture ? found : kWhiteTexture;
}

void UiRenderer::Submit(Overlay& overlay, const UiDrawList& list) {
    for (const UiDrawList::Command& command : list.Commands()) {
        switch (command.type) {
            case UiDrawList::CommandType::Quad: {
                // The index counts within the array of the command's own type.
                const UiDrawList::Quad& quad = list.Quads()[command.index];
                const TextureId texture = OverlayTexture(overlay, quad.texture);
                overlay.DrawQuad(quad.corners, quad.uvs, quad.color, texture);
                break;
            }
            case UiDrawList::CommandType::Text: {
                const UiDrawList::TextRun& run = list.TextRuns()[command.index];
                overlay.DrawText(list.TextOf(run), run.position, run.size, run.color, run.font);
                break;
            }
            case UiDrawList::CommandType::BeginMask: overlay.BeginMask(command.inverted); break;
            case UiDrawList::CommandType::EndMaskShape: overlay.EndMaskShape(); break;
            case UiDrawList::CommandType::EndMask: overlay.EndMask(); break;
        }
    }
}

} // namespace Engine::UI
