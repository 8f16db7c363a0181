#pragma once
// How wide and tall text is, for laying it out: alignment, rich-text runs, wrapping and best fit.
// The default measures with the system font the overlay draws with (read on the CPU, so headless
// runs lay text out exactly as windowed ones); without a font file it falls back to fixed advances.
#include <memory>
#include <string_view>

#include "engine/render/Font.h"

namespace Engine::UI {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // Width in pixels of one line of `size` pixel text (no line breaks).
    virtual float Width(std::string_view line, float size) = 0;
    // Height of a one-line block, which the overlay draws from its bottom-left corner.
    virtual float LineHeight(float size) = 0;
    // From one line's baseline to the next's.
    virtual float LineSpacing(float size) = 0;

    // The system font, or fixed advances when there is none; lives for the whole run.
    static TextMeasure& Default();
};

// Every character advances half the text size; a line is the size high and lines are 1.2 sizes
// apart. Tests use it for numbers they can work out by hand.
class FixedAdvanceTextMeasure : public TextMeasure {
public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineSpacing = 1.2f;

    float Width(std::string_view line, float size) override;
    float LineHeight(float size) override { return size; }
    float LineSpacing(float size) override { return size * kLineSpacing; }
};

// Measures with a TrueType font, as the overlay draws it.
class FontTextMeasure : public TextMeasure {
public:
    bool Load(const std::filesystem::path& path) { return _font.Load(path); }
    bool IsLoaded() const { return _font.IsLoaded(); }

    float Width(std::string_view line, float size) override { return _font.MeasureText(line, size).x; }
    float LineHeight(float size) override { return _font.MeasureText({}, size).y; }
    float LineSpacing(float size) override { return _font.LineHeight(size); }

private:
    Font _font;
};

} // namespace Engine::UI
