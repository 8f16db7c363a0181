/*
 * Records drawing as one ordered command list whose quad and text entries index into side arrays.
 * A stack of open masks supplies the reference stamped on each entry. The calls for a mask run
 * BeginMask, shape quads, EndMaskShape, content, EndMask, and the shaping flag tells shape quads
 * from content.
 */
#include "engine/ui/UiDrawList.h"

namespace Engine::UI {

void UiDrawList::Clear() {
    _commands.clear();
    _quads.clear();
    _texts.clear();
    _text.clear();
    _masks.clear();
    _shaping = false;
}

void UiDrawList::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
                         int texture) {
    _commands.push_back({CommandType::Quad, static_cast<std::uint32_t>(_quads.size()), MaskDepth(), false});
    Quad& quad = _quads.emplace_back();
    quad.corners = corners;
    quad.uvs = uvs;
    // Only the texture's alpha shapes a mask, so a fading or tinted mask keeps its hole.
    quad.color = _shaping ? Color::White : color;
    quad.texture = texture;
    quad.stencilReference = MaskDepth();
    quad.maskShape = _shaping;
}

void UiDrawList::AddText(std::string_view text, Vector2 position, float size, Color color, int font) {
    if (text.empty() || _shaping) return;
    TextRun run;
    // An offset stays valid when _text reallocates as it grows; after a first run "Hi" the next
    // one starts at 2.
    run.offset = static_cast<std::uint32_t>(_text.size());
    run.length = static_cast<std::uint32_t>(text.size());
    run.position = position;
    run.size = size;
    run.color = color;
    run.font = font;
    run.stencilReference = MaskDepth();
    _text.append(text);
    _commands.push_back({CommandType::Text, static_cast<std::uint32_t>(_texts.size()), run.stencilReference, false});
    _texts.push_back(run);
}

void UiDrawList::BeginMask(bool inverted) {
    if (_shaping) return;
    _masks.push_back(inverted);
    _shaping = true;
    // The push comes first, so MaskDepth() already counts this mask: 1 for an outermost one, 2 for
    // one opened in its content.
    _commands.push_back({CommandType::BeginMask, 0, MaskDepth(), inverted});
}

void UiDrawList::EndMaskShape() {
    if (!_shaping) return;
    _shaping = false;
    _commands.push_back({CommandType::EndMaskShape, 0, MaskDepth(), _masks.back()});
}

void UiDrawList::EndMask() {
    if (_masks.empty()) return;
    _shaping = false;
    // Recorded before the pop, so the command carries the closing mask's own depth and flag.
    _commands.push_back({CommandType::EndMask, 0, MaskDepth(), _masks.back()});
    _masks.pop_back();
}

} // namespace Engine::UI
