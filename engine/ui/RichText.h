#pragma once
// Reads the colour tags that interface strings carry ("Get <color=#ffcc00>10</color> coins"):
// the visible text without the tags, and the coloured spans of it. Tags nest; a tag that is not
// a well-formed colour tag, and a closing tag with nothing open, stay in the text as written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine::UI {

class RichText {
public:
    // A coloured stretch of the visible text, in bytes; spans do not overlap and come in order.
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
        Color color;
    };

    // Fills `visible` and `spans` (both cleared first), reusing their storage.
    static void Parse(std::string_view source, std::string& visible, std::vector<Span>& spans);
};

} // namespace Engine::UI
