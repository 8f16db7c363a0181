#pragma once
// A TrueType font with glyph atlases baked on the CPU, one per standard pixel size, and the text
// layout the overlay draws from. Text sizes between the standard ones scale the next larger
// atlas, so tweened labels do not bake a new atlas every frame.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/ScreenRect.h"

namespace Engine {

struct GlyphQuad {
    ScreenRect rect;   // screen pixels
    ScreenRect uv;     // in the atlas, from its top-left
};

class Font {
public:
    struct Glyph {
        ScreenRect uv;
        Vector2 offsetMin{0.0f, 0.0f};   // from the pen on the baseline to the glyph's top-left, y down
        Vector2 offsetMax{0.0f, 0.0f};   // to its bottom-right
        float advance = 0.0f;
    };
    struct Atlas {
        int pixelSize = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;   // one byte per texel, rows from the top
        std::vector<Glyph> glyphs;
        int texture = -1;                      // the overlay's texture once uploaded
    };

    // The first of the usual Debian font files that exists; empty, with an error line, if none.
    static std::filesystem::path FindSystemFont();

    bool Load(const std::filesystem::path& path);
    bool IsLoaded() const { return !_data.empty(); }

    // The atlas that text of `size` pixels is drawn from; baked on first use.
    Atlas& AtlasFor(float size);
    // Width of the widest line and height of the whole block, in pixels.
    Vector2 MeasureText(std::string_view text, float size);
    float LineHeight(float size) const;
    // Appends one quad per visible glyph of UTF-8 `text`, laid out left-aligned with the block's
    // bottom-left corner at `position`; lines break at '\n'.
    void Layout(std::string_view text, Vector2 position, float size, std::vector<GlyphQuad>& quads);

private:
    float MetricScale(float size) const;
    const Glyph& Find(const Atlas& atlas, char32_t codepoint) const;
    bool Bake(Atlas& atlas) const;

    std::vector<unsigned char> _data;
    int _ascent = 0;    // font units
    int _descent = 0;   // font units, negative
    int _lineGap = 0;
    float _unitsToPixelHeight = 0.0f;   // scale for a one-pixel line
    std::vector<Atlas> _atlases;
};

} // namespace Engine
