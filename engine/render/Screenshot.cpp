/*
 * Reads the framebuffer into an RGBA image whose rows run from the top, and encodes such an image
 * as a PNG. Capture flips GL's bottom-up rows once, and At flips the row index back, so callers
 * keep using bottom-left screen coordinates while the encoder gets the order it expects.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <string>

#include "engine/base/FileOutput.h"
#include "engine/base/Log.h"

namespace Engine {

std::array<std::uint8_t, 4> Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Row 0 is the top of the picture: with a height of 4, y = 0 reads row 3.
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t offset = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

Image Screenshot::Capture(Vector2Int size) {
    Image image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(size.y));
    // Rows must be tightly packed to fit the buffer; an alignment of 8 would pad rows of odd width
    // and write past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads from the bottom row up; image files start at the top.
    for (std::size_t top = 0, bottom = static_cast<std::size_t>(size.y) - 1; top < bottom; ++top, --bottom) {
        // With 5 rows this swaps 0 with 4 and 1 with 3; the middle row stays.
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
    // The framebuffer's alpha is whatever blending left there; a picture of the screen is opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

bool Screenshot::SavePng(const Image& image, const std::filesystem::path& path) {
    // Encoded in memory and written in one checked step: stb's own file writer ignores a failed write.
    std::string encoded;
    // Captures nothing, so it converts to the plain function pointer stb takes; the string arrives
    // through the context pointer.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    std::string error;
    // Capture returns an empty image for a zero or negative size.
    if (image.pixels.empty()) {
        error = "nothing was drawn";
    } else if (stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
        error = "the picture could not be encoded";
    } else if (WriteWholeFile(path, encoded, error)) {
        Log::Info("[Render] Screenshot written to " + path.string());
        return true;
    }
    Log::Error("[Render] Cannot write the screenshot " + path.string() + ": " + error);
    return false;
}

} // namespace Engine
