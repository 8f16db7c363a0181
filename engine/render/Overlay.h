#pragma once
// The interface's drawing layer over the 3D scene: tinted, textured quads in screen pixels (origin
// at the bottom-left), text, and stencil masks, batched by texture. The interface module owns the
// layout and calls it between Begin and End each frame.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/ShaderProgram.h"

namespace Engine {

using TextureId = int;
using FontId = int;
inline constexpr TextureId kWhiteTexture = 0;   // a plain quad: its colour alone
inline constexpr TextureId kNoTexture = -1;
inline constexpr FontId kDefaultFont = 0;
inline constexpr FontId kNoFont = -1;

class Overlay {
public:
    static constexpr int kMaxQuadsPerBatch = 2048;

    Overlay() = default;
    // Frees GPU objects, so it must go before the window's context does.
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Needs the window's context current. Loads the system font as the default font; without one
    // text draws nothing (the error is logged) but quads still work.
    bool Initialize();
    void Shutdown();

    // `rgba` holds width × height texels, rows from the top; `smooth` filters when scaled.
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, bool smooth = true);
    // A PNG (or any image stb_image reads); kNoTexture with a log line when it cannot.
    TextureId LoadTexture(const std::filesystem::path& path);
    Vector2Int TextureSize(TextureId texture) const;
    FontId LoadFont(const std::filesystem::path& path);

    void Begin(Vector2Int screenSize);
    void End();

    // `uv` picks the atlas region in 0..1 from the texture's top-left; `color` tints it.
    void DrawQuad(const ScreenRect& rect, const ScreenRect& uv = kFullTexture,
                  Color color = Color::White, TextureId texture = kWhiteTexture);
    // A quad with free corners (bottom-left, bottom-right, top-right, top-left) and a uv per corner:
    // rotated interface elements and radial fill pieces.
    void DrawQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
                  TextureId texture = kWhiteTexture);
    // Width of the widest line and height of the block, in pixels, for `size` pixel text.
    Vector2 MeasureText(std::string_view text, float size, FontId font = kDefaultFont);
    // UTF-8 text, left-aligned, with the block's bottom-left corner at `position`.
    void DrawText(std::string_view text, Vector2 position, float size, Color color, FontId font = kDefaultFont);

    // Masks nest. Quads drawn between BeginMask and EndMaskShape form the mask's shape (their
    // see-through texels do not count) and show nothing; quads after it show only inside the
    // shape, or only outside it for an inverted mask (the tutorial's darkened screen with holes),
    // and always within the enclosing masks. EndMask removes the innermost mask.
    void BeginMask(bool inverted = false);
    void EndMaskShape();
    void EndMask();
    int MaskDepth() const { return static_cast<int>(_masks.size()); }

    int DrawCalls() const { return _drawCalls; }   // since Begin

private:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        std::array<std::uint8_t, 4> color;   // RGBA
    };
    struct Texture {
        unsigned int handle = 0;
        Vector2Int size{0, 0};
    };
    struct MaskQuad {
        std::array<Vertex, 4> corners;
        TextureId texture;
    };
    struct Mask {
        bool inverted;
        std::size_t firstShape;   // into _maskShapes
    };

    void Flush();
    void AppendQuad(const std::array<Vertex, 4>& corners, TextureId texture);
    void DrawWholeScreen();
    void ReplayShapes(std::size_t first);
    void SetStencil(unsigned int function, int reference, unsigned int operation);
    void UseContentStencil();
    void SetShaping(bool shaping);
    Font* FindFont(FontId font);
    TextureId AtlasTexture(Font::Atlas& atlas);

    bool _initialized = false;
    ShaderProgram _program;
    int _screenSizeUniform = -1;
    int _alphaCutoffUniform = -1;
    unsigned int _vertexArray = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    std::vector<Texture> _textures;
    std::vector<std::unique_ptr<Font>> _fonts;

    Vector2Int _screenSize{0, 0};
    std::vector<Vertex> _vertices;
    TextureId _batchTexture = kWhiteTexture;
    int _drawCalls = 0;
    bool _shaping = false;
    std::vector<Mask> _masks;
    std::vector<MaskQuad> _maskShapes;
    std::vector<GlyphQuad> _glyphs;
};

} // namespace Engine
