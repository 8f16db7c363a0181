/*
 * Turns rectangles, free quads and glyphs into vertices gathered in one batch, which is drawn when
 * the texture changes, the batch fills or the stencil state is about to change. Nested masks live
 * in the stencil buffer: each finished mask leaves the pixels it admits one higher, so content
 * draws where the stencil equals the number of open masks. Begin resets the batch, the masks and
 * the GL state, and End draws what is left. Until Initialize succeeds, quads and text are dropped.
 */
#include "engine/render/Overlay.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

namespace {

constexpr GLuint kPositionSlot = 0;
constexpr GLuint kUvSlot = 1;
constexpr GLuint kColorSlot = 2;
// Texels more transparent than this leave a mask shape's stencil alone.
constexpr float kMaskAlphaCutoff = 0.5f;
constexpr float kNoAlphaCutoff = -1.0f;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

std::array<std::uint8_t, 4> ToBytes(Color color) {
    // Adding 0.5 before the cast truncates rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 =
    // 128, and 1.0 becomes 255.5, cut to 255. Clamping first keeps the result within a byte.
    const Vector4 clamped = glm::clamp(color.ToVector4(), 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<std::uint8_t>(clamped.r), static_cast<std::uint8_t>(clamped.g),
            static_cast<std::uint8_t>(clamped.b), static_cast<std::uint8_t>(clamped.a)};
}

} // namespace

Overlay::~Overlay() { Shutdown(); }

bool Overlay::Initialize() {
    Shutdown();
    if (!_program.Build("Overlay", ShaderSources::kOverlayVertex, ShaderSources::kOverlayFragment)) return false;
    _screenSizeUniform = _program.Uniform("uScreenSize");
    _alphaCutoffUniform = _program.Uniform("uAlphaCutoff");
    _program.Use();
    glUniform1i(_program.Uniform("uTexture"), 0);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuadsPerBatch * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColorSlot);
    glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));

    // Quads share one fixed index pattern, corners 0 1 2 and 2 3 0, shifted by 4 per quad: the
    // second uses 4 5 6 and 6 7 4. The last starts at 2047 × 4 = 8188, so 16-bit indices suffice.
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuadsPerBatch * 6);
    for (int quad = 0; quad < kMaxQuadsPerBatch; ++quad) {
        const auto first = static_cast<std::uint16_t>(quad * 4);
        indices.insert(indices.end(), {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                                       static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3), first});
    }
    glGenBuffers(1, &_indexBuffer);
    // The vertex array records this binding, so it must be made while the array is bound; Flush
    // then binds no index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    // Set before the white texture is made, because CreateTexture refuses to work until then. That
    // texture must come first so that its index is kWhiteTexture.
    _initialized = true;
    constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
    CreateTexture(1, 1, kWhite, false);
    // Slot 0 is filled even when no font is found, so kDefaultFont stays reserved; FindFont treats
    // an unloaded font as missing.
    _fonts.push_back(std::make_unique<Font>());
    if (const std::filesystem::path path = Font::FindSystemFont(); !path.empty()) _fonts.front()->Load(path);

    _vertices.reserve(kMaxQuadsPerBatch * 4);
    _masks.reserve(8);
    _maskShapes.reserve(64);
    _glyphs.reserve(256);
    return true;
}

// Does nothing unless initialized, so it can be repeated. Fonts go together with the textures
// because their atlases hold texture ids.
void Overlay::Shutdown() {
    if (!_initialized) return;
    for (const Texture& texture : _textures) glDeleteTextures(1, &texture.handle);
    _textures.clear();
    _fonts.clear();
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    _vertexArray = _vertexBuffer = _indexBuffer = 0;
    _program.Destroy();
    _initialized = false;
}

// The id is the texture's index. Textures are only appended until Shutdown clears them all, so ids
// stay stable in between.
TextureId Overlay::CreateTexture(int width, int height, const std::uint8_t* rgba, bool smooth) {
    if (!_initialized || width <= 0 || height <= 0 || rgba == nullptr) return kNoTexture;
    Texture texture;
    texture.size = {width, height};
    glGenTextures(1, &texture.handle);
    glBindTexture(GL_TEXTURE_2D, texture.handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textures.push_back(texture);
    return static_cast<TextureId>(_textures.size() - 1);
}

TextureId Overlay::LoadTexture(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Error("[Render] Cannot read the image " + path.string() + ": " + stbi_failure_reason());
        return kNoTexture;
    }
    const TextureId texture = CreateTexture(width, height, pixels);
    stbi_image_free(pixels);
    return texture;
}

Vector2Int Overlay::TextureSize(TextureId texture) const {
    if (texture < 0 || texture >= static_cast<TextureId>(_textures.size())) return {0, 0};
    return _textures[static_cast<std::size_t>(texture)].size;
}

