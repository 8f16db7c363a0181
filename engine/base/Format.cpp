/*
 * Expands the pattern in one pass from left to right, copying plain text and replacing numbered
 * holes with their arguments.
 */
#include "engine/base/Format.h"

namespace Engine {

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before holes, so "{{0}}" comes out as "{0}". A single "}" falls through and is
        // copied as text.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c != '{') {
            result += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            // An unclosed brace ends the pass with the rest copied as it stands.
            result.append(pattern.substr(i));
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        size_t index = 0;
        bool numeric = !inside.empty();
        for (char digit : inside) {
            if (digit < '0' || digit > '9') { numeric = false; break; }
            // Builds the index in base ten: "12" gives 1, then 1 * 10 + 2 = 12.
            index = index * 10 + static_cast<size_t>(digit - '0');
        }
        if (numeric && index < arguments.size()) {
            result += arguments[index];
        } else {
            result.append(pattern.substr(i, close - i + 1));
        }
        // Stops on the closing brace; the loop's own increment steps past it.
        i = close;
    }
    return result;
}

} // namespace Engine
