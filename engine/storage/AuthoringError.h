#pragma once
// Raised when authored data is wrong (a missing file, a malformed document, a field of the wrong type): the
// load stops, and the message is one line naming the file, the field's JSON pointer and what was expected.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class AuthoringError : public std::runtime_error {
public:
    explicit AuthoringError(std::string_view message) : std::runtime_error(OneLine(message)) {}

private:
    static std::string OneLine(std::string_view message) {
        std::string line(message);
        for (char& character : line) {
            if (character == '\n' || character == '\r') character = ' ';
        }
        return line;
    }
};

} // namespace Engine
