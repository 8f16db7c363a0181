#pragma once
// Reads what was drawn back from the GPU, for the --screenshot option and for tests that check
// what is on screen.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;   // RGBA, rows from the top, as image files store them

    // The pixel at screen position (x, y), origin at the bottom-left like everything on screen.
    std::array<std::uint8_t, 4> At(int x, int y) const;
};

class Screenshot {
public:
    // The current context's back buffer, from (0, 0) to `size`; call before swapping buffers.
    static Image Capture(Vector2Int size);
    static bool SavePng(const Image& image, const std::filesystem::path& path);
};

} // namespace Engine
