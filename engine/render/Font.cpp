/*
 * Loads a TrueType file, bakes its glyphs into coverage atlases and lays UTF-8 text out as quads.
 * Load must succeed first; after that AtlasFor bakes an atlas the first time a size needs it and
 * returns the stored one from then on. MeasureText and Layout decode text with the same function
 * and scale the same atlas, so the measured block matches the quads. Vertical metrics come from
 * the font itself, while advances and glyph boxes come from the atlas.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace Engine {

namespace {

// Must stay in ascending order, because BakedSizeFor takes the first entry that is large enough.
constexpr int kBakedSizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
constexpr int kMaxAtlasSide = 4096;

// Basic Latin, then Latin-1 and Latin Extended-A, then the typographic punctuation texts use.
constexpr char32_t kFirstAscii = 32;
// The counts cover 32 to 126 and 160 to 383. Bake and Find both rely on them and on the order of
// the three groups, so a change here moves the glyph indices in both.
constexpr int kAsciiCount = 95;
constexpr char32_t kFirstLatin = 160;
constexpr int kLatinCount = 224;
constexpr std::array<int, 10> kPunctuation = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                              0x201D, 0x2022, 0x2026, 0x20AC, 0x2122};
constexpr char32_t kReplacement = '?';

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
};

// Decodes one UTF-8 sequence at `at` and moves past it; malformed bytes read as one replacement.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    // The caller guarantees that `at` is inside the text. At least this byte is consumed, so the
    // loops in MeasureText and Layout come to an end.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t codepoint = 0;
    // The lead byte's high bits give the number of continuation bytes, and its low bits start the
    // value. For C3 A9 the lead leaves 3, and 3 * 64 + 41 gives 233, an e with an acute accent.
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        codepoint = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < length; ++i) {
        // The offending byte is not consumed, so it starts the next character: C3 followed by 'A'
        // reads as '?' and then 'A'.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return codepoint;
}

// Rounds up so that glyphs are shrunk rather than enlarged: 18 uses the 20 pixel atlas at scale
// 0.9. Beyond the largest size there is no choice, and 200 stretches the 128 pixel atlas by
// 1.5625.
int BakedSizeFor(float size) {
    for (int baked : kBakedSizes) {
        if (static_cast<float>(baked) >= size) return baked;
    }
    return std::end(kBakedSizes)[-1];
}

} // namespace

std::filesystem::path Font::FindSystemFont() {
    std::string looked;
    for (const char* path : kSystemFonts) {
        // The error_code overload keeps an unreadable path from throwing, so the search goes on to
        // the next one.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
        looked += looked.empty() ? path : std::string(", ") + path;
    }
    Log::Error("[Render] No font found for text (install fonts-dejavu-core); looked for " + looked);
    return {};
}

bool Font::Load(const std::filesystem::path& path) {
    // Clearing first means a failed load leaves the font unloaded. It also ends the life of
    // atlases handed out earlier, so references from AtlasFor must not be kept across a Load.
    _data.clear();
    _atlases.clear();
    std::ifstream stream(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        Log::Error("[Render] Cannot read the font " + path.string());
        return false;
    }
    stbtt_GetFontVMetrics(&info, &_ascent, &_descent, &_lineGap);
    // The scale for one pixel is 1 / (ascent - descent), so multiplying by a text size later gives
    // that size's scale.
    _unitsToPixelHeight = stbtt_ScaleForPixelHeight(&info, 1.0f);
    _data = std::move(data);
    // Atlases are handed out by reference, so their storage must never move.
    _atlases.reserve(std::size(kBakedSizes));
    return true;
}

Font::Atlas& Font::AtlasFor(float size) {
    const int pixelSize = BakedSizeFor(size);
    for (Atlas& atlas : _atlases) {
        if (atlas.pixelSize == pixelSize) return atlas;
    }
    // The atlas is stored even when baking fails, so the failure is logged once and not retried on
    // each call. Callers recognise such an atlas by its empty glyph list.
    Atlas& atlas = _atlases.emplace_back();
    atlas.pixelSize = pixelSize;
    if (IsLoaded() && !Bake(atlas)) Log::Error("[Render] Cannot bake glyphs of " + std::to_string(pixelSize) + " pixels");
    return atlas;
}

bool Font::Bake(Atlas& atlas) const {
    std::vector<int> punctuation(kPunctuation.begin(), kPunctuation.end());
    // The three ranges write into one array, one after another, and that order becomes the index
    // order Find uses.
    std::vector<stbtt_packedchar> packed(kAsciiCount + kLatinCount + kPunctuation.size());
    const auto size = static_cast<float>(atlas.pixelSize);
    stbtt_pack_range ranges[3] = {};
    ranges[0] = {size, static_cast<int>(kFirstAscii), nullptr, kAsciiCount, packed.data(), 0, 0};
    ranges[1] = {size, static_cast<int>(kFirstLatin), nullptr, kLatinCount, packed.data() + kAsciiCount, 0, 0};
    ranges[2] = {size, 0, punctuation.data(), static_cast<int>(punctuation.size()),
                 packed.data() + kAsciiCount + kLatinCount, 0, 0};

    // Tries squares of 256, 512 and so on up to 4096 and keeps the first that holds all glyphs.
    // Coverage is cleared for each try, since a failed one may have drawn some of them.
    for (int side = 256; side <= kMaxAtlasSide; side *= 2) {
        atlas.coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context context;
        // Stride 0 means tightly packed rows. The one pixel of padding keeps filtered sampling
        // from picking up a neighbouring glyph.
        if (stbtt_PackBegin(&context, atlas.coverage.data(), side, side, 0, 1, nullptr) == 0) return false;
        const int packedAll = stbtt_PackFontRanges(&context, _data.data(), 0, ranges, 3);
        stbtt_PackEnd(&context);
        if (packedAll == 0) continue;

        atlas.width = atlas.height = side;
        const float texel = 1.0f / static_cast<float>(side);
        atlas.glyphs.clear();
        for (const stbtt_packedchar& glyph : packed) {
            const ScreenRect uv{glyph.x0 * texel, glyph.y0 * texel, (glyph.x1 - glyph.x0) * texel,
                                (glyph.y1 - glyph.y0) * texel};
            atlas.glyphs.push_back({uv, {glyph.xoff, glyph.yoff}, {glyph.xoff2, glyph.yoff2}, glyph.xadvance});
        }
        return true;
    }
    atlas.coverage.clear();
    return false;
}

// Needs a baked atlas, since even the fallback indexes its glyphs. 'A' (65) is at 33, code point
// 233 at 95 + 73 = 168, and the bullet, seventh in the punctuation list, at 95 + 224 + 6 = 325.
const Font::Glyph& Font::Find(const Atlas& atlas, char32_t codepoint) const {
    if (codepoint >= kFirstAscii && codepoint < kFirstAscii + kAsciiCount) {
        return atlas.glyphs[codepoint - kFirstAscii];
    }
    if (codepoint >= kFirstLatin && codepoint < kFirstLatin + kLatinCount) {
        return atlas.glyphs[kAsciiCount + (codepoint - kFirstLatin)];
    }
    for (std::size_t i = 0; i < kPunctuation.size(); ++i) {
        if (static_cast<char32_t>(kPunctuation[i]) == codepoint) return atlas.glyphs[kAsciiCount + kLatinCount + i];
    }
    return atlas.glyphs[kReplacement - kFirstAscii];
}

float Font::MetricScale(float size) const { return _unitsToPixelHeight * size; }

// The descent is negative, so subtracting it adds the part below the baseline.
float Font::LineHeight(float size) const {
    return static_cast<float>(_ascent - _descent + _lineGap) * MetricScale(size);
}

Vector2 Font::MeasureText(std::string_view text, float size) {
    if (!IsLoaded()) return {0.0f, 0.0f};
    const Atlas& atlas = AtlasFor(size);
    if (atlas.glyphs.empty()) return {0.0f, 0.0f};
    const float scale = size / static_cast<float>(atlas.pixelSize);
    float widest = 0.0f;
    float width = 0.0f;
    int lines = 1;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codepoint = NextCodepoint(text, at);
        if (codepoint == '\n') {
            widest = std::max(widest, width);
            width = 0.0f;
            ++lines;
            continue;
        }
        width += Find(atlas, codepoint).advance * scale;
    }
    // The line gap counts between lines, not after the last. With ascent 1900, descent -500 and
    // gap 100 at size 24, one line is 24 high and two are 24 + 25 = 49. A trailing newline adds a
    // line.
    const float height = static_cast<float>(_ascent - _descent) * MetricScale(size) +
                         static_cast<float>(lines - 1) * LineHeight(size);
    return {std::max(widest, width), height};
}

void Font::Layout(std::string_view text, Vector2 position, float size, std::vector<GlyphQuad>& quads) {
    if (!IsLoaded() || text.empty()) return;
    const Atlas& atlas = AtlasFor(size);
    if (atlas.glyphs.empty()) return;
    const float scale = size / static_cast<float>(atlas.pixelSize);
    // This looks up the same size again and finds the atlas already stored, so the reference above
    // stays valid.
    const Vector2 block = MeasureText(text, size);
    // Glyphs at their baked size land on whole pixels, where they are sharpest.
    const bool snap = atlas.pixelSize == static_cast<int>(size) && size == std::floor(size);
    const auto place = [snap](float value) { return snap ? std::floor(value + 0.5f) : value; };

    // Screen y points up, so the first baseline lies one ascent below the block's top. With the
    // metrics of a 24 pixel line whose ascent is 19, a block at y = 100 has its baseline at 100 +
    // 24 - 19 = 105.
    float baseline = place(position.y + block.y - static_cast<float>(_ascent) * MetricScale(size));
    float pen = position.x;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codepoint = NextCodepoint(text, at);
        if (codepoint == '\n') {
            baseline = place(baseline - LineHeight(size));
            pen = position.x;
            continue;
        }
        const Glyph& glyph = Find(atlas, codepoint);
        // Only the drawn position is rounded. The pen keeps its fraction, so rounding errors do
        // not add up along a line.
        const float left = place(pen) + glyph.offsetMin.x * scale;
        const float right = place(pen) + glyph.offsetMax.x * scale;
        // Glyph offsets point down, hence the subtraction: an offset of -17 puts the top 17 pixels
        // above the baseline.
        const float top = baseline - glyph.offsetMin.y * scale;
        const float bottom = baseline - glyph.offsetMax.y * scale;
        // A glyph with an empty box, such as a space, adds no quad but still moves the pen.
        if (right > left && top > bottom) quads.push_back({{left, bottom, right - left, top - bottom}, glyph.uv});
        pen += glyph.advance * scale;
    }
}

} // namespace Engine
