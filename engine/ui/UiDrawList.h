#pragma once
// What the interface draws in one frame, in order, as plain data: quads in screen pixels (origin
// bottom-left), text runs, and stencil masks. The canvas system fills it; the renderer adapter
// replays it on the GPU overlay, and tests read it without any GL context.
//
// Stencil: masks nest. A mask's reference value is its nesting depth (1 for the outermost).
// Between BeginMask and EndMaskShape the quads are the mask's shape: they are not shown, and
// where their texture is opaque they raise the stencil from reference - 1 to reference (an
// inverted mask first raises the whole enclosing region and its shape cuts holes back down).
// Content drawn after EndMaskShape is tested against the reference, so it shows only inside
// the shape, or only outside it for an inverted mask, and always within the enclosing masks.
// EndMask drops back to the enclosing mask's reference.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine::UI {

class UiDrawList {
public:
    enum class CommandType { Quad, Text, BeginMask, EndMaskShape, EndMask };

    struct Quad {
        std::array<Vector2, 4> corners;   // screen pixels: bottom-left, bottom-right, top-right, top-left
        std::array<Vector2, 4> uvs;       // 0..1 from the texture's top-left
        Color color;                      // group alpha applied; opaque white for mask shapes
        int texture = 0;                  // an interface texture id (0: the sprite atlas)
        int stencilReference = 0;         // the mask depth it is drawn in; 0 draws unmasked
        bool maskShape = false;           // part of a mask's shape rather than visible content
    };
    struct TextRun {
        std::uint32_t offset = 0;   // into the list's text buffer; see TextOf
        std::uint32_t length = 0;
        Vector2 position{0.0f};     // bottom-left of the run's one-line block, screen pixels; runs draw upright
        float size = 0.0f;          // pixels
        Color color;
        int font = 0;
        int stencilReference = 0;
    };
    struct Command {
        CommandType type = CommandType::Quad;
        std::uint32_t index = 0;      // into Quads() or TextRuns()
        int stencilReference = 0;     // for mask commands: the mask's reference value
        bool inverted = false;        // for BeginMask
    };

    // Keeps the buffers' capacity, so a steady frame allocates nothing.
    void Clear();

    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color, int texture);
    void AddText(std::string_view text, Vector2 position, float size, Color color, int font);
    void BeginMask(bool inverted);
    void EndMaskShape();
    void EndMask();

    const std::vector<Command>& Commands() const { return _commands; }
    const std::vector<Quad>& Quads() const { return _quads; }
    const std::vector<TextRun>& TextRuns() const { return _texts; }
    std::string_view TextOf(const TextRun& run) const { return std::string_view(_text).substr(run.offset, run.length); }
    // Masks open at this point of the list.
    int MaskDepth() const { return static_cast<int>(_masks.size()); }
    bool IsShaping() const { return _shaping; }

private:
    std::vector<Command> _commands;
    std::vector<Quad> _quads;
    std::vector<TextRun> _texts;
    std::string _text;
    std::vector<bool> _masks;   // inverted flags of the open masks
    bool _shaping = false;
};

} // namespace Engine::UI
