#pragma once
// Counts interface components being made and going away, so rect transforms know when to look up
// the components beside them again. Every kind the canvas passes read holds one as a member.
#include <cstdint>

namespace Engine::UI {

class UiPartVersion {
public:
    static std::uint64_t Current() { return _current; }

    UiPartVersion() { ++_current; }
    ~UiPartVersion() { ++_current; }
    UiPartVersion(const UiPartVersion&) { ++_current; }
    UiPartVersion& operator=(const UiPartVersion&) { return *this; }

private:
    inline static std::uint64_t _current = 1;
};

} // namespace Engine::UI
