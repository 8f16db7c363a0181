/*
 * Splits a string into visible text and coloured byte ranges in one pass from left to right. Each
 * '<' is tried as a closing tag, then as an opening one. A match changes only the colour stack;
 * otherwise that single '<' goes into the text and the scan resumes right after it.
 */
#include "engine/ui/RichText.h"

#include <array>

namespace Engine::UI {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kMaxNesting = 16;

} // namespace

void RichText::Parse(std::string_view source, std::string& visible, std::vector<Span>& spans) {
    visible.clear();
    spans.clear();
    // A fixed stack keeps parsing free of allocations; deeper tags are kept as text.
    std::array<Color, kMaxNesting> open{};
    std::size_t depth = 0;

    const auto append = [&](std::string_view text) {
        if (text.empty()) return;
        const std::size_t start = visible.size();
        visible.append(text);
        if (depth == 0) return;
        const Color color = open[depth - 1];
        // Touching pieces of equal colour are merged: "a<b" inside one tag arrives as "a", "<" and
        // "b" but becomes the single span 0..3.
        if (!spans.empty() && spans.back().end == start && spans.back().color == color) {
            spans.back().end = visible.size();
        } else {
            spans.push_back({start, visible.size(), color});
        }
    };

    std::size_t at = 0;
    while (at < source.size()) {
        const std::size_t tag = source.find('<', at);
        if (tag == std::string_view::npos) {
            append(source.substr(at));
            break;
        }
        append(source.substr(at, tag - at));
        const std::string_view rest = source.substr(tag);
        if (rest.starts_with(kClose) && depth > 0) {
            --depth;
            at = tag + kClose.size();
            continue;
        }
        if (rest.starts_with(kOpen) && depth < kMaxNesting) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (const auto color = Color::FromHex(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    open[depth++] = *color;
                    // `end` is counted from the tag's '<', not from the start of the source.
                    at = tag + end + 1;
                    continue;
                }
            }
        }
        append(source.substr(tag, 1));
        at = tag + 1;
    }
}

} // namespace Engine::UI
