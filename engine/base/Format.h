#pragma once
// Composite formatting with numbered holes, as authored texts use them: Format("LEVEL {0}", 3).
// A hole without an argument stays as written; "{{" and "}}" are literal braces.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {ToText(arguments)...});
}

} // namespace Engine
