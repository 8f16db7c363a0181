#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace Engine::UI {

namespace {

bool IsAxisAligned(const UiDrawList::Quad& quad) {
    const auto& c = quad.corners;
    const auto& uv = quad.uvs;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && uv[0].y == uv[1].y &&
           uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x;
}

ScreenRect Bounds(const std::array<Vector2, 4>& points) {
    Vector2 min = points[0];
    Vector2 max = points[0];
    for (const Vector2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace

void UiRenderer::RegisterTexture(int texture, TextureId overlayTexture) {
    if (texture < 0) return;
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
    if (texture < 0 || static_cast<std::size_t>(texture) >= _textures.size()) return kWhiteTexture;
    const TextureId found = _textures[static_cast<std::size_t>(texture)];
    return found != kNoTexture ? found : kWhiteTexture;
}

void UiRenderer::Submit(Overlay& overlay, const UiDrawList& list) {
    for (const UiDrawList::Command& command : list.Commands()) {
        switch (command.type) {
            case UiDrawList::CommandType::Quad: {
                const UiDrawList::Quad& quad = list.Quads()[command.index];
                const TextureId texture = OverlayTexture(overlay, quad.texture);
                const ScreenRect rect = IsAxisAligned(quad)
                                            ? ScreenRect{quad.corners[0].x, quad.corners[0].y,
                                                         quad.corners[1].x - quad.corners[0].x,
                                                         quad.corners[3].y - quad.corners[0].y}
                                            : Bounds(quad.corners);
                // The overlay draws upright rectangles only: a rotated or radial piece shows as
                // its bounds until it takes free corners.
                const ScreenRect uv = IsAxisAligned(quad)
                                          ? ScreenRect{quad.uvs[3].x, quad.uvs[3].y, quad.uvs[2].x - quad.uvs[3].x,
                                                       quad.uvs[0].y - quad.uvs[3].y}
                                          : Bounds(quad.uvs);
                overlay.DrawQuad(rect, uv, quad.color, texture);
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