FontId Overlay::LoadFont(const std::filesystem::path& path) {
    auto font = std::make_unique<Font>();
    if (!font->Load(path)) return kNoFont;
    _fonts.push_back(std::move(font));
    return static_cast<FontId>(_fonts.size() - 1);
}

void Overlay::Begin(Vector2Int screenSize) {
    if (!_initialized) return;
    _screenSize = screenSize;
    _vertices.clear();
    _masks.clear();
    _maskShapes.clear();
    _drawCalls = 0;
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that drawing over an opaque pixel keeps it opaque: 0.5
    // over 1 gives 0.5 + 1 × 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    _program.Use();
    glUniform2f(_screenSizeUniform, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    SetShaping(false);
    glBindVertexArray(_vertexArray);
}

void Overlay::End() {
    if (!_initialized) return;
    Flush();
    if (!_masks.empty()) Log::Warning("[Render] The overlay ended with " + std::to_string(_masks.size()) + " mask(s) open");
    _masks.clear();
    _maskShapes.clear();
    SetShaping(false);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void Overlay::DrawQuad(const ScreenRect& rect, const ScreenRect& uv, Color color, TextureId texture) {
    const auto bytes = ToBytes(color);
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    const float uvRight = uv.x + uv.width;
    const float uvBottom = uv.y + uv.height;
    // Screen y grows upward but uv y grows downward from the texture's top, so the rect's lower
    // edge takes uvBottom and its upper edge uv.y.
    const std::array<Vertex, 4> corners = {Vertex{{rect.x, rect.y}, {uv.x, uvBottom}, bytes},
                                           Vertex{{right, rect.y}, {uvRight, uvBottom}, bytes},
                                           Vertex{{right, top}, {uvRight, uv.y}, bytes},
                                           Vertex{{rect.x, top}, {uv.x, uv.y}, bytes}};
    AppendQuad(corners, texture);
    if (_shaping) _maskShapes.push_back({corners, texture});
}

void Overlay::DrawQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color,
                       TextureId texture) {
    const auto bytes = ToBytes(color);
    const std::array<Vertex, 4> vertices = {Vertex{corners[0], uvs[0], bytes}, Vertex{corners[1], uvs[1], bytes},
                                            Vertex{corners[2], uvs[2], bytes}, Vertex{corners[3], uvs[3], bytes}};
    AppendQuad(vertices, texture);
    if (_shaping) _maskShapes.push_back({vertices, texture});
}

Vector2 Overlay::MeasureText(std::string_view text, float size, FontId font) {
    Font* found = FindFont(font);
    return found != nullptr ? found->MeasureText(text, size) : Vector2(0.0f);
}

void Overlay::DrawText(std::string_view text, Vector2 position, float size, Color color, FontId font) {
    Font* found = FindFont(font);
    if (found == nullptr) return;
    const TextureId texture = AtlasTexture(found->AtlasFor(size));
    if (texture == kNoTexture) return;
    _glyphs.clear();
    found->Layout(text, position, size, _glyphs);
    for (const GlyphQuad& glyph : _glyphs) DrawQuad(glyph.rect, glyph.uv, color, texture);
}

// Raises the stencil from the current depth to depth + 1 wherever the new mask admits content.
// With one mask already open, a plain mask lifts its shape's pixels from 1 to 2; an inverted one
// lifts the whole region from 1 to 2, then drops the shape's pixels back to 1. Testing for
// equality confines this to the enclosing masks and makes overlapping shape quads count once.
void Overlay::BeginMask(bool inverted) {
    if (!_initialized) return;
    if (_shaping) {
        Log::Warning("[Render] A mask began inside another mask's shape; finish the shape first");
        return;
    }
    // Quads already queued belong to the old stencil state and must be drawn under it.
    Flush();
    const int depth = MaskDepth();
    _masks.push_back({inverted, _maskShapes.size()});
    glEnable(GL_STENCIL_TEST);
    SetShaping(true);
    if (inverted) {
        // Raise the whole enclosing region, then let the shapes cut holes back down.
        SetStencil(GL_EQUAL, depth, GL_INCR);
        DrawWholeScreen();
        SetStencil(GL_EQUAL, depth + 1, GL_DECR);
    } else {
        SetStencil(GL_EQUAL, depth, GL_INCR);
    }
}

void Overlay::EndMaskShape() {
    if (!_shaping) {
        Log::Warning("[Render] EndMaskShape without BeginMask");
        return;
    }
    Flush();
    SetShaping(false);
    UseContentStencil();
}

// Returns the mask's pixels to the enclosing depth. The outermost mask has nothing around it, so
// clearing to 0 is enough; a nested one lowers only pixels equal to its own depth, through a
// whole-screen quad if inverted or its recorded shapes if not. UseContentStencil runs after the
// pop so that it tests for the enclosing depth.
void Overlay::EndMask() {
    if (_masks.empty()) {
        Log::Warning("[Render] EndMask without BeginMask");
        return;
    }
    Flush();
    const Mask mask = _masks.back();
    const int depth = MaskDepth();
    if (depth == 1) {
        glStencilMask(0xFF);
        glClear(GL_STENCIL_BUFFER_BIT);
    } else {
        // Brings back the alpha cutoff the shape was drawn with, so the replay touches the same
        // pixels, and keeps colour untouched.
        SetShaping(true);
        SetStencil(GL_EQUAL, depth, GL_DECR);
        if (mask.inverted) {
            DrawWholeScreen();
        } else {
            ReplayShapes(mask.firstShape);
        }
    }
    // Masks close innermost first, so everything from firstShape on belongs to this one.
    _maskShapes.resize(mask.firstShape);
    _masks.pop_back();
    SetShaping(false);
    UseContentStencil();
}

void Overlay::Flush() {
    if (_vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _textures[static_cast<std::size_t>(_batchTexture)].handle);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, Offset(0));
    _vertices.clear();
    ++_drawCalls;
}

