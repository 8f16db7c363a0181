#pragma once
// A text label in its rectangle: aligned, wrapped at word boundaries (or overflowing), optionally
// shrunk to fit (best fit). Colour tags such as "<color=#ff0000>10</color>" stay in the string
// and are drawn as coloured runs; a tag's colour replaces the label's, keeping the label's alpha
// so fades still apply. Sizes are in local units: on an overlay canvas, pixels at scale factor 1.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class TextMeasure;

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size);
    // The overlay's font id; 0 is the system font.
    int GetFont() const { return _font; }
    void SetFont(int font) { _font = font; }
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool GetSupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText);
    HorizontalWrapMode GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    // A multiple of the font's own line spacing.
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // The largest size from max down to min at which the text fits its rectangle.
    bool GetBestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    int GetBestFitMinSize() const { return _minSize; }
    int GetBestFitMaxSize() const { return _maxSize; }
    void SetBestFitSizes(int minSize, int maxSize);

    // A dark copy drawn under the text, `kShadowOffset` of the font size down and right, so light text
    // stays readable over a light ground. Its alpha follows the text's; a clear colour draws none.
    static constexpr float kShadowOffset = 0.06f;
    static constexpr Color kDefaultShadowColor{0.0f, 0.0f, 0.0f, 0.55f};
    Color GetShadowColor() const { return _shadowColor; }
    void SetShadowColor(Color color) { _shadowColor = color; }

    // The string without its tags.
    const std::string& GetVisibleText();
    // The size the text is drawn at in its current rectangle (best fit's choice).
    int GetShownFontSize();

    void Populate(UiGeometry& geometry, const Rect& rect) override;
    // The unwrapped text at the font size.
    Vector2 GetPreferredSize() override;

private:
    struct Line {
        std::size_t start = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };
    struct Run {
        std::size_t start = 0;
        std::size_t length = 0;
        Vector2 position{0.0f};
        Color color;
        bool tagged = false;
    };

    TextMeasure& WorldMeasure();
    void Parse();
    void EnsureLayout(const Rect& rect, TextMeasure& measure);
    void BreakLines(float size, float maxWidth, TextMeasure& measure);
    bool Fits(float size, const Rect& rect, TextMeasure& measure) const;
    void PlaceRuns(const Rect& rect, float size, TextMeasure& measure);
    void AddRun(std::size_t start, std::size_t end, float lineX, std::size_t lineStart, float y,
                const Color* tagColor, float size, TextMeasure& measure);
    void Invalidate() { _layoutValid = false; }

    std::string _text;
    Color _shadowColor = kDefaultShadowColor;
    int _fontSize = 14;
    int _font = 0;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    float _lineSpacing = 1.0f;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;

    // Laid out once per change of text, settings or rectangle; buffers are reused.
    std::string _visible;
    std::vector<RichText::Span> _spans;
    std::vector<Line> _lines;
    std::vector<Run> _runs;
    bool _parsed = false;
    bool _layoutValid = false;
    Rect _layoutRect;
    TextMeasure* _layoutMeasure = nullptr;
    int _shownSize = 14;
};

} // namespace Engine::UI
