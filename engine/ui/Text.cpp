/*
 * Turns a label's string into positioned, coloured runs and hands them to the canvas as text
 * entries. Work passes through two cached stages: parsing yields the visible text and its colour
 * spans, then layout picks a size, breaks lines and places runs. Setters only mark a stage stale;
 * the next query or Populate redoes it. Spans, lines and runs hold byte offsets into the same
 * visible string, so they must be rebuilt whenever it changes.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace Engine::UI {

namespace {

// Lets rounding in measured widths not break a line that fits exactly.
constexpr float kFitTolerance = 0.001f;

} // namespace

Text::Text() { SetColor({0.196f, 0.196f, 0.196f, 1.0f}); }

void Text::SetText(std::string_view text) {
    // Setting the same string again each frame keeps the parsed text and the layout.
    if (text == _text) return;
    _text.assign(text);
    // Both flags must be cleared: GetVisibleText can parse on its own, and the layout would then
    // still hold offsets into the previous visible text.
    _parsed = false;
    Invalidate();
}

void Text::SetFontSize(int size) {
    _fontSize = std::max(size, 0);
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Invalidate();
}

void Text::SetSupportRichText(bool richText) {
    _richText = richText;
    _parsed = false;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    _horizontalOverflow = mode;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Invalidate();
}

void Text::SetBestFit(bool bestFit) {
    _bestFit = bestFit;
    Invalidate();
}

void Text::SetBestFitSizes(int minSize, int maxSize) {
    _minSize = std::max(minSize, 1);
    // Keeps the range ordered by raising the maximum: (20, 5) becomes 20 to 20, and best fit then
    // settles on 20 without trying any other size.
    _maxSize = std::max(maxSize, _minSize);
    Invalidate();
}

const std::string& Text::GetVisibleText() {
    Parse();
    return _visible;
}

int Text::GetShownFontSize() {
    EnsureLayout(GetRectTransform().GetRect(), WorldMeasure());
    return _shownSize;
}

TextMeasure& Text::WorldMeasure() { return GetWorld().System<CanvasSystem>().GetTextMeasure(); }

void Text::Parse() {
    if (_parsed) return;
    _parsed = true;
    if (_richText) {
        RichText::Parse(_text, _visible, _spans);
    } else {
        _visible.assign(_text);
        _spans.clear();
    }
}

void Text::Populate(UiGeometry& geometry, const Rect& rect) {
    // The measure given with the geometry takes precedence over the world's; switching between two
    // measures forces a new layout even when the rectangle is unchanged.
    TextMeasure& measure = geometry.measure != nullptr ? *geometry.measure : WorldMeasure();
    EnsureLayout(rect, measure);
    const Color color = GetColor();
    const std::string_view visible(_visible);
    const auto size = static_cast<float>(_shownSize);
    if (_shadowColor.a > 0.0f) {
        // Local y points up, so a negative y offset moves the shadow down: at size 50 it is (3,
        // -3).
        const Vector2 offset(kShadowOffset * size, -kShadowOffset * size);
        for (const Run& run : _runs) {
            // Tag, label and shadow alphas multiply: an untagged run of a label at alpha 0.5 with
            // the default 0.55 shadow gets 0.275. All shadows are added before the first text run,
            // so none comes after a neighbouring run in the list.
            const float alpha = run.tagged ? run.color.a * color.a : color.a;
            geometry.texts.push_back({visible.substr(run.start, run.length), run.position + offset, size,
                                      _shadowColor.WithAlpha(_shadowColor.a * alpha), _font});
        }
    }
    for (const Run& run : _runs) {
        const Color runColor = run.tagged ? run.color.WithAlpha(run.color.a * color.a) : color;
        geometry.texts.push_back({visible.substr(run.start, run.length), run.position, size, runColor, _font});
    }
}

Vector2 Text::GetPreferredSize() {
    Parse();
    TextMeasure& measure = WorldMeasure();
    // Uses the set font size even with best fit on, so the result doesn't depend on the current
    // rectangle.
    const auto size = static_cast<float>(_fontSize);
    float widest = 0.0f;
    int lines = 0;
    const std::string_view visible(_visible);
    // The <= gives empty text one line, and a trailing newline one more empty line, matching how
    // BreakLines counts.
    for (std::size_t start = 0; start <= visible.size(); ++lines) {
        const std::size_t end = std::min(visible.find('\n', start), visible.size());
        widest = std::max(widest, measure.Width(visible.substr(start, end - start), size));
        start = end + 1;
    }
    const float height = measure.LineHeight(size) + static_cast<float>(lines - 1) * measure.LineSpacing(size) * _lineSpacing;
    return {widest, height};
}

void Text::EnsureLayout(const Rect& rect, TextMeasure& measure) {
    Parse();
    // The cache key is the rectangle and the measure's address; everything else that affects
    // layout has to call Invalidate.
    if (_layoutValid && rect == _layoutRect && &measure == _layoutMeasure) return;
    _layoutValid = true;
    _layoutRect = rect;
    _layoutMeasure = &measure;

    int size = _fontSize;
    if (_bestFit) {
        // The minimum is the fallback and isn't tested, so text too big even for it is laid out at
        // that size and spills over.
        size = _minSize;
        for (int candidate = _maxSize; candidate > _minSize; --candidate) {
            BreakLines(static_cast<float>(candidate), rect.width, measure);
            if (Fits(static_cast<float>(candidate), rect, measure)) {
                size = candidate;
                break;
            }
        }
    }
    _shownSize = size;
    // Needed after the search too: when no candidate fits, the lines left behind are those of the
    // last size tried, not of the minimum.
    BreakLines(static_cast<float>(size), rect.width, measure);
    PlaceRuns(rect, static_cast<float>(size), measure);
}

// Greedy word wrap: a line takes words while they fit; a word wider than the line gets a line
// of its own. The space a line breaks at is dropped.
void Text::BreakLines(float size, float maxWidth, TextMeasure& measure) {
    _lines.clear();
    const std::string_view visible(_visible);
    const bool wrap = _horizontalOverflow == HorizontalWrapMode::Wrap && maxWidth > 0.0f;
    const auto width = [&](std::size_t start, std::size_t end) { return measure.Width(visible.substr(start, end - start), size); };
    for (std::size_t paragraph = 0; paragraph <= visible.size();) {
        const std::size_t paragraphEnd = std::min(visible.find('\n', paragraph), visible.size());
        if (!wrap) {
            _lines.push_back({paragraph, paragraphEnd, width(paragraph, paragraphEnd)});
        } else {
            std::size_t lineStart = paragraph;
            std::size_t lineEnd = paragraph;
            bool hasWord = false;
            for (std::size_t cursor = paragraph; cursor <= paragraphEnd;) {
                const std::size_t wordEnd = std::min(visible.find(' ', cursor), paragraphEnd);
                // With 5 units per character and a width of 26, "aa bb cc" keeps "aa bb" (25),
                // since adding "cc" makes 40; "cc" then starts the next line. The hasWord test
                // stops an overlong first word from producing an empty line before it.
                if (hasWord && width(lineStart, wordEnd) > maxWidth + kFitTolerance) {
                    _lines.push_back({lineStart, lineEnd, width(lineStart, lineEnd)});
                    lineStart = cursor;
                }
                lineEnd = wordEnd;
                hasWord = true;
                cursor = wordEnd + 1;
            }
            _lines.push_back({lineStart, lineEnd, width(lineStart, lineEnd)});
        }
        paragraph = paragraphEnd + 1;
    }
}

bool Text::Fits(float size, const Rect& rect, TextMeasure& measure) const {
    // Judges the lines last broken, so BreakLines must have run at this same size. It leaves at
    // least one line, which keeps size() - 1 from wrapping round.
    const float height = measure.LineHeight(size) +
                         static_cast<float>(_lines.size() - 1) * measure.LineSpacing(size) * _lineSpacing;
    if (height > rect.height + kFitTolerance) return false;
    return std::all_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.width <= rect.width + kFitTolerance; });
}

void Text::PlaceRuns(const Rect& rect, float size, TextMeasure& measure) {
    _runs.clear();
    const float lineHeight = measure.LineHeight(size);
    const float spacing = measure.LineSpacing(size) * _lineSpacing;
    const float block = lineHeight + static_cast<float>(_lines.size() - 1) * spacing;
    const float top = rect.y + rect.height - (rect.height - block) * VerticalFraction(_alignment);
    const float across = HorizontalFraction(_alignment);

    for (std::size_t index = 0; index < _lines.size(); ++index) {
        const Line& line = _lines[index];
        const float x = rect.x + (rect.width - line.width) * across;
        const float y = top - lineHeight - static_cast<float>(index) * spacing;
        std::size_t at = line.start;
        // Walks the spans in order, emitting the plain text before each one and then the coloured
        // part. This relies on spans being sorted and not overlapping. A span crossing a line
        // break is clipped to each line it touches.
        for (const RichText::Span& span : _spans) {
            if (span.end <= line.start || span.start >= line.end) continue;
            const std::size_t spanStart = std::max(span.start, line.start);
            const std::size_t spanEnd = std::min(span.end, line.end);
            AddRun(at, spanStart, x, line.start, y, nullptr, size, measure);
            AddRun(spanStart, spanEnd, x, line.start, y, &span.color, size, measure);
            at = spanEnd;
        }
        AddRun(at, line.end, x, line.start, y, nullptr, size, measure);
    }
}

void Text::AddRun(std::size_t start, std::size_t end, float lineX, std::size_t lineStart, float y,
                  const Color* tagColor, float size, TextMeasure& measure) {
    // Drops the empty pieces that arise when spans touch each other or a line's edge.
    if (end <= start) return;
    // Measures the whole prefix from the line's start instead of adding up run widths, so a run
    // begins where it would in the undivided line.
    const float offset = measure.Width(std::string_view(_visible).substr(lineStart, start - lineStart), size);
    Run run;
    run.start = start;
    run.length = end - start;
    run.position = {lineX + offset, y};
    run.tagged = tagColor != nullptr;
    if (tagColor != nullptr) run.color = *tagColor;
    _runs.push_back(run);
}

} // namespace Engine::UI
