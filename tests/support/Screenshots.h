#pragma once
// Keeps a test's picture as screenshots/<name>.png in the build folder, where a person can look at it.
// For test programs that link the renderer.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/Screenshot.h"

namespace Testing {

inline bool KeepScreenshot(const Engine::Image& image, std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(LEASHBOUND_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return Engine::Screenshot::SavePng(image, folder / (std::string(name) + ".png"));
}

} // namespace Testing