// The flush comes before _batchTexture changes because Flush binds that texture for the quads
// already waiting. Unknown ids, kNoTexture included, fall back to white, so the quad shows in its
// plain colour.
void Overlay::AppendQuad(const std::array<Vertex, 4>& corners, TextureId texture) {
    if (!_initialized) return;
    if (texture < 0 || texture >= static_cast<TextureId>(_textures.size())) texture = kWhiteTexture;
    if (texture != _batchTexture || _vertices.size() >= kMaxQuadsPerBatch * 4) {
        Flush();
        _batchTexture = texture;
    }
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

// Uses AppendQuad so the quad is not recorded as a shape, and flushes at once because BeginMask
// switches the stencil operation right after it.
void Overlay::DrawWholeScreen() {
    const Vector2 size(_screenSize);
    const std::array<std::uint8_t, 4> white = {255, 255, 255, 255};
    AppendQuad({Vertex{{0.0f, 0.0f}, {0.0f, 0.0f}, white}, Vertex{{size.x, 0.0f}, {1.0f, 0.0f}, white},
                Vertex{{size.x, size.y}, {1.0f, 1.0f}, white}, Vertex{{0.0f, size.y}, {0.0f, 1.0f}, white}},
               kWhiteTexture);
    Flush();
}

void Overlay::ReplayShapes(std::size_t first) {
    for (std::size_t shape = first; shape < _maskShapes.size(); ++shape) {
        // DrawQuad would add to _maskShapes here, as shaping is on, and the loop would never end.
        AppendQuad(_maskShapes[shape].corners, _maskShapes[shape].texture);
    }
    Flush();
}

// Pixels that fail the test keep their value; `operation` applies to those that pass. Callers
// flush first, because queued quads are drawn under whatever state is set at the flush.
void Overlay::SetStencil(unsigned int function, int reference, unsigned int operation) {
    glStencilFunc(function, reference, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glStencilMask(0xFF);
}

void Overlay::UseContentStencil() {
    const int depth = MaskDepth();
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    SetStencil(GL_EQUAL, depth, GL_KEEP);
}

// While shaping, colour writes are off so that only the stencil changes. The program must be in
// use, since the cutoff is a uniform.
void Overlay::SetShaping(bool shaping) {
    _shaping = shaping;
    const GLboolean write = shaping ? GL_FALSE : GL_TRUE;
    glColorMask(write, write, write, write);
    glUniform1f(_alphaCutoffUniform, shaping ? kMaskAlphaCutoff : kNoAlphaCutoff);
}

Font* Overlay::FindFont(FontId font) {
    if (font < 0 || font >= static_cast<FontId>(_fonts.size())) return nullptr;
    Font* found = _fonts[static_cast<std::size_t>(font)].get();
    return found->IsLoaded() ? found : nullptr;
}

// Uploads an atlas on first use and remembers the id in it. Without coverage data it stays
// kNoTexture and DrawText draws nothing.
TextureId Overlay::AtlasTexture(Font::Atlas& atlas) {
    if (atlas.texture != kNoTexture || atlas.coverage.empty()) return atlas.texture;
    // White texels whose alpha is the glyph coverage: text then takes the same path as any quad.
    std::vector<std::uint8_t> rgba(atlas.coverage.size() * 4, 255);
    for (std::size_t texel = 0; texel < atlas.coverage.size(); ++texel) rgba[texel * 4 + 3] = atlas.coverage[texel];
    atlas.texture = CreateTexture(atlas.width, atlas.height, rgba.data());
    return atlas.texture;
}

} // namespace Engine
